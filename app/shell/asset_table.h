// The front end embedded in the binary: one brotli stream per file, looked up by the
// request path of tarnwell://localhost/.
//
// The entries are static data produced at build time (scripts/embed_assets.cpp); an
// `AssetTable` is a read-only view over them and is safe to share between threads.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell::app {

struct EmbeddedAsset {
  std::string_view path;        // request path, e.g. "/index.html"
  const unsigned char* data;    // brotli stream
  std::size_t size;             // bytes of the brotli stream
  std::size_t raw_size;         // bytes once decompressed
};

class AssetTable {
 public:
  AssetTable() = default;
  // `entries` must be sorted by path (the generator writes them so) and outlive the table.
  explicit AssetTable(std::span<const EmbeddedAsset> entries) : entries_(entries) {}

  // The entry served for a request path; "/" and "" stand for "/index.html".
  // nullptr when nothing is stored under that path.
  [[nodiscard]] const EmbeddedAsset* find(std::string_view request_path) const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::span<const EmbeddedAsset> entries() const { return entries_; }

 private:
  std::span<const EmbeddedAsset> entries_;
};

// The served bytes of one entry; fails with a short sentence when the stream is
// corrupt or does not decompress to exactly `raw_size` bytes.
[[nodiscard]] Result<std::string, std::string> decompress_asset(const EmbeddedAsset& asset);

// The front end compiled into this program (generated at build time).
AssetTable embedded_assets();

}  // namespace tarnwell::app
