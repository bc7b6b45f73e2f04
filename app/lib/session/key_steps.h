// The key steps of the account commands, behind a header that names no crypto header:
// the server client's headers and the key-derivation header each declare a type of the
// same name, so code that talks to the server reaches the key hierarchy through here.
//
// Every returned key belongs to the caller and wipes itself; intermediate keys (the
// master key) are wiped here on every path. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell::app {

// Argon2id cost numbers (the salt travels separately).
struct Argon2Numbers {
  std::uint32_t memory_kib = 0;
  std::uint32_t iterations = 0;
  std::uint32_t parallelism = 0;
  bool operator==(const Argon2Numbers&) const = default;
};

// The numbers this client uses whenever it makes new key material itself.
[[nodiscard]] Argon2Numbers new_account_numbers();
// A new random salt of the length new key material uses.
[[nodiscard]] std::vector<std::uint8_t> new_account_salt();

// The encryption and authentication keys of a master password.
struct PasswordKeys {
  Key32 enc_key;
  Key32 auth_key;
};

enum class ParamSource {
  Device,  // made on this device or stored by it: only Argon2's own limits apply
  Server,  // sent by a server: the stricter server range is checked before deriving
};

// Argon2id of the password, then the two subkeys. Fails with "key derivation failed".
[[nodiscard]] Result<PasswordKeys, CryptoError> derive_password_keys(std::string_view password,
                                                                     std::span<const std::uint8_t> salt,
                                                                     const Argon2Numbers& numbers, ParamSource source);

// The vault key sealed under the encryption key (vault-key label).
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> seal_vault_key(const Key32& enc_key, const Key32& vault_key);
// Opens a wrapped vault key; any failure is a decryption error.
[[nodiscard]] Result<Key32, CryptoError> open_vault_key(const Key32& enc_key, std::span<const std::uint8_t> wrapped);

// The sharing private key sealed under / opened with the vault key (private-key label).
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> seal_private_key(const Key32& vault_key,
                                                                              const Key32& private_key);
[[nodiscard]] Result<Key32, CryptoError> open_private_key(const Key32& vault_key, std::span<const std::uint8_t> wrapped);

}  // namespace tarnwell::app
