/*
 * Turns libcurl failure codes into the fixed one-line texts the client reports, and gives request
 * encoding and lossy reply text one entry point each in core/api. with_url appends the URL in
 * parentheses to a fixed text. transport_failure_text chooses between the redirect, builder and
 * send texts. The last two functions only forward to the codec helpers.
 */
#include "core/api/transport_text.h"

#include "core/codec/json_writer.h"
#include "core/codec/unicode.h"

namespace tarnwell {

std::string with_url(std::string_view text, std::string_view url) {
  std::string out(text);
  out += " for url (";
  out += url;
  out += ')';
  return out;
}

std::string transport_failure_text(CURLcode code, bool redirected, std::string_view url) {
  switch (code) {
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return with_url(kRedirectError, url);
    case CURLE_URL_MALFORMAT:
      // A malformed URL after a redirect hop comes from the Location the server sent, so it counts
      // as a redirect error. Before any reply head, the request's own URL was bad, and the builder
      // text is returned without the URL.
      return redirected ? with_url(kRedirectError, url) : std::string(kBuilderError);
    default:
      // Every other curl code, such as a connection or timeout failure, becomes the generic send
      // text.
      return with_url(kSendError, url);
  }
}

std::string encode_request_body(const nlohmann::json& body) { return to_request_body(body); }

std::string lossy_text(std::string_view bytes) { return utf8_lossy(bytes); }

}  // namespace tarnwell
