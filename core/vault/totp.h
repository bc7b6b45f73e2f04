// Time-based one-time codes: HMAC-SHA-1, a 30-second step from the Unix epoch and
// six digits, from a base32 secret as items store it.
//
// Pure functions; the caller supplies the time. Thread-safe.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell {

struct TotpCode {
  std::string code;               // exactly six decimal digits
  std::uint64_t seconds_left = 0;  // 1..30: whole seconds until the next step
};

// Decodes a base32 secret (A-Z, 2-7; lower case accepted; blanks, "-" and "=" skipped
// anywhere; left-over bits dropped). A character outside that set is
// `CryptoError::invalid_input("invalid base32 secret")`; a secret that yields no whole
// byte is `invalid_input("empty totp secret")`.
[[nodiscard]] Result<SecretBytes, CryptoError> decode_base32_secret(std::string_view secret);

// The code for `key` at `unix_seconds`.
[[nodiscard]] TotpCode totp_at(std::span<const std::uint8_t> key, std::uint64_t unix_seconds);

// decode_base32_secret then totp_at.
[[nodiscard]] Result<TotpCode, CryptoError> totp_from_secret(std::string_view secret, std::uint64_t unix_seconds);

}  // namespace tarnwell
