// Sealed boxes: one 32-byte key sent to the holder of an X25519 key pair (folder keys
// to members, the vault key to another device or to the recovery administrator).
// libsodium's crypto_box_seal: ephemeral public key (32) ‖ tag (16) ‖ ciphertext (32),
// 80 bytes for a 32-byte key.
//
// Thread-safety: reentrant; may run on any thread at once.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarnwell {

inline constexpr std::size_t kSealedKeyBytes = 80;

using PublicKey = std::array<std::uint8_t, 32>;

// An X25519 key pair. `secret_key` is 32 bytes as drawn (X25519 clamps on use); it
// wipes itself.
struct KeyPair {
  PublicKey public_key{};
  Key32 secret_key;
};

// A fresh key pair: 32 random bytes and their X25519 public key.
[[nodiscard]] KeyPair generate_keypair();

// X25519 of the (clamped) secret with the base point.
[[nodiscard]] PublicKey public_key_from_secret(const Key32& secret_key);

// Seals `key` to `public_key` (bytes as received, any length). Fails with
// InvalidInput "public key must be 32 bytes" for another length, and with InvalidInput
// "public key is not valid" for a key libsodium refuses (a low-order point, whose
// shared secret would be all zeros). Result: 80 bytes.
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> seal_to_public_key(
    std::span<const std::uint8_t> public_key, const Key32& key);

// Opens a sealed key with the recipient's private key. Fails with
// CryptoError::decrypt() when the box is not 80 bytes, does not authenticate, or was
// sealed to another key pair. The private key's copies are wiped on every path.
[[nodiscard]] Result<Key32, CryptoError> unseal_key(const Key32& secret_key,
                                                    std::span<const std::uint8_t> sealed);

}  // namespace tarnwell
