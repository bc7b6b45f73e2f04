// Registration and password login.
//
// Both derive the keys and make their sign-in calls with the state lock released,
// then take the lock to store the account (wiping another account's local data first
// when the stored e-mail differs in any byte), install the vault key and the session,
// and run one synchronisation whose outcome they drop. Both answer the vault status.
//
// New accounts always get fresh parameters (16-byte salt, 65536 KiB, 3 passes, 4
// lanes); a login uses the server's parameters only after they passed the server
// range check, before any derivation or further request.
//
// Every key made inside a body (master, encryption, authentication, the vault key until
// it reaches the state) wipes itself on every path.
#pragma once

#include <string>
#include <string_view>

#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"
#include "core/base/result.h"

namespace tarnwell::app {

[[nodiscard]] Result<VaultStatus, std::string> register_account(const AppState& state, std::string_view server_url,
                                                                std::string_view email, std::string_view password);

[[nodiscard]] Result<VaultStatus, std::string> login(const AppState& state, std::string_view server_url,
                                                     std::string_view email, std::string_view password);

}  // namespace tarnwell::app
