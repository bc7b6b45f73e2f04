#include "app/lib/commands/sso/device_access.h"

#include "core/codec/base64.h"
#include "core/device/device_identity.h"

namespace tarnwell::app {

std::string device_key_stale_error() {
  return "this device's copy of the vault key can no longer be opened; ask for it to be approved again";
}

Result<DeviceAccess, std::string> resolve_device_access(ApiClient& api, Keychain& keychain, std::string_view email,
                                                        bool has_vault) {
  auto me = api.get_me();
  if (!me) return fail(me.error().message());
  DeviceAccess out;
  if (!me->ssoOnlyLogin) return out;

  auto pair = load_or_create_device_key(keychain, email);
  if (!pair) return fail(pair.error().message());
  auto device = api.register_device(device_name(), pair->public_key);
  if (!device) return fail(device.error().message());

  out.device_public_key = pair->public_key;
  if (device->sealedVaultKey && !device->sealedVaultKey->empty()) {
    auto sealed = base64_decode(*device->sealedVaultKey);
    if (!sealed) return fail(sealed.error().message());
    auto vault_key = unseal_key(pair->secret_key, *sealed);
    if (!vault_key) return fail(device_key_stale_error());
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

Status<std::string> register_this_device(ApiClient& api, Keychain& keychain, std::string_view email,
                                         const Key32& vault_key) {
  auto pair = load_or_create_device_key(keychain, email);
  if (!pair) return fail(pair.error().message());
  auto device = api.register_device(device_name(), pair->public_key);
  if (!device) return fail(device.error().message());
  if (device->sealedVaultKey && !device->sealedVaultKey->empty()) return {};
  auto sealed = seal_to_public_key(pair->public_key, vault_key);
  if (!sealed) return fail(sealed.error().message());
  if (auto s = api.approve_device(device->id, *sealed); !s) return fail(s.error().message());
  return {};
}

}  // namespace tarnwell::app
