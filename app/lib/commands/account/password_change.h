// Master-password change (change_master_password).
//
// Three phases:
//   1. under the state lock: "unlock your vault first" when locked (before any other
//      test), a copy of the vault key, then the stored "kdf", "wrapped_vault_key" and
//      "email";
//   2. without the lock: Argon2id of the current password with the stored parameters
//      (it must open the stored wrapped vault key: "current master password is
//      incorrect"), the same-password test ("that is already your master password"),
//      then fresh parameters (16-byte salt, 65536 KiB, 3 passes, 4 lanes) for the new
//      password and the vault key wrapped under its encryption key;
//   3. under the lock again, held through the server calls and the writes: the session
//      guard, a re-check that the stored account is the one of phase 1 (a logout or
//      another sign-in meanwhile: "the account on this device changed; try again"), the
//      stored access token onto the session, the organisation's policies from GET "/me"
//      (the defaults when that fails), the length check, POST "/auth/password" (401:
//      "current master password is incorrect", no refresh), then "kdf",
//      "wrapped_vault_key" and "tokens" written in ONE transaction, so a failed write
//      leaves the old password working on this device.
// A lock of the vault during phase 2 does not stop the change; the vault stays locked.
//
// Every key of the command (the vault-key copy, both master keys and their subkeys)
// wipes itself on every path. Errors are the sentences the page shows.
#pragma once

#include <string>
#include <string_view>

#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/base/result.h"

namespace tarnwell::app {

[[nodiscard]] Result<VaultStatus, std::string> change_master_password(const AppState& state,
                                                                      std::string_view current_password,
                                                                      std::string_view new_password);

}  // namespace tarnwell::app
