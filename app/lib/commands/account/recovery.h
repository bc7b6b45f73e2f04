// Account recovery with a recovery code (recover_account).
//
// Phase 1, without the state lock and on a client of its own: the server address, the
// trimmed e-mail, the normalised code and its ticket; the claim (401: "that recovery
// code is not valid, or it has already been used"); the claim's Argon2 parameters are
// checked against the server range BEFORE any derivation ("key derivation failed");
// the code's wrap key opens the claim's copy of the vault key ("that recovery code is
// not valid"); the organisation's policies from prelogin (the defaults when it fails)
// and the length check; fresh parameters for the new password; the completion (401:
// "that recovery code is no longer valid").
// Phase 2, under the state lock through the closing synchronisation: when the stored
// "email" differs from the address the server answered other than in ASCII case, the
// local data is wiped; the wipe and the account rows are written in one transaction,
// and the keys the state held are zeroed and replaced in the same step; then one
// synchronisation whose outcome is dropped, and the status.
//
// Every key of the command (ticket, the code's Argon2id output and wrap key, the new
// master key and its subkeys, the vault key until it reaches the state) wipes itself
// on every path. Errors are the sentences the page shows.
#pragma once

#include <string>
#include <string_view>

#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/base/result.h"

namespace tarnwell::app {

[[nodiscard]] Result<VaultStatus, std::string> recover_account(const AppState& state,
                                                               std::string_view server_url,
                                                               std::string_view email,
                                                               std::string_view recovery_code,
                                                               std::string_view new_password);

}  // namespace tarnwell::app
