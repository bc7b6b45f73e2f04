// Security keys as a second way to open the vault on this device:
//
// - `security_key_present` (command thread, no lock, no activity): whether a FIDO
//   device is attached.
// - `enroll_security_key`, `list_unlock_methods`, `remove_unlock_method`: manage the
//   account's unlock methods on the server and keep the local copy in `meta`
//   "unlock_methods" (a compact JSON array, the server's order, seven keys per method)
//   equal to the server's list after every success. Listing and removal hold the state
//   lock throughout; enrolment holds it only for its first check (an unlocked vault)
//   and from after the key touch to the end, working with a copy of the vault key.
// - `unlock_with_security_key`: reads the local copy under the lock, releases it while
//   the key is touched and the wrapped vault key is opened, then installs the key.
//
// Both commands that release the lock re-read under their second hold what they read
// under the first ("email", "unlock_methods" and "wrapped_vault_key") and refuse with
// "the account on this device changed; try again" if any of it changed, so a late
// touch never installs or enrols one account's key into another's session. A first
// read that fails answers the store's sentence before the key is touched.
// Unlock records activity again when it installs the key: the wait for a touch does
// not count as idle time.
//
// The hmac-secret output, the wrapping key derived from it and every vault-key copy
// live in self-wiping keys and are zeroed as soon as they have served.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/dispatch/command_table.h"
#include "app/lib/security_key/key_devices.h"
#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/api/records.h"
#include "core/base/result.h"

namespace tarnwell::app {

// One element of the listing, keys in this order.
struct UnlockMethodSummary {
  std::string id;
  std::string name;
  std::string kind;  // the method's type
  std::string transports;
};

[[nodiscard]] std::string write_unlock_method_summaries(const std::vector<UnlockMethodSummary>& rows);

[[nodiscard]] Status<std::string> enroll_security_key(const AppState& state, const SecurityKeyDevices& devices,
                                                      std::string_view name);
[[nodiscard]] Result<std::vector<UnlockMethodSummary>, std::string> list_unlock_methods(const AppState& state);
[[nodiscard]] Status<std::string> remove_unlock_method(const AppState& state, std::string_view id);
[[nodiscard]] Result<VaultStatus, std::string> unlock_with_security_key(const AppState& state,
                                                                        const SecurityKeyDevices& devices);

// Installs the five commands; `devices` is where security keys are looked for.
void register_security_key_commands(CommandTable& table, std::shared_ptr<const SecurityKeyDevices> devices);

}  // namespace tarnwell::app
