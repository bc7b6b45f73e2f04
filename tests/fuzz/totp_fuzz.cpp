// The one-time code secret reader: any text decodes or is refused; a decoded secret,
// written again in base32, decodes to the same bytes, and gives a six-digit code with
// 1..30 seconds left at any time.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/vault/totp.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string base32(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  std::string out;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const std::uint8_t b : bytes) {
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 5) {
      out += kAlphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  if (bits > 0) out += kAlphabet[(buffer << (5 - bits)) & 31];
  return out;
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  const std::string_view secret = tarnwell::fuzz::as_text(data, size);
  // A time taken from the input's first bytes, so the counter varies too.
  std::uint64_t now = 0;
  if (size > 0) std::memcpy(&now, data, std::min(size, sizeof now));

  auto key = tarnwell::decode_base32_secret(secret);
  auto code = tarnwell::totp_from_secret(secret, now);
  FUZZ_CHECK(key.ok() == code.ok());
  if (!key) return 0;
  FUZZ_CHECK(!key->empty());
  FUZZ_CHECK(code->code.size() == 6);
  for (const char c : code->code) FUZZ_CHECK(c >= '0' && c <= '9');
  FUZZ_CHECK(code->seconds_left >= 1 && code->seconds_left <= 30);

  auto again = tarnwell::decode_base32_secret(base32(key->span()));
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again->size() == key->size() && std::memcmp(again->data(), key->data(), key->size()) == 0);
  const auto same = tarnwell::totp_at(again->span(), now);
  FUZZ_CHECK(same.code == code->code);
  return 0;
}
