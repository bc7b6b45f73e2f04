/*
 * Unlocks the stored account with the master password and signs it out. unlock reads the account
 * and its parameters under the state lock, then derives the keys and opens the wrapped vault key
 * with the lock released. It relocks, rereads the account and installs the key only if the email
 * and the wrapped key are byte-identical to what the first read saw. logout ends the server
 * session when it can and then forgets the account through forget_account.
 */
#include "app/lib/commands/account/unlock.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/lib/commands/account/session_store.h"
#include "app/lib/commands/account/stored_kdf.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/stored_tokens.h"
#include "core/api/client.h"
#include "core/api/server_url.h"
#include "core/codec/base64.h"
#include "core/vault/store.h"

namespace tarnwell::app {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stored account as unlock needs it.
struct StoredAccount {
  Bytes email;
  Bytes wrapped_vault_key;
  std::optional<std::string> server_url;
};

// Reads "email", "server_url" and "wrapped_vault_key" (and the parameters, when asked).
Result<StoredAccount, std::string> read_account(Database& db, StoredKdf* kdf) {
  StoredAccount account;
  auto email = get_meta(db, "email");
  if (!email) return fail(email.error().message());
  // An absent "email" row means there is no account, and read_account stops here before it reads
  // any other row.
  if (!email->has_value()) return fail(std::string("no account on this device yet"));
  account.email = std::move(**email);

  auto server = read_meta_string(db, "server_url");
  if (!server) return fail(std::move(server).error());
  account.server_url = std::move(server).value();

  // Only the first read needs the parameters; the recheck passes null and skips the "kdf" row.
  if (kdf != nullptr) {
    auto stored = get_meta(db, "kdf");
    if (!stored) return fail(stored.error().message());
    if (!stored->has_value()) return fail(std::string("missing key parameters"));
    const Bytes& bytes = **stored;
    auto read = read_stored_kdf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!read) return fail(std::move(read).error());
    *kdf = std::move(read).value();
  }

  auto wrapped = get_meta(db, "wrapped_vault_key");
  if (!wrapped) return fail(wrapped.error().message());
  if (!wrapped->has_value()) return fail(std::string("missing vault key"));
  account.wrapped_vault_key = std::move(**wrapped);
  return account;
}

}  // namespace

std::string account_changed_error() { return "the account on this device changed; try again"; }

Result<VaultStatus, std::string> unlock(const AppState& state, std::string_view password) {
  StoredKdf kdf;
  StoredAccount before;
  std::vector<std::uint8_t> salt;
  {
    auto guard = lock_state(state);
    auto db = require_db(*guard);
    if (!db) return fail(std::move(db).error());
    auto account = read_account(**db, &kdf);
    if (!account) return fail(std::move(account).error());
    before = std::move(account).value();
    auto decoded = base64_decode(kdf.salt);
    if (!decoded) return fail(decoded.error().message());
    salt = std::move(decoded).value();
  }

  // Argon2id runs with the lock released.
  const KdfParams numbers{kdf.memoryKiB, kdf.iterations, kdf.parallelism};
  auto keys = derive_password_keys(password, salt, numbers, ParamSource::Device);
  if (!keys) return fail(keys.error().message());
  auto vault_key = open_vault_key(keys->enc_key, before.wrapped_vault_key);
  // Every failure to open the wrapped key is reported as a wrong password. The keys in the state
  // are untouched, since the lock is not held here.
  if (!vault_key) return fail(std::string("wrong master password"));

  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto db = require_db(inner);
  if (!db) return fail(std::move(db).error());
  auto now = read_account(**db, nullptr);
  if (!now) return fail(std::move(now).error());
  // Both are compared as raw bytes, so another account with the same address is still refused when
  // its wrapped key differs. "server_url" takes no part in the check.
  if (now->email != before.email || now->wrapped_vault_key != before.wrapped_vault_key) {
    return fail(account_changed_error());
  }

  inner.keys = UnlockedKeys(std::move(vault_key).value());
  inner.pending_sso.reset();  // the stored account is open: no other sign-in waits
  // An existing session is kept as it is; a missing or empty stored server text leaves the state
  // without a session.
  if (!inner.session && now->server_url && !now->server_url->empty()) {
    inner.session = std::make_shared<ApiClient>(normalize_server_url(*now->server_url));
  }
  return build_vault_status(inner);
}

Result<VaultStatus, std::string> logout(const AppState& state) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  // The refresh token is sent only when storage, keys and a session all exist; without the vault
  // key, load_tokens cannot be called, so a locked vault sends nothing.
  if (inner.db && inner.keys && inner.session) {
    auto tokens = load_tokens(*inner.db, inner.keys->vault_key);
    if (tokens && tokens->has_value()) {
      // Best effort: the device forgets the session whatever the server answers.
      (void)inner.session->logout((*tokens)->refresh);
    }
  }
  // A single sign-on still waiting ends with the session it would have continued, also
  // when the delete below fails.
  inner.pending_sso.reset();
  // Without a database there is nothing to delete, so only the in-memory state is cleared.
  if (inner.db) {
    if (auto s = forget_account(inner, *inner.db); !s) return fail(std::move(s).error());
  } else {
    inner.forget_account_in_memory();
  }
  return build_vault_status(inner);
}

}  // namespace tarnwell::app
