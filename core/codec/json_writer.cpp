#include "core/codec/json_writer.h"

namespace tarnwell {

std::string to_request_body(const nlohmann::json& body) {
  // indent -1: compact; ensure_ascii false: UTF-8 as it is; replace: ill-formed UTF-8
  // becomes U+FFFD instead of an exception.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string to_compact_json(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tarnwell
