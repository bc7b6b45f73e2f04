// Texts of the transport: the HTTP client's one-line failure descriptions, request
// bodies as sent and reply bodies as shown in status errors. Internal to core/api.
#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnwell {

inline constexpr std::string_view kBuilderError = "builder error";
inline constexpr std::string_view kSendError = "error sending request";
inline constexpr std::string_view kRedirectError = "error following redirect";
inline constexpr std::string_view kBodyError = "request or response body error";
inline constexpr std::string_view kDecodeError = "error decoding response body";
// A reply body beyond the client's cap (kMaxReplyBody).
inline constexpr std::string_view kTooLargeError = "response body too large";

// "{text} for url ({url})".
[[nodiscard]] std::string with_url(std::string_view text, std::string_view url);

// The text of a transfer that failed before its final reply head arrived.
// `redirected`: at least one reply head (a redirect hop) had arrived.
[[nodiscard]] std::string transport_failure_text(CURLcode code, bool redirected, std::string_view url);

// Compact JSON with keys in ascending byte order at every level.
[[nodiscard]] std::string encode_request_body(const nlohmann::json& body);

// Bytes as UTF-8 text, each invalid sequence replaced by U+FFFD.
[[nodiscard]] std::string lossy_text(std::string_view bytes);

}  // namespace tarnwell
