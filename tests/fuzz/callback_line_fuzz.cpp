// The loopback listener's request-line reader: any line is read without trouble
// (nothing for other paths, the callback's values otherwise, always valid UTF-8), and
// a callback whose values were percent-encoded as a browser sends them gives those
// values back (lossily decoded when they were not UTF-8).
#include <string>

#include "core/api/loopback_listener.h"
#include "core/api/sso.h"
#include "core/codec/unicode.h"
#include "tests/fuzz/fuzz_check.h"

TARNWELL_FUZZ_ENTRY {
  using namespace tarnwell;
  const std::string_view line = fuzz::as_text(data, size);

  const auto query = parse_callback_line(line);
  if (query) {
    if (query->exchange) FUZZ_CHECK(is_valid_utf8(*query->exchange));
    if (query->error) FUZZ_CHECK(is_valid_utf8(*query->error));
  }

  // The same bytes as the values of a well-formed callback.
  const std::string encoded = percent_encode_query(line);
  const std::string request = "GET /cb?state=x&exchange=" + encoded + "&error=" + encoded + " HTTP/1.1\r\n";
  const auto callback = parse_callback_line(request);
  FUZZ_CHECK(callback.has_value());
  const std::string expected = utf8_lossy(line);
  FUZZ_CHECK(callback->exchange && *callback->exchange == expected);
  FUZZ_CHECK(callback->error && *callback->error == expected);
  return 0;
}
