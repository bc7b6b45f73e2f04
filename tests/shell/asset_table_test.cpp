/*
 * Checks the generated asset table against the fixture folder. Every file there is found under its
 * slash-prefixed path and decompresses to its exact bytes, and the entries are sorted for lookup.
 * Lookups must match a stored path exactly, with only the root mapped to the index page.
 * Decompression must refuse corrupt, truncated or wrongly sized streams.
 */
#include "app/shell/asset_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tarnwell::app {
AssetTable fixture_assets();  // generated from tests/shell/fixtures/assets
}

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so the comparison is byte for byte.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetTable, EveryFileRoundTripsThroughTheGeneratedTable) {
  const AssetTable table = fixture_assets();
  const fs::path root = TARNWELL_SHELL_FIXTURES;
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // A file at img/a.png under the fixture root is looked up as "/img/a.png"; the generic form
    // keeps forward slashes on every platform.
    const std::string path = "/" + fs::relative(entry.path(), root).generic_string();
    const EmbeddedAsset* asset = table.find(path);
    ASSERT_NE(asset, nullptr) << path;
    auto served = decompress_asset(*asset);
    ASSERT_TRUE(served.ok()) << served.error();
    EXPECT_EQ(*served, read_file(entry.path())) << path;
  }
  // Equal counts mean the table holds no entry beyond the files on disk.
  EXPECT_EQ(table.size(), files);
  // Lookup is a binary search: the generator must write the entries in order.
  EXPECT_TRUE(std::is_sorted(table.entries().begin(), table.entries().end(),
                             [](const EmbeddedAsset& a, const EmbeddedAsset& b) { return a.path < b.path; }));
  // Stored compressed: the repetitive script shrinks a lot.
  const EmbeddedAsset* script = table.find("/assets/app.js");
  ASSERT_NE(script, nullptr);
  // The stored bytes must be under a tenth of the raw size: 1000 raw bytes must be stored in fewer
  // than 100.
  EXPECT_LT(script->size * 10, script->raw_size);
}

TEST(AssetTable, LookupTable) {
  const AssetTable table = fixture_assets();
  struct Case {
    const char* request;
    const char* found;  // nullptr: not served
  };
  // Only "/" and "" map to the index page. Every other request must equal a stored path exactly:
  // no case folding, no trimming of a trailing slash, no resolving of "..", and no leading slash
  // added.
  const std::vector<Case> cases = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/assets/app.css", "/assets/app.css"},
      {"index.html", nullptr},
      {"/assets", nullptr},
      {"/assets/", nullptr},
      {"/index.html/", nullptr},
      {"/ASSETS/app.css", nullptr},
      {"/assets/../index.html", nullptr},
      {"/nope.js", nullptr},
      {"/zzz", nullptr},
  };
  for (const Case& c : cases) {
    const EmbeddedAsset* asset = table.find(c.request);
    if (c.found == nullptr) {
      EXPECT_EQ(asset, nullptr) << c.request;
    } else {
      ASSERT_NE(asset, nullptr) << c.request;
      EXPECT_EQ(asset->path, c.found) << c.request;
    }
  }
  // An empty table serves nothing, not even the root.
  EXPECT_EQ(AssetTable().find("/"), nullptr);
}

TEST(AssetTable, BadStreamsFailInsteadOfServingGarbage) {
  const EmbeddedAsset* good = fixture_assets().find("/assets/app.js");
  ASSERT_NE(good, nullptr);
  const std::vector<unsigned char> garbage(64, 0xff);

  struct Case {
    const char* name;
    EmbeddedAsset asset;
  };
  // Each case changes one thing: the stream itself, its length, or the recorded raw size. The
  // decompressed length must match that size exactly in both directions.
  const std::vector<Case> cases = {
      {"not brotli", {"/x", garbage.data(), garbage.size(), 100}},
      {"truncated", {"/x", good->data, good->size / 2, good->raw_size}},
      {"longer than recorded", {"/x", good->data, good->size, good->raw_size - 1}},
      {"shorter than recorded", {"/x", good->data, good->size, good->raw_size + 1}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(decompress_asset(c.asset).ok()) << c.name;
  }
}

}  // namespace
}  // namespace tarnwell::app
