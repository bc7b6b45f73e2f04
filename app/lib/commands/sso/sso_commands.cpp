#include "app/lib/commands/sso/sso_commands.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

#include "app/lib/commands/account/run_sync.h"
#include "app/lib/commands/account/session_store.h"
#include "app/lib/commands/account/stored_kdf.h"
#include "app/lib/commands/account/unlock.h"
#include "app/lib/commands/sso/device_access.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/stored_tokens.h"
#include "app/lib/state/vault_status.h"
#include "core/api/client.h"
#include "core/api/policies.h"
#include "core/api/server_url.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/crypto/account_rules.h"
#include "core/crypto/fingerprint.h"
#include "core/crypto/kdf.h"
#include "core/crypto/random.h"
#include "core/device/secret_service_keychain.h"

namespace tarnwell::app {
namespace {

using nlohmann::ordered_json;

std::string no_pending_error() { return "no single sign-on session is in progress"; }

// {"state","email"} and, while this device waits for approval, the fingerprint of its
// key so the user can compare it with the one the approving device shows.
Reply outcome(std::string_view state, std::string_view email, const PublicKey* device_key = nullptr) {
  ordered_json out{{"state", state}, {"email", email}};
  if (device_key != nullptr) {
    if (auto fp = key_fingerprint(*device_key)) out["fingerprint"] = *fp;
  }
  return Reply::value(to_compact_json(out));
}

Status<std::string> store_error(const Status<StoreError>& s) {
  if (!s) return fail(s.error().message());
  return {};
}

// The account's key parameters as the exchange sent them (already range-checked).
Status<std::string> store_wire_kdf(Database& db, const WireKdf& kdf) {
  auto salt = decode_salt(kdf.salt);
  if (!salt) return fail(salt.error().message());
  StoredKdf stored{base64_encode(*salt), kdf.memoryKiB, kdf.iterations, kdf.parallelism};
  return store_error(set_meta_text(db, "kdf", write_stored_kdf(stored)));
}

Status<std::string> store_wrapped_key(Database& db, const std::optional<std::string>& wrapped) {
  auto bytes = base64_decode(wrapped.value_or(""));
  if (!bytes) return fail(bytes.error().message());
  return store_error(set_meta(db, "wrapped_vault_key", *bytes));
}

// The keys go in: the previous ones are wiped, the session replaced, the pending
// sign-in ended, and the idle clock restarted (the user just finished a sign-in).
void install_keys(const AppState& state, AppStateInner& inner, Key32 vault_key, std::shared_ptr<ApiClient> client) {
  inner.keys = UnlockedKeys(std::move(vault_key));
  if (client) inner.session = std::move(client);
  inner.pending_sso.reset();
  inner.last_activity = state.clock().now();
}

// ---- sso_availability -----------------------------------------------------------------

Reply sso_availability(std::string_view server_url, std::string_view email) {
  SsoAvailability answer;
  if (auto canonical = canonical_server(server_url)) {
    ApiClient probe(normalize_server_url(*canonical));
    if (auto reply = probe.sso_config(email)) answer = std::move(reply).value();
  }
  return Reply::value(to_compact_json(
      ordered_json{{"enabled", answer.enabled}, {"required", answer.required}, {"provider", answer.provider}}));
}

// ---- sso_login ------------------------------------------------------------------------

struct Exchanged {
  std::string canonical;
  std::shared_ptr<ApiClient> client;
  SsoSession session;

