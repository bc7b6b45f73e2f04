// The account's key hierarchy built on the master key: the encryption and
// authentication subkeys, the wrapped vault key and sharing private key, the
// security-key wrap key and the recovery ticket and wrap key.
//
// Every function is stateless and reentrant. Every key copy made here is wiped (the
// Key32 and SecretBytes types do it on destruction); returned keys belong to the caller.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/crypto/kdf.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tarnwell {

// The two subkeys of a master key, in this order.
struct DerivedKeys {
  Key32 enc_key;   // wraps the vault key; never stored or sent
  Key32 auth_key;  // the login verifier sent to the server (base64)
};

// enc_key = HKDF(master, "tarnwell/enc"), auth_key = HKDF(master, "tarnwell/auth"),
// each with a 32-zero-byte salt and one 32-byte block. Fails (key_derivation) only if
// OpenSSL cannot run HKDF.
[[nodiscard]] Result<DerivedKeys, CryptoError> derive_subkeys(const Key32& master_key);

// Seals a vault key under a key-encryption key (the encryption key, a security-key
// wrap key) with the vault-key label: 72 bytes. Fails only as aead_seal does.
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> wrap_vault_key(const Key32& kek,
                                                                            const Key32& vault_key);

// Opens a wrapped vault key: aead_open with the vault-key label, then the plaintext
// must be exactly 32 bytes. Any failure is CryptoError::decrypt(); the opened buffer
// is wiped on every path.
[[nodiscard]] Result<Key32, CryptoError> unwrap_vault_key(const Key32& kek,
                                                          std::span<const std::uint8_t> wrapped);

// Seals the sharing private key under the vault key with the private-key label: 72 bytes.
[[nodiscard]] Result<std::vector<std::uint8_t>, CryptoError> wrap_private_key(
    const Key32& vault_key, const Key32& private_key);

// Opens a wrapped sharing private key (private-key label, exactly 32 bytes), as
// unwrap_vault_key does.
[[nodiscard]] Result<Key32, CryptoError> unwrap_private_key(const Key32& vault_key,
                                                            std::span<const std::uint8_t> wrapped);

// The wrap key of a security key: HKDF(hmac-secret output, "tarnwell/webauthn/wrap").
[[nodiscard]] Result<Key32, CryptoError> derive_webauthn_wrap_key(const Key32& hmac_secret_output);

// The recovery ticket sent to the server: HKDF(normalised code bytes,
// "tarnwell/recovery/ticket"). `normalized_code` is normalize_recovery_code's result.
[[nodiscard]] Result<Key32, CryptoError> derive_recovery_ticket(std::span<const std::uint8_t> normalized_code);

// The recovery wrap key: HKDF(derive_master_key(normalised code, salt, params),
// "tarnwell/recovery/wrap"). `params` come from the server: the caller runs
// check_server_kdf_params on them first. Opens the claim's wrapped vault key with
// unwrap_vault_key.
[[nodiscard]] Result<Key32, CryptoError> derive_recovery_wrap_key(std::span<const std::uint8_t> normalized_code,
                                                                  std::span<const std::uint8_t> salt,
                                                                  const KdfParams& params);

}  // namespace tarnwell
