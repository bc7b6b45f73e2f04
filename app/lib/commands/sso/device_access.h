// How this device gets the vault key after a single sign-on, and how it registers
// (and approves) itself once it holds the key on its own.
//
// An account that signs in only by single sign-on has no master password this device
// could use: every device registers its key pair (kept in the keychain) with the
// server, and a device holding the vault key seals it to a new device's public key.
//
// Both routines run while the caller holds the state lock; they touch neither the
// state nor the database, only the server (through the given client) and the keychain.
#pragma once

#include <string>
#include <string_view>
#include <optional>

#include "core/api/client.h"
#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/crypto/sealed_box.h"
#include "core/device/keychain.h"

namespace tarnwell::app {

// How this device gets the vault key.
struct DeviceAccess {
  enum class Kind {
    PasswordAccount,   // not single-sign-on only: the master password opens the vault
    Approved,          // this device's sealed copy opened: `vault_key` holds it
    HasVault,          // no copy for this device; the caller knows a vault exists
    AwaitingApproval,  // the vault lives on another device, which must approve this one
    NotEstablished,    // no vault anywhere yet: this device makes the vault key
  };
  Kind kind = Kind::PasswordAccount;
  std::optional<Key32> vault_key;  // Approved only
  // This device's public key, when it was loaded (every kind but PasswordAccount):
  // its fingerprint is what the user compares while waiting for approval.
  std::optional<PublicKey> device_public_key;
};

// "this device's copy of the vault key can no longer be opened; ask for it to be
// approved again"
[[nodiscard]] std::string device_key_stale_error();

// GET "/me"; for a single-sign-on-only account the device key (created on first use),
// then POST "/devices"; decided from this device's record. Errors: the sentences.
[[nodiscard]] Result<DeviceAccess, std::string> resolve_device_access(ApiClient& api, Keychain& keychain,
                                                                      std::string_view email, bool has_vault);

// What `register_this_device` found: either this call approved the device with the
// given vault key, or the server already held a copy for this device (sealed by
// whichever device approved it), which is opened here and handed back; then no
// approval was sent and the given key is not what the server holds.
struct DeviceRegistration {
  std::optional<Key32> held_copy;
  [[nodiscard]] bool self_approved() const { return !held_copy.has_value(); }
};

// Registers this device and, unless the server holds its copy already, approves it with
// the vault key sealed to its own public key. The error is the sentence of the step
// that failed (the keychain's, the registration's, the approval's, or that of a held
// copy that does not open: `device_key_stale_error`).
[[nodiscard]] Result<DeviceRegistration, std::string> register_this_device(ApiClient& api, Keychain& keychain,
                                                                           std::string_view email,
                                                                           const Key32& vault_key);

}  // namespace tarnwell::app
