// Helpers of the single-sign-on redirect to the loopback listener. Stateless.
#pragma once

#include <string>
#include <string_view>

namespace tarnwell {

// Every byte but A-Z a-z 0-9 - . _ ~ as "%XX" (upper-case hex); a space is "%20".
[[nodiscard]] std::string percent_encode_query(std::string_view text);

// "+" -> space, then "%XX" (hex digits of either case) -> that byte; any other "%" is
// kept and scanning resumes at the next byte; the bytes are read as lossy UTF-8.
[[nodiscard]] std::string decode_query_value(std::string_view raw);

// The whole HTTP reply the listener gives the browser: status 200, an HTML page with
// `sentence` (not escaped), Content-Length counting the page's bytes.
[[nodiscard]] std::string callback_response(std::string_view sentence);

// Writes callback_response(sentence) to the connected socket `fd`. Write failures are
// ignored; the socket is neither shut down nor closed here.
void write_callback_response(int fd, std::string_view sentence);

}  // namespace tarnwell
