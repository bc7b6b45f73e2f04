/*
 * Registers a new account or logs in with a password, making the network calls and deriving the
 * keys without holding the state lock. Each path fills a SessionRecord with the salt, the
 * parameters, the wrapped vault key and the tokens. It then hands that record and the vault key to
 * finish_sign_in. finish_sign_in takes the lock, decides whether another account's data must be
 * wiped, saves the session, applies a login's policies and runs one synchronisation. connect turns
 * the typed server text into the canonical form that is stored and a client for it.
 */
#include "app/lib/commands/account/sign_in.h"

#include <memory>

#include "app/lib/commands/account/run_sync.h"
#include "app/lib/commands/account/session_store.h"
#include "app/lib/records/policies.h"
#include "app/lib/session/key_steps.h"
#include "core/api/client.h"
#include "core/api/server_url.h"
#include "core/codec/base64.h"
#include "core/crypto/account_rules.h"
#include "core/crypto/random.h"

namespace tarnwell::app {

namespace {

struct ServerTarget {
  std::string canonical;
  std::shared_ptr<ApiClient> client;
};

Result<ServerTarget, std::string> connect(std::string_view server_url) {
  auto canonical = canonical_server(server_url);
  if (!canonical) return fail(canonical.error().message());
  // The canonical text is what gets stored as "server_url"; the client itself is built from its
  // normalized form.
  auto client = std::make_shared<ApiClient>(normalize_server_url(*canonical));
  return ServerTarget{std::move(canonical).value(), std::move(client)};
}

// The closing part of both sign-ins, under the state lock.
Result<VaultStatus, std::string> finish_sign_in(const AppState& state, ServerTarget target, const SessionRecord& record,
                                                Key32 vault_key, std::optional<Policies> policies) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto db = require_db(inner);
  if (!db) return fail(std::move(db).error());
  SaveOptions options;
  // The comparison is byte for byte: a stored address that differs only in letter case still wipes
  // the local data first.
  options.wipe_first = stored_email_differs(**db, record.email);
  options.policies = policies;
  if (auto s = save_session(inner, std::move(target.client), record, std::move(vault_key), options); !s) {
    return fail(std::move(s).error());
  }
  // Only a login passes policies. The auto-lock minutes are bounded only after the save succeeded,
  // so a failed save leaves them as they were.
  if (policies) inner.auto_lock_minutes = bound_auto_lock_minutes(inner.auto_lock_minutes, *policies);
  // The sign-in stands whatever the synchronisation answers.
  (void)run_sync(inner);
  return build_vault_status(inner);
}

}  // namespace

Result<VaultStatus, std::string> register_account(const AppState& state, std::string_view server_url,
                                                  std::string_view email, std::string_view password) {
  auto target = connect(server_url);
  if (!target) return fail(std::move(target).error());
  ApiClient& api = *target->client;

  Policies policies;
  // A failed prelogin does not stop registration; the default-constructed Policies then supply the
  // minimum password length.
  if (auto pre = api.prelogin(email)) policies = pre->policies;
  if (auto s = check_master_password(password, policies.minMasterPasswordLength); !s) return fail(std::move(s).error());

  SessionRecord record;
  record.email = std::string(email);
  record.server = target->canonical;
  record.salt = new_account_salt();
  record.numbers = kNewKdfParams;
  auto keys = derive_password_keys(password, record.salt, record.numbers, ParamSource::Device);
  if (!keys) return fail(keys.error().message());

  // The vault key is random, not derived from the password; only its sealed form under the
  // encryption key is sent.
  Key32 vault_key = random_key();
  auto wrapped = seal_vault_key(keys->enc_key, vault_key);
  if (!wrapped) return fail(wrapped.error().message());
  record.wrapped_vault_key = std::move(wrapped).value();

  const KdfObject wire{record.numbers.memory_kib, record.numbers.iterations, record.numbers.parallelism, record.salt};
  // Of the derived keys, only the authentication key is sent; the encryption key is used here
  // solely to seal the vault key.
  if (auto s = api.register_account(email, keys->auth_key.span(), wire, record.wrapped_vault_key); !s) {
    return fail(s.error().message());
  }
  // register_account answers only success or failure, so the tokens come from a login made right
  // after it with the same authentication key.
  auto signed_in = api.login(email, keys->auth_key.span());
  if (!signed_in) return fail(signed_in.error().message());
  record.access_token = std::move(signed_in->accessToken);
  record.refresh_token = std::move(signed_in->refreshToken);

  return finish_sign_in(state, std::move(target).value(), record, std::move(vault_key), std::nullopt);
}

Result<VaultStatus, std::string> login(const AppState& state, std::string_view server_url, std::string_view email,
                                       std::string_view password) {
  auto target = connect(server_url);
  if (!target) return fail(std::move(target).error());
  ApiClient& api = *target->client;

  auto pre = api.prelogin(email);
  if (!pre) return fail(pre.error().message());
  // The salt arrives as text in the prelogin answer and must decode before any derivation starts.
  auto salt = decode_salt(pre->kdf.salt);
  if (!salt) return fail(salt.error().message());

  SessionRecord record;
  record.email = std::string(email);
  record.server = target->canonical;
  record.salt = std::move(salt).value();
  record.numbers = KdfParams{pre->kdf.memoryKiB, pre->kdf.iterations, pre->kdf.parallelism};
  auto keys = derive_password_keys(password, record.salt, record.numbers, ParamSource::Server);
  if (!keys) return fail(keys.error().message());

  auto signed_in = api.login(email, keys->auth_key.span());
  if (!signed_in) {
    // An Unauthorized answer becomes one generic sentence that does not tell whether the address
    // or the password was wrong.
    if (signed_in.error().kind == ApiError::Kind::Unauthorized) return fail(std::string("invalid email or master password"));
    return fail(signed_in.error().message());
  }
  record.access_token = std::move(signed_in->accessToken);
  record.refresh_token = std::move(signed_in->refreshToken);
  auto wrapped = base64_decode(signed_in->wrappedVaultKey);
  if (!wrapped) return fail(wrapped.error().message());
  record.wrapped_vault_key = std::move(wrapped).value();
  auto vault_key = open_vault_key(keys->enc_key, record.wrapped_vault_key);
  // A failure to open the vault key after a successful login gets its own sentence, and the
  // underlying error is not shown.
  if (!vault_key) return fail(std::string("could not decrypt vault key (wrong password?)"));

  return finish_sign_in(state, std::move(target).value(), record, std::move(vault_key).value(), pre->policies);
}

}  // namespace tarnwell::app