  Exchanged() = default;
  Exchanged(Exchanged&&) = default;
  Exchanged& operator=(Exchanged&&) = delete;
  Exchanged(const Exchanged&) = delete;
  Exchanged& operator=(const Exchanged&) = delete;
  ~Exchanged() {
    wipe_string(session.accessToken);
    wipe_string(session.refreshToken);
  }
};

// The browser part and the exchange, without the state lock.
Result<Exchanged, std::string> browser_sign_in(const SsoServices& services, std::string_view server_url,
                                               std::string_view email) {
  auto listener = LoopbackListener::open();
  if (!listener) return fail(listener.error().message());
  auto canonical = canonical_server(server_url);
  if (!canonical) return fail(canonical.error().message());

  Exchanged out;
  out.canonical = std::move(canonical).value();
  out.client = std::make_shared<ApiClient>(normalize_server_url(out.canonical));
  if (!services.browser->open(out.client->sso_start_url(listener->port(), email))) {
    return fail(std::string("could not open your browser"));
  }
  auto code = listener->wait_for_code(services.timings);
  if (!code) return fail(code.error().message());
  auto session = out.client->sso_exchange(*code);
  wipe_string(code.value());
  if (!session) return fail(session.error().message());
  out.session = std::move(session).value();

  // Only the account the user asked for may be stored on this device (and only its
  // arrival may wipe another account's data).
  if (!same_email(out.session.email, email, EmailMatch::IgnoreAsciiCase)) {
    return fail("the identity provider signed in " + out.session.email + ", not the address you entered");
  }
  if (out.session.kdf) {
    const KdfParams numbers{out.session.kdf->memoryKiB, out.session.kdf->iterations, out.session.kdf->parallelism};
    if (auto s = check_server_kdf_params(numbers); !s) return fail(s.error().message());
  }
  out.client->set_token(out.session.accessToken);
  return out;
}

// The sign-in ended unlocked: key rows and tokens together, then the keys.
Result<Reply, std::string> finish_unlocked(const AppState& state, AppStateInner& inner, Database& db,
                                           Exchanged& x, Key32 vault_key) {
  auto tx = Transaction::begin(db);
  if (!tx) return fail(tx.error().message());
  if (x.session.kdf) {
    if (auto s = store_wire_kdf(db, *x.session.kdf); !s) return fail(std::move(s).error());
  }
  if (x.session.wrappedVaultKey) {
    if (auto s = store_wrapped_key(db, x.session.wrappedVaultKey); !s) return fail(std::move(s).error());
  }
  if (auto s = store_tokens(db, vault_key, x.session.accessToken, x.session.refreshToken); !s) {
    return fail(std::move(s).error());
  }
  if (auto s = tx->commit(); !s) return fail(s.error().message());
  install_keys(state, inner, std::move(vault_key), x.client);
  static_cast<void>(run_sync(inner));  // the sign-in stands whatever the synchronisation answers
  return outcome("unlocked", x.session.email);
}

void keep_pending(AppStateInner& inner, Exchanged& x) {
  inner.session = x.client;
  inner.pending_sso =
      PendingSso(++inner.sso_sign_ins, x.session.email, x.session.accessToken, x.session.refreshToken);
}

Result<Reply, std::string> sso_login(const AppState& state, const SsoServices& services, std::string_view server_url,
                                     std::string_view email) {
  auto exchanged = browser_sign_in(services, server_url, email);
  if (!exchanged) return fail(std::move(exchanged).error());
  Exchanged& x = *exchanged;
  const SsoSession& s = x.session;

  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto db_or = require_db(inner);
  if (!db_or) return fail(std::move(db_or).error());
  Database& db = **db_or;

  if (stored_email_differs(db, s.email, EmailMatch::IgnoreAsciiCase)) {
    // The keys, session and waiting sign-in of the wiped account go with its data.
    if (auto w = forget_account(inner, db); !w) return fail(std::move(w).error());
  }
  for (const char* key : {"email", "server_url", "last_server"}) {
    const std::string& value = std::string_view(key) == "email" ? s.email : x.canonical;
    if (auto w = store_error(set_meta_text(db, key, value)); !w) return fail(std::move(w).error());
  }

  // A device-access failure leaves the master password as the way in.
  auto access = resolve_device_access(*x.client, *services.keychain, s.email, s.hasVault);
  DeviceAccess decided = access ? std::move(access).value() : DeviceAccess{};

  if (decided.kind == DeviceAccess::Kind::Approved) {
    return finish_unlocked(state, inner, db, x, std::move(*decided.vault_key));
  }
  if (decided.kind == DeviceAccess::Kind::NotEstablished) {
    // A vault key made here exists nowhere else until the device holds a sealed copy
    // on the server: it is kept only once this device approved itself with it, and
    // without that approval nothing is stored and the key is dropped. A copy the server
    // held already (another device made the vault and approved this one meanwhile) is
    // the vault key instead, as for any approved device.
    Key32 fresh = random_key();
    auto registered = register_this_device(*x.client, *services.keychain, s.email, fresh);
    if (!registered) return fail(std::move(registered).error());
    Key32 vault_key = registered->self_approved() ? std::move(fresh) : std::move(*registered->held_copy);
    return finish_unlocked(state, inner, db, x, std::move(vault_key));
  }
  if (decided.kind == DeviceAccess::Kind::AwaitingApproval) {
    keep_pending(inner, x);
    return outcome("awaiting_device_approval", s.email, &*decided.device_public_key);
  }
  // The master password opens (or will create) the vault.
  if (!s.hasVault) {
    if (auto w = store_error(delete_meta(db, "kdf")); !w) return fail(std::move(w).error());
    if (auto w = store_error(delete_meta(db, "wrapped_vault_key")); !w) return fail(std::move(w).error());
    keep_pending(inner, x);
    return outcome("needs_setup", s.email);
  }
  // A vault without its parameters or wrapped key could never be opened here.
  if (!s.kdf || !s.wrappedVaultKey) return fail(std::string("server did not return key parameters"));
  {
    auto tx = Transaction::begin(db);
    if (!tx) return fail(tx.error().message());
    if (auto w = store_wire_kdf(db, *s.kdf); !w) return fail(std::move(w).error());
    if (auto w = store_wrapped_key(db, s.wrappedVaultKey); !w) return fail(std::move(w).error());
    if (auto w = tx->commit(); !w) return fail(w.error().message());
  }
  keep_pending(inner, x);
  return outcome("needs_unlock", s.email);
}

// ---- sso_complete ---------------------------------------------------------------------

struct MadeKeys {
  StoredKdf kdf;
  std::vector<std::uint8_t> wrapped;
  Key32 vault_key;
};

// The stored vault opened with the password. No server call.
Result<MadeKeys, std::string> open_stored_vault(std::string_view password, const std::vector<std::uint8_t>& kdf_bytes,
                                                const std::vector<std::uint8_t>& wrapped) {
  auto kdf = read_stored_kdf(std::string_view(reinterpret_cast<const char*>(kdf_bytes.data()), kdf_bytes.size()));
  if (!kdf) return fail(std::move(kdf).error());
  auto salt = base64_decode(kdf->salt);
  if (!salt) return fail(salt.error().message());
  auto keys = derive_password_keys(password, *salt, KdfParams{kdf->memoryKiB, kdf->iterations, kdf->parallelism},
                                   ParamSource::Device);
  if (!keys) return fail(keys.error().message());
  auto vault_key = open_vault_key(keys->enc_key, wrapped);
  if (!vault_key) return fail(std::string("wrong master password"));
  return MadeKeys{std::move(kdf).value(), wrapped, std::move(vault_key).value()};
}

// A new vault under the password, uploaded with the pending session.
Result<MadeKeys, std::string> set_up_vault(ApiClient& api, std::string_view password) {
  auto me = api.get_me();
  const Policies policies =
      policies_or_default(me ? Result<Policies, ApiError>(policies_from_me(*me)) : Result<Policies, ApiError>(fail(me.error())));
  if (auto s = check_master_password(password, policies.minMasterPasswordLength); !s) return fail(std::move(s).error());

  const std::vector<std::uint8_t> salt = new_account_salt();
  auto keys = derive_password_keys(password, salt, kNewKdfParams, ParamSource::Device);
  if (!keys) return fail(keys.error().message());
  Key32 vault_key = random_key();
  auto wrapped = seal_vault_key(keys->enc_key, vault_key);
  if (!wrapped) return fail(wrapped.error().message());
  const KdfObject wire{kNewKdfParams.memory_kib, kNewKdfParams.iterations, kNewKdfParams.parallelism, salt};
  if (auto s = api.setup_sso_vault(keys->auth_key.span(), wire, *wrapped); !s) return fail(s.error().message());
  StoredKdf kdf{base64_encode(salt), kNewKdfParams.memory_kib, kNewKdfParams.iterations, kNewKdfParams.parallelism};
  return MadeKeys{std::move(kdf), std::move(wrapped).value(), std::move(vault_key)};
}

// The stored account as `sso_complete` reads it under its first hold and again under
// its second: the one it worked for must still be there before anything is written.
struct StoredAccount {
  std::optional<std::vector<std::uint8_t>> email, kdf, wrapped_vault_key;
  bool operator==(const StoredAccount&) const = default;
};

// Whether the stored "email" is the account `pending` signed in.
bool stored_for(const std::optional<std::vector<std::uint8_t>>& stored, const PendingSso& pending) {
  return stored && same_email(std::string_view(reinterpret_cast<const char*>(stored->data()), stored->size()),
                              pending.email, EmailMatch::IgnoreAsciiCase);
}

Result<StoredAccount, std::string> read_stored_account(Database& db) {
  StoredAccount out;
  for (auto [key, slot] : {std::pair{"email", &out.email}, std::pair{"kdf", &out.kdf},
                           std::pair{"wrapped_vault_key", &out.wrapped_vault_key}}) {
    auto value = get_meta(db, key);
    if (!value) return fail(value.error().message());
    *slot = std::move(value).value();
  }
  return out;
}

std::string vault_made_elsewhere_error() { return "another device set up this account's vault meanwhile; sign in again"; }

Result<VaultStatus, std::string> sso_complete(const AppState& state, const SsoServices& services,
                                              std::string_view password) {
  std::uint64_t sign_in = 0;
  SecretBytes access_token;  // wiped on every way out
  std::string server;
  StoredAccount before;
  {
    auto guard = lock_state(state);
    AppStateInner& inner = *guard;
    if (!inner.pending_sso) return fail(no_pending_error());
    sign_in = inner.pending_sso->sign_in;
    access_token = SecretBytes(std::string_view(inner.pending_sso->access_token));
    auto db = require_db(inner);
    if (!db) return fail(std::move(db).error());
    auto url = read_meta_string(**db, "server_url");
    if (!url) return fail(std::move(url).error());
    server = url->value_or("");
    auto account = read_stored_account(**db);
    if (!account) return fail(std::move(account).error());
    before = std::move(account).value();
    // Without an account to finish, nothing is set up.
    if (!before.email) return fail(std::string("no account on this device yet"));
    if (!stored_for(before.email, *inner.pending_sso)) return fail(account_changed_error());
  }

  auto client = std::make_shared<ApiClient>(normalize_server_url(server));
  client->set_token(access_token.view());
  access_token.wipe();
  const bool new_vault = !before.kdf || !before.wrapped_vault_key;
  auto made = new_vault ? set_up_vault(*client, password)
                        : open_stored_vault(password, *before.kdf, *before.wrapped_vault_key);
  if (!made) return fail(std::move(made).error());

  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  // Another command may have run while the lock was free: another sign-in finished or
  // replaced this one, a login or a logout changed the stored account (and ended this
  // sign-in). Nothing is written, sent or installed for an account that is no longer
  // the one waiting. The stored account is compared first, so a sign-in ended by a
  // change of account answers as such.
  auto db_or = require_db(inner);
  if (!db_or) return fail(std::move(db_or).error());
  Database& db = **db_or;
  auto now = read_stored_account(db);
  if (!now) return fail(std::move(now).error());
  if (*now != before) return fail(account_changed_error());
  if (!inner.pending_sso) return fail(no_pending_error());
  if (inner.pending_sso->sign_in != sign_in) return fail(account_changed_error());

  client->set_token(inner.pending_sso->access_token);
  const std::string email(before.email->begin(), before.email->end());
  if (new_vault) {
    // A vault key made here is kept only once this device approved itself with it; a
    // copy the server held already for this device came from another vault key.
    auto registered = register_this_device(*client, *services.keychain, email, made->vault_key);
    if (!registered) return fail(std::move(registered).error());
    if (!registered->self_approved()) return fail(vault_made_elsewhere_error());
  }
  {
    auto tx = Transaction::begin(db);
    if (!tx) return fail(tx.error().message());
    if (auto w = store_error(set_meta_text(db, "kdf", write_stored_kdf(made->kdf))); !w) return fail(std::move(w).error());
    if (auto w = store_error(set_meta(db, "wrapped_vault_key", made->wrapped)); !w) return fail(std::move(w).error());
    if (auto w = store_tokens(db, made->vault_key, inner.pending_sso->access_token, inner.pending_sso->refresh_token); !w) {
      return fail(std::move(w).error());
    }
    if (auto w = tx->commit(); !w) return fail(w.error().message());
  }
  if (!new_vault) {
    // Best effort: without it, later single sign-ons here ask for the password.
    static_cast<void>(register_this_device(*client, *services.keychain, email, made->vault_key));
  }
  install_keys(state, inner, std::move(made->vault_key), std::move(client));
  static_cast<void>(run_sync(inner));
  return build_vault_status(inner);
}

// ---- poll_sso_device_approval ---------------------------------------------------------

Result<Reply, std::string> poll_device_approval(const AppState& state, const SsoServices& services) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  if (!inner.pending_sso) return fail(no_pending_error());
  // The pair in use; both copies wipe themselves on every way out.
  SecretBytes access(std::string_view(inner.pending_sso->access_token));
  SecretBytes refresh(std::string_view(inner.pending_sso->refresh_token));
  auto db_or = require_db(inner);
  if (!db_or) return fail(std::move(db_or).error());
  Database& db = **db_or;
  auto email = read_meta_string(db, "email");
  if (!email) return fail(std::move(email).error());
  if (!email->has_value()) return fail(std::string("no account on this device yet"));
  // Only for the account this sign-in was for: nothing is sent or written for another.
  if (!same_email(**email, inner.pending_sso->email, EmailMatch::IgnoreAsciiCase)) {
    return fail(account_changed_error());
  }
  if (!inner.session) return fail(std::string("not connected to a server"));
  ApiClient& api = *inner.session;

