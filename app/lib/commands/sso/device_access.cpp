/*
 * Works out, from the server's records, how this device gets the vault key, and registers the
 * device. Both routines load or create the device key pair in the keychain and register its public
 * key with the server. Each then opens any sealed copy held in the returned device record.
 * resolve_device_access only classifies the device, and it does so only for single-sign-on-only
 * accounts. register_this_device goes further when the server holds no copy: it seals the given
 * vault key to the device's own public key and approves the device with it.
 */
#include "app/lib/commands/sso/device_access.h"

#include "core/codec/base64.h"
#include "core/device/device_identity.h"

namespace tarnwell::app {

namespace {

// A copy that is present but empty counts as no copy.
bool holds_copy(const WireDevice& device) { return device.sealedVaultKey && !device.sealedVaultKey->empty(); }

// This device's copy as the server lists it, opened with the device key.
Result<Key32, std::string> open_held_copy(const KeyPair& pair, const WireDevice& device) {
  auto sealed = base64_decode(*device.sealedVaultKey);
  if (!sealed) return fail(sealed.error().message());
  auto vault_key = unseal_key(pair.secret_key, *sealed);
  // Any unseal failure becomes the fixed stale-key sentence, so the user is told to ask for
  // approval again instead of being shown a cryptographic error.
  if (!vault_key) return fail(device_key_stale_error());
  return std::move(vault_key).value();
}

}  // namespace

std::string device_key_stale_error() {
  return "this device's copy of the vault key can no longer be opened; ask for it to be approved again";
}

Result<DeviceAccess, std::string> resolve_device_access(ApiClient& api, Keychain& keychain, std::string_view email,
                                                        bool has_vault) {
  auto me = api.get_me();
  if (!me) return fail(me.error().message());
  DeviceAccess out;
  // Accounts not limited to single sign-on stop here with kind PasswordAccount, before the
  // keychain or device registration is touched.
  if (!me->ssoOnlyLogin) return out;

  auto pair = load_or_create_device_key(keychain, email);
  if (!pair) return fail(pair.error().message());
  auto device = api.register_device(device_name(), pair->public_key);
  if (!device) return fail(device.error().message());

  out.device_public_key = pair->public_key;
  // The order of these checks matters: a held copy wins over has_vault, and has_vault wins over
  // the server's vaultEstablished flag.
  if (holds_copy(*device)) {
    auto vault_key = open_held_copy(*pair, *device);
    if (!vault_key) return fail(std::move(vault_key).error());
    out.kind = DeviceAccess::Kind::Approved;
    out.vault_key.emplace(std::move(vault_key).value());
  } else if (has_vault) {
    out.kind = DeviceAccess::Kind::HasVault;
  } else if (device->vaultEstablished) {
    out.kind = DeviceAccess::Kind::AwaitingApproval;
  } else {
    out.kind = DeviceAccess::Kind::NotEstablished;
  }
  return out;
}

Result<DeviceRegistration, std::string> register_this_device(ApiClient& api, Keychain& keychain,
                                                             std::string_view email, const Key32& vault_key) {
  auto pair = load_or_create_device_key(keychain, email);
  if (!pair) return fail(pair.error().message());
  auto device = api.register_device(device_name(), pair->public_key);
  if (!device) return fail(device.error().message());
  DeviceRegistration out;
  // If a copy is already held, it is returned and no approval is sent, so the caller learns the
  // given key is not the server's.
  if (holds_copy(*device)) {
    auto held = open_held_copy(*pair, *device);
    if (!held) return fail(std::move(held).error());
    out.held_copy.emplace(std::move(held).value());
    return out;
  }
  // The key is sealed to this device's own public key, so the stored copy opens later with the
  // keychain's secret.
  auto sealed = seal_to_public_key(pair->public_key, vault_key);
  if (!sealed) return fail(sealed.error().message());
  if (auto s = api.approve_device(device->id, *sealed); !s) return fail(s.error().message());
  return out;
}

}  // namespace tarnwell::app
