// The account's sharing key pair (X25519): shared-folder keys are sealed to its public
// key and opened with its private key (the sharing key). The private key is kept sealed
// under the vault key, locally in `meta` "enc_private_key" and on the server as
// "encPrivateKey", so every device of the account can open it once unlocked.
//
// `load_account_keys` takes the local copy when it opens; otherwise it asks the server
// (GET "/me", with the session's current token, no refresh), refreshes "is_admin" and
// "policies", deposits the vault key with the organisation's recovery administrator
// when that is due, and opens the server's copy, or makes the account's first key pair
// and uploads it. `ensure_sharing_key` is the guard of the sharing commands.
//
// Every routine runs with the state lock held by its caller, across its requests.
// Errors are the sentences the page shows.
#pragma once

#include <string>

#include "app/lib/records/policies.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/vault/store.h"

namespace tarnwell {
class ApiClient;
}

namespace tarnwell::app {

// "stored sharing key could not be decrypted"
[[nodiscard]] std::string sharing_key_error();

[[nodiscard]] Result<Key32, std::string> load_account_keys(Database& db, ApiClient& session, const Key32& vault_key);

// Guards (database, unlocked, session), the stored access token onto the session, then
// the sharing key into the unlocked keys unless one is held already.
[[nodiscard]] Status<std::string> ensure_sharing_key(AppStateInner& inner);

// Writes the policies record as `meta` "policies".
[[nodiscard]] Status<std::string> store_policies(Database& db, const Policies& policies);

}  // namespace tarnwell::app
