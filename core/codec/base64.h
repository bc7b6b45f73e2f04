// Standard base64 (alphabet A-Z a-z 0-9 + /, "=" padding) for every binary value that
// travels inside JSON: keys, salts, tickets, sealed and wrapped keys, blobs.
//
// Decoding is strict: the padding must be present and canonical, no white space or other
// byte outside the alphabet is allowed, and the unused low bits of the last symbol must
// be zero, so every byte string has exactly one accepted text. A refused text gives a
// `Base64Error` whose `message()` is one of four fixed sentences, which some commands
// hand to the page unchanged:
//   "Invalid symbol {byte}, offset {offset}."   a byte outside the alphabet, or a "="
//                                               where no padding may stand
//   "Invalid input length: {n}"                 the last group holds a single symbol
//   "Invalid last symbol {byte}, offset {offset}."  the last symbol carries stray bits
//   "Invalid padding"                           padding missing or not canonical
// {byte} is the offending byte's value as a decimal number (e.g. 61 for "="), {offset}
// its zero-based position in the text, {n} the number of symbols up to and including
// the lone one of the last group.
//
// Which error wins when a text has several faults is fixed: a lone invalid last byte of
// a text whose length is 1 more than a multiple of 4 is reported first; then the groups
// before the last one are checked in order; then the last group (invalid symbol or
// misplaced "=", then length, then padding, then stray bits).
//
// Thread-safety: all functions are pure and may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell {

struct Base64Error {
  enum class Kind { InvalidSymbol, InvalidLength, InvalidLastSymbol, InvalidPadding };
  Kind kind = Kind::InvalidPadding;
  std::uint8_t byte = 0;    // InvalidSymbol, InvalidLastSymbol
  std::size_t offset = 0;   // InvalidSymbol, InvalidLastSymbol
  std::size_t length = 0;   // InvalidLength

  // The fixed sentence of the kind, filled as described above.
  [[nodiscard]] std::string message() const;
  bool operator==(const Base64Error&) const = default;
};

// Encodes bytes with "=" padding. Never fails.
[[nodiscard]] std::string base64_encode(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string base64_encode(std::string_view bytes);

// Decodes a text strictly (see above). The empty text decodes to no bytes. On failure
// the bytes decoded before the fault are wiped (the text may encode a private key).
[[nodiscard]] Result<std::vector<std::uint8_t>, Base64Error> base64_decode(std::string_view text);

// The same decoder for key material: the bytes land directly in a wiping buffer, and no
// other copy of them is left behind (also not on failure).
[[nodiscard]] Result<SecretBytes, Base64Error> base64_decode_secret(std::string_view text);

}  // namespace tarnwell
