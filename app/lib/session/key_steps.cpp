/*
 * Thin key steps over the crypto core. One step derives the password keys and splits them into
 * subkeys; the others wrap and unwrap the vault and private keys, each passing straight to its
 * core routine.
 */
#include "app/lib/session/key_steps.h"

#include "core/crypto/kdf.h"
#include "core/crypto/keys.h"
#include "core/crypto/random.h"

namespace tarnwell::app {

namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  // A view over the text's own bytes, with no copy or normalisation, so the password is hashed
  // exactly as given.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> new_account_salt() { return random_bytes(kNewSaltBytes); }

Result<PasswordKeys, CryptoError> derive_password_keys(std::string_view password, std::span<const std::uint8_t> salt,
                                                       const KdfParams& params, ParamSource source) {
  if (source == ParamSource::Server) {
    // The check comes before deriving, so out-of-range server parameters never start the costly
    // derivation.
    if (auto s = check_server_kdf_params(params); !s) return fail(std::move(s).error());
  }
  auto master = derive_master_key(bytes_of(password), salt, params);
  if (!master) return fail(std::move(master).error());
  auto sub = derive_subkeys(*master);
  // The master key is wiped before sub is checked, so it is cleared whether the split succeeded or
  // not.
  master->wipe();
  if (!sub) return fail(std::move(sub).error());
  return PasswordKeys{std::move(sub->enc_key), std::move(sub->auth_key)};
}

Result<std::vector<std::uint8_t>, CryptoError> seal_vault_key(const Key32& enc_key, const Key32& vault_key) {
  return wrap_vault_key(enc_key, vault_key);
}

Result<Key32, CryptoError> open_vault_key(const Key32& enc_key, std::span<const std::uint8_t> wrapped) {
  return unwrap_vault_key(enc_key, wrapped);
}

Result<std::vector<std::uint8_t>, CryptoError> seal_private_key(const Key32& vault_key, const Key32& private_key) {
  return wrap_private_key(vault_key, private_key);
}

Result<Key32, CryptoError> open_private_key(const Key32& vault_key, std::span<const std::uint8_t> wrapped) {
  return unwrap_private_key(vault_key, wrapped);
}

}  // namespace tarnwell::app
