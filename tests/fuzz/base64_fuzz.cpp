// Base64: decoding is strict, so every accepted text is the one encoding of its
// bytes (decode then encode gives the text back); the wiping decoder agrees with the
// plain one; and any bytes encode and decode back to themselves.
#include <algorithm>
#include <string>
#include <vector>

#include "core/codec/base64.h"
#include "tests/fuzz/fuzz_check.h"

TARNWELL_FUZZ_ENTRY {
  const std::string_view text = tarnwell::fuzz::as_text(data, size);

  auto decoded = tarnwell::base64_decode(text);
  auto secret = tarnwell::base64_decode_secret(text);
  FUZZ_CHECK(decoded.ok() == secret.ok());
  if (decoded) {
    FUZZ_CHECK(tarnwell::base64_encode(*decoded) == text);
    FUZZ_CHECK(secret->size() == decoded->size());
    FUZZ_CHECK(std::equal(decoded->begin(), decoded->end(), secret->data()));
  } else {
    FUZZ_CHECK(decoded.error() == secret.error());
    FUZZ_CHECK(!decoded.error().message().empty());
  }

  // The input as bytes to encode.
  const std::string encoded = tarnwell::base64_encode(text);
  FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4);
  auto back = tarnwell::base64_decode(encoded);
  FUZZ_CHECK(back.ok());
  FUZZ_CHECK(std::string(back->begin(), back->end()) == text);
  return 0;
}
