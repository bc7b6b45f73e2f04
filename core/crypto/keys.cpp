/*
 * Builds the account's key hierarchy from two primitives. HKDF with a zero salt turns an input
 * into a 32-byte key under a distinct label, and AEAD seal and open wrap one 32-byte key under
 * another with a label as associated data. A wrap and its unwrap must pass the same label, because
 * opening under a different label does not authenticate. Only the recovery wrap key first
 * stretches its input with derive_master_key.
 */
#include "core/crypto/keys.h"

#include "core/crypto/aead.h"
#include "core/crypto/hkdf.h"
#include "core/crypto/labels.h"

namespace tarnwell {
namespace {

Result<Key32, CryptoError> unwrap_key32(const Key32& kek, std::string_view label,
                                        std::span<const std::uint8_t> wrapped) {
  // A failure from aead_open is passed on as it is; only a plaintext of the wrong length is mapped
  // to decrypt here.
  auto opened = aead_open(kek, labels::bytes(label), wrapped);
  if (!opened) return fail(std::move(opened.error()));
  // `opened` wipes itself on every way out, the length failure included.
  if (opened->size() != Key32::size()) return fail(CryptoError::decrypt());
  // The fixed-extent span is valid only because the length was checked just above; the key is
  // copied out of the opened buffer.
  return Key32(std::span<const std::uint8_t, 32>(opened->data(), 32));
}

}  // namespace

Result<DerivedKeys, CryptoError> derive_subkeys(const Key32& master_key) {
  auto enc = hkdf_zero_salt(master_key.span(), labels::bytes(labels::kEncKey));
  if (!enc) return fail(std::move(enc.error()));
  // If the first derivation fails, the function returns before the second one runs.
  auto auth = hkdf_zero_salt(master_key.span(), labels::bytes(labels::kAuthKey));
  if (!auth) return fail(std::move(auth.error()));
  return DerivedKeys{std::move(*enc), std::move(*auth)};
}

Result<std::vector<std::uint8_t>, CryptoError> wrap_vault_key(const Key32& kek, const Key32& vault_key) {
  return aead_seal(kek, labels::bytes(labels::kVaultKey), vault_key.span());
}

Result<Key32, CryptoError> unwrap_vault_key(const Key32& kek, std::span<const std::uint8_t> wrapped) {
  return unwrap_key32(kek, labels::kVaultKey, wrapped);
}

Result<std::vector<std::uint8_t>, CryptoError> wrap_private_key(const Key32& vault_key, const Key32& private_key) {
  return aead_seal(vault_key, labels::bytes(labels::kPrivateKey), private_key.span());
}

Result<Key32, CryptoError> unwrap_private_key(const Key32& vault_key, std::span<const std::uint8_t> wrapped) {
  return unwrap_key32(vault_key, labels::kPrivateKey, wrapped);
}

Result<Key32, CryptoError> derive_webauthn_wrap_key(const Key32& hmac_secret_output) {
  return hkdf_zero_salt(hmac_secret_output.span(), labels::bytes(labels::kWebauthnWrap));
}

Result<Key32, CryptoError> derive_recovery_ticket(std::span<const std::uint8_t> normalized_code) {
  return hkdf_zero_salt(normalized_code, labels::bytes(labels::kRecoveryTicket));
}

Result<Key32, CryptoError> derive_recovery_wrap_key(std::span<const std::uint8_t> normalized_code,
                                                    std::span<const std::uint8_t> salt, const KdfParams& params) {
  auto stretched = derive_master_key(normalized_code, salt, params);
  if (!stretched) return fail(std::move(stretched.error()));
  // The stretched key is derived once more under the recovery-wrap label, so the wrap key is not
  // the stretched value itself.
  return hkdf_zero_salt(stretched->span(), labels::bytes(labels::kRecoveryWrap));
}

}  // namespace tarnwell
