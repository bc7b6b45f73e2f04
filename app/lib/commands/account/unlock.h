// Master-password unlock and logout.
//
// `unlock` reads the stored account under the state lock, releases it while Argon2id
// runs, and takes it again to install the vault key (no sharing key until the next
// synchronisation) and, when no session exists and a server text is stored, a new
// session. Under the second hold it reads "email" and "wrapped_vault_key" again and
// refuses when the account changed meanwhile (a logout or another sign-in), so a key
// derived for one account is never installed over another. It sends nothing to the
// server. A wrong password leaves the keys as they were. An unlock ends any single
// sign-on still waiting.
//
// `logout` holds the lock throughout: ends any single sign-on still waiting, sends the
// stored refresh token to the server's logout (outcome ignored), deletes the local data
// (all but "last_server") and, once that has committed, zeroes and drops the keys and
// drops the session whatever the log checkpoint after it answers (forget_account in
// session_store.h). Only a failed delete answers an error, with the keys and session
// kept.
#pragma once

#include <string>
#include <string_view>

#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/base/result.h"

namespace tarnwell::app {

// "the account on this device changed; try again"
[[nodiscard]] std::string account_changed_error();

[[nodiscard]] Result<VaultStatus, std::string> unlock(const AppState& state, std::string_view password);

[[nodiscard]] Result<VaultStatus, std::string> logout(const AppState& state);

}  // namespace tarnwell::app
