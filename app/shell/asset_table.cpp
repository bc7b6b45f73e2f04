/*
 * Looks up embedded assets by binary search over the sorted entries. It also decompresses one
 * brotli stream into a string that must come out at exactly the recorded raw size.
 */
#include "app/shell/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>

namespace tarnwell::app {

const EmbeddedAsset* AssetTable::find(std::string_view request_path) const {
  if (request_path.empty() || request_path == "/") request_path = "/index.html";
  // `lower_bound` relies on the entries being sorted by path. On an unsorted table, present paths
  // can be missed.
  const auto it = std::lower_bound(
      entries_.begin(), entries_.end(), request_path,
      [](const EmbeddedAsset& entry, std::string_view path) { return entry.path < path; });
  // `lower_bound` yields the first entry not less than the path. Example: "/a.js" among "/a.css"
  // and "/b.js" lands on "/b.js", which does not match, so the result is nullptr.
  if (it == entries_.end() || it->path != request_path) return nullptr;
  return &*it;
}

Result<std::string, std::string> decompress_asset(const EmbeddedAsset& asset) {
  std::string out(asset.raw_size, '\0');
  // One extra byte of room shows a stream that is longer than the table says.
  out.push_back('\0');
  // Goes in as the buffer's capacity and comes out as the number of bytes written.
  std::size_t produced = out.size();
  const BrotliDecoderResult rc = BrotliDecoderDecompress(
      asset.size, asset.data, &produced, reinterpret_cast<std::uint8_t*>(out.data()));
  if (rc != BROTLI_DECODER_RESULT_SUCCESS) {
    return fail(std::string("embedded asset ") + std::string(asset.path) + " is corrupt");
  }
  // Example with raw_size 100: the buffer holds 101. A 101-byte stream is caught here, a longer
  // one fails the decode as corrupt, and a shorter one leaves `produced` below 100.
  if (produced != asset.raw_size) {
    return fail(std::string("embedded asset ") + std::string(asset.path) + " has the wrong size");
  }
  // Drops the spare byte.
  out.resize(produced);
  return out;
}

}  // namespace tarnwell::app