  if (auto pair = api.refresh_tokens(refresh.view())) {
    access = SecretBytes(std::string_view(pair->accessToken));
    refresh = SecretBytes(std::string_view(pair->refreshToken));
    wipe_string(pair->accessToken);
    wipe_string(pair->refreshToken);
  } else {
    api.set_token(access.view());
  }
  inner.pending_sso->replace_tokens(access.view(), refresh.view());

  auto decided = resolve_device_access(api, *services.keychain, **email, false);
  if (!decided) return fail(std::move(decided).error());
  if (decided->kind == DeviceAccess::Kind::Approved) {
    if (auto stored = store_tokens(db, *decided->vault_key, access.view(), refresh.view()); !stored) {
      return fail(std::move(stored).error());
    }
    install_keys(state, inner, std::move(*decided->vault_key), nullptr);
    static_cast<void>(run_sync(inner));
    return outcome("unlocked", **email);
  }
  // Still waiting: with this device's fingerprint whenever its key was loaded.
  const auto& key = decided->device_public_key;
  return outcome("awaiting_device_approval", **email, key ? &*key : nullptr);
}

Reply answer(Result<Reply, std::string> r) { return r ? std::move(r).value() : Reply::error(std::move(r).error()); }

}  // namespace

SsoServices default_sso_services() {
  return SsoServices{std::make_shared<SecretServiceKeychain>(), std::make_shared<SystemBrowserLauncher>(), {}};
}

void register_sso_commands(CommandTable& table, SsoServices services) {
  auto shared = std::make_shared<const SsoServices>(std::move(services));
  must(table.install_text("sso_availability", [](const AppState&, TextArgs& args) {
    return sso_availability(args[0], args[1]);
  }));
  must(table.install_text("sso_login", [shared](const AppState& state, TextArgs& args) {
    return answer(sso_login(state, *shared, args[0], args[1]));
  }));
  must(table.install_text("sso_complete", [shared](const AppState& state, TextArgs& args) {
    auto status = sso_complete(state, *shared, args[0]);
    if (!status) return Reply::error(std::move(status).error());
    return vault_status_reply(*status);
  }));
  must(table.install_text("poll_sso_device_approval", [shared](const AppState& state, TextArgs&) {
    return answer(poll_device_approval(state, *shared));
  }));
}

}  // namespace tarnwell::app
