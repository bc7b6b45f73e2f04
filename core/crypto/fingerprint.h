// The fingerprint of a device's X25519 public key, shown on the waiting device and in
// the approval dialog so that a person can compare the two before the vault key is
// sealed to that key: the first 10 bytes of SHA-256 of the 32-byte key as 20
// upper-case hex digits in five groups of four joined by spaces, e.g.
// "3F2A 9C01 7BE4 D2A8 0C55". Every place that shows or checks a fingerprint uses
// this one routine.
//
// Thread-safety: reentrant; may run on any thread at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

// The fingerprint of `public_key`. Fails with InvalidInput "public key must be 32
// bytes" for another length, and with KeyDerivation only if OpenSSL cannot hash.
[[nodiscard]] Result<std::string, CryptoError> key_fingerprint(std::span<const std::uint8_t> public_key);

}  // namespace tarnwell
