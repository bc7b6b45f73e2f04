// HKDF-SHA256 (extract then expand) through OpenSSL 3's EVP_KDF "HKDF".
//
// Thread-safety: reentrant; may run on any thread at once.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

#include <cstdint>
#include <span>

namespace tarnwell {

// The general form: fills `out` (1..8160 bytes) from `salt`, `ikm` and `info`. An empty
// salt is the same as 32 zero bytes. Fails with CryptoError::key_derivation() only if
// OpenSSL cannot run the KDF (e.g. the provider is missing) or `out` has a bad size.
[[nodiscard]] Status<CryptoError> hkdf_sha256(std::span<std::uint8_t> out,
                                              std::span<const std::uint8_t> salt,
                                              std::span<const std::uint8_t> ikm,
                                              std::span<const std::uint8_t> info);

// The form every key of the vault uses: an explicit salt of 32 zero bytes and one
// 32-byte output block.
[[nodiscard]] Result<Key32, CryptoError> hkdf_zero_salt(std::span<const std::uint8_t> ikm,
                                                        std::span<const std::uint8_t> info);

}  // namespace tarnwell
