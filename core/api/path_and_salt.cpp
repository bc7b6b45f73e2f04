// Ids as path segments and the decoding of key-derivation salts.
#include "core/api/client.h"
#include "core/api/transport_text.h"
#include "core/codec/base64.h"
#include "core/codec/percent.h"

namespace tarnwell {

Result<std::string, ApiError> path_segment(std::string_view id) {
  // These would name the collection itself or its parent once a URL is normalised.
  if (id.empty() || id == "." || id == "..") return fail(ApiError::network(std::string(kBuilderError)));
  return percent_encode_segment(id);
}

Result<std::vector<std::uint8_t>, ApiError> decode_salt(std::string_view salt) {
  auto bytes = base64_decode(salt);
  if (!bytes) return fail(ApiError::server("bad salt encoding"));
  return std::move(bytes.value());
}

}  // namespace tarnwell
