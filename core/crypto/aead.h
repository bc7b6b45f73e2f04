// Authenticated encryption of blobs: item documents, stored tokens, wrapped keys.
//
// A sealed value is nonce (24 random bytes) ‖ ciphertext (as long as the plaintext) ‖
// tag (16 bytes), XChaCha20-Poly1305 (IETF construction, libsodium). The associated
// data is bound into the tag but not stored: whoever opens a value presents the same
// associated data that sealed it (an item's id, or a label from core/crypto/labels.h).
//
// Both routines are pure apart from the nonce draw, keep no state and may run on any
// thread at once. Opened plaintexts are SecretBytes owned by the caller; nothing
// partial is ever returned.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarnwell {

inline constexpr std::size_t kAeadNonceBytes = 24;
inline constexpr std::size_t kAeadTagBytes = 16;
inline constexpr std::size_t kAeadOverheadBytes = kAeadNonceBytes + kAeadTagBytes;  // 40
// Plaintexts (and ciphertexts) of this many bytes or more are refused: 2^38 - 64.
inline constexpr std::uint64_t kAeadMaxMessageBytes = (std::uint64_t{1} << 38) - 64;

// True when a plaintext or ciphertext of `n` bytes is within the cipher's limit.
[[nodiscard]] constexpr bool aead_length_ok(std::uint64_t n) { return n < kAeadMaxMessageBytes; }

// Seals `plaintext` under `key` with `ad` bound in. Fails with CryptoError::encrypt()
// only for a plaintext of kAeadMaxMessageBytes or more. Result: plaintext size + 40.
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> aead_seal(
    const Key32& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> plaintext);

// Opens a value made by aead_seal. Fails with CryptoError::decrypt() when the value is
// shorter than 40 bytes, too long for the cipher, or does not authenticate under
// `key` and `ad` (the tag is compared in constant time). On success the plaintext is
// value size - 40 bytes.
[[nodiscard]] Result<SecretBytes, CryptoError> aead_open(
    const Key32& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> sealed);

}  // namespace tarnwell
