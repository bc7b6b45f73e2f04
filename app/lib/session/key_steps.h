// The key steps of the account commands: a master password's keys (with the server
// range check where the parameters came from a server), and the vault and sharing keys
// sealed under / opened with the keys above them.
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
#include "core/crypto/kdf.h"

namespace tarnwell::app {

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
                                                                     const KdfParams& params, ParamSource source);

// The vault key sealed under the encryption key (vault-key label).
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> seal_vault_key(const Key32& enc_key, const Key32& vault_key);
// Opens a wrapped vault key; any failure is a decryption error.
[[nodiscard]] Result<Key32, CryptoError> open_vault_key(const Key32& enc_key, std::span<const std::uint8_t> wrapped);

// The sharing private key sealed under / opened with the vault key (private-key label).
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> seal_private_key(const Key32& vault_key,
                                                                              const Key32& private_key);
[[nodiscard]] Result<Key32, CryptoError> open_private_key(const Key32& vault_key, std::span<const std::uint8_t> wrapped);

}  // namespace tarnwell::app
