/*
 * Manages security-key unlocking: enrolment, listing and removal of unlock methods, and unlock by
 * touch. Enrolment and unlock hold the state lock only to read the keys and an AccountSnapshot of
 * three meta rows. They release it for the touch, the derivation and the sealing. They then lock
 * again and stop if the snapshot read anew differs. The meta row unlock_methods keeps the server's
 * list: each server change is followed by refresh_local_copy, and unlock reads only that row.
 * register_security_key_commands makes each operation a text command over one shared
 * SecurityKeyDevices.
 */
#include "app/lib/commands/account/security_key_commands.h"

#include <optional>
#include <utility>

#include "app/lib/commands/account/unlock.h"
#include "app/lib/security_key/security_key.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/session_call.h"
#include "app/lib/session/stored_tokens.h"
#include "core/api/client.h"
#include "core/api/server_url.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/codec/unicode.h"
#include "core/crypto/keys.h"
#include "core/vault/store.h"

namespace tarnwell::app {

namespace {

using Bytes = std::vector<std::uint8_t>;
using MetaValue = std::optional<Bytes>;

// Holds the JSON copy of the server's unlock methods. It is also part of the snapshot, so a list
// change made meanwhile also stops a pending enrolment or unlock.
constexpr std::string_view kUnlockMethodsKey = "unlock_methods";
// A method whose transports text contains this is treated as a security key. The test is a
// substring search, so "usb,ctap-hmac" matches.
constexpr std::string_view kSecurityKeyTransport = "ctap-hmac";

// Sentences shared by several commands, so each refusal reads the same wherever it comes from.
std::string unlock_first_error() { return "unlock your vault first"; }
std::string no_storage_error() { return "vault storage is not initialized"; }
std::string no_session_error() { return "not connected to a server"; }

Result<MetaValue, std::string> read_meta(Database& db, std::string_view key) {
  // The store's error becomes its sentence, and a missing row is a success holding nullopt.
  auto value = get_meta(db, key);
  if (!value) return fail(value.error().message());
  return std::move(value).value();
}

// What a body that releases the lock reads first and checks again under its second
// hold (the account-changed guard).
struct AccountSnapshot {
  MetaValue email;
  MetaValue unlock_methods;
  MetaValue wrapped_vault_key;
  // Member-wise equality covers absence too, so a row that appeared or vanished counts as a
  // change.
  bool operator==(const AccountSnapshot&) const = default;
};

Result<AccountSnapshot, std::string> read_snapshot(Database& db) {
  AccountSnapshot s;
  // The three rows are read in turn through pointers into s, and the first failing read ends the
  // whole snapshot.
  for (auto [key, slot] : {std::pair{std::string_view("email"), &s.email},
                           std::pair{kUnlockMethodsKey, &s.unlock_methods},
                           std::pair{std::string_view("wrapped_vault_key"), &s.wrapped_vault_key}}) {
    auto value = read_meta(db, key);
    if (!value) return fail(std::move(value).error());
    *slot = std::move(value).value();
  }
  return s;
}

Result<std::vector<WireUnlockMethod>, std::string> fetch_unlock_methods(AppStateInner& inner, const Key32& vault_key) {
  // Goes through call_with_refresh_using with the vault key the caller passes, not one read from
  // inner.keys.
  return call_with_refresh_using(inner, vault_key, [](ApiClient& api) { return api.list_unlock_methods(); });
}

Status<std::string> save_unlock_methods(Database& db, const std::vector<WireUnlockMethod>& methods) {
  // The whole list is replaced as one JSON text, with nothing merged.
  if (auto s = set_meta_text(db, kUnlockMethodsKey, unlock_methods_json(methods)); !s) {
    return fail(s.error().message());
  }
  return {};
}

// Fetches the server's list and stores it as the local copy.
Result<std::vector<WireUnlockMethod>, std::string> refresh_local_copy(AppStateInner& inner, const Key32& vault_key) {
  // The stored copy is written only after a successful fetch. A failed fetch leaves the earlier
  // copy in place.
  auto methods = fetch_unlock_methods(inner, vault_key);
  if (!methods) return fail(std::move(methods).error());
  if (auto s = save_unlock_methods(*inner.db, *methods); !s) return fail(std::move(s).error());
  return methods;
}

// The three checks of listing and removal, in order; answers a copy of the vault key.
Result<Key32, std::string> check_unlocked_session(AppStateInner& inner) {
  // The order decides which sentence shows: storage, then unlock, then session.
  if (!inner.db) return fail(no_storage_error());
  if (!inner.keys) return fail(unlock_first_error());
  if (!inner.session) return fail(no_session_error());
  return inner.keys->vault_key.clone();
}

bool is_security_key(const WireUnlockMethod& m) {
  return m.transports.find(kSecurityKeyTransport) != std::string::npos;
}

// The first stored method whose id decodes to exactly the asserted one.
const WireUnlockMethod* match_enrolled_credential(const std::vector<WireUnlockMethod>& enrolled,
                                                  const Bytes& asserted) {
  // Stored ids are base64. Each is decoded and compared byte for byte with the asserted id, and an
  // id that fails to decode is passed over.
  for (const WireUnlockMethod& m : enrolled) {
    auto id = base64_decode(m.credentialId);
    if (id && *id == asserted) return &m;
  }
  return nullptr;
}

}  // namespace

std::string write_unlock_method_summaries(const std::vector<UnlockMethodSummary>& rows) {
  // Rows keep their input order, and each object has its keys in the order id, name, kind,
  // transports.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const UnlockMethodSummary& r : rows) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    o["id"] = r.id;
    o["name"] = r.name;
    o["kind"] = r.kind;
    o["transports"] = r.transports;
    list.push_back(std::move(o));
  }
  return to_compact_json(list);
}

Status<std::string> enroll_security_key(const AppState& state, const SecurityKeyDevices& devices,
                                        std::string_view name) {
  Key32 vault_key;
  std::optional<AccountSnapshot> before;
  {
    auto guard = lock_state(state);
    // Enrolment needs an unlocked vault, because the vault key is what gets wrapped for the new
    // credential.
    if (!guard->keys) return fail(unlock_first_error());
    vault_key = guard->keys->vault_key.clone();
    // Without storage no snapshot is taken. before stays empty, which the second hold treats as a
    // changed account if storage exists by then.
    if (guard->db) {
      auto snapshot = read_snapshot(*guard->db);
      if (!snapshot) return fail(std::move(snapshot).error());
      before = std::move(snapshot).value();
    }
  }

  // The touch, the derivation and the sealing run with the lock released.
  Bytes credential_id;
  Key32 output;
  {
    auto key = open_security_key(devices);
    if (!key) return fail(std::move(key).error());
    // A new credential is made on the authenticator and then asserted once with hmac-secret to get
    // this credential's output.
    auto made = make_security_key_credential(*key);
    if (!made) return fail(std::move(made).error());
    credential_id = std::move(made).value();
    auto asserted = hmac_secret_assertion(*key, {credential_id});
    if (!asserted) return fail(std::move(asserted).error());
    // Only the assertion's output leaves the block; the authenticator handle ends with it.
    output = std::move(asserted->output);
  }  // the authenticator is closed here
  // The wrap key comes from the hmac-secret output, and the raw output is wiped straight after,
  // whether the derivation succeeded or not.
  auto wrap_key = derive_webauthn_wrap_key(output);
  output.wipe();
  if (!wrap_key) return fail(wrap_key.error().message());
  auto wrapped = seal_vault_key(*wrap_key, vault_key);
  wrap_key->wipe();
  if (!wrapped) return fail(wrapped.error().message());

  // A name of only white space becomes "Security key". Any other name is kept as given, so " Blue
  // " keeps its spaces.
  const std::string method_name =
      trim_white_space_view(name).empty() ? std::string("Security key") : std::string(name);

  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  if (!inner.db) return fail(no_storage_error());
  if (!inner.session) return fail(no_session_error());
  auto now = read_snapshot(*inner.db);
  if (!now) return fail(std::move(now).error());
  // A missing first snapshot, or any row changed since, stops the command before the server hears
  // of the credential.
  if (!before || *before != *now) return fail(account_changed_error());
  auto posted = call_with_refresh_using(inner, vault_key, [&](ApiClient& api) {
    // The server receives the name, the credential id, the salt the assertion used and the vault
    // key wrapped under the derived key.
    return api.add_unlock_method(method_name, credential_id, hmac_secret_salt_bytes(), *wrapped);
  });
  if (!posted) return fail(std::move(posted).error());
  // The local copy is fetched again so unlock_with_security_key can find the new credential from
  // the meta row alone.
  auto saved = refresh_local_copy(inner, vault_key);
  if (!saved) return fail(std::move(saved).error());
  return {};
}

Result<std::vector<UnlockMethodSummary>, std::string> list_unlock_methods(const AppState& state) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto vault_key = check_unlocked_session(inner);
  if (!vault_key) return fail(std::move(vault_key).error());
  // Every listing also rewrites the local copy, so the stored rows follow the server.
  auto methods = refresh_local_copy(inner, *vault_key);
  if (!methods) return fail(std::move(methods).error());
  std::vector<UnlockMethodSummary> rows;
  rows.reserve(methods->size());
  // Only id, name, type and transports reach the page; credential ids and wrapped keys stay out.
  for (const WireUnlockMethod& m : *methods) rows.push_back({m.id, m.name, m.type, m.transports});
  return rows;
}

Status<std::string> remove_unlock_method(const AppState& state, std::string_view id) {
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  auto vault_key = check_unlocked_session(inner);
  if (!vault_key) return fail(std::move(vault_key).error());
  // Removal is by server id. The local copy is then rebuilt from the server's list rather than
  // edited in place.
  auto removed = call_with_refresh_using(inner, *vault_key, [&](ApiClient& api) { return api.delete_unlock_method(id); });
  if (!removed) return fail(std::move(removed).error());
  auto saved = refresh_local_copy(inner, *vault_key);
  if (!saved) return fail(std::move(saved).error());
  return {};
}

Result<VaultStatus, std::string> unlock_with_security_key(const AppState& state, const SecurityKeyDevices& devices) {
  AccountSnapshot before;
  std::string server_url;
  std::vector<WireUnlockMethod> enrolled;
  {
    auto guard = lock_state(state);
    if (!guard->db) return fail(no_storage_error());
    Database& db = *guard->db;
    auto email = read_meta_string(db, "email");
    if (!email) return fail(std::move(email).error());
    // A stored e-mail marks that an account exists on this device; without one there is nothing to
    // unlock.
    if (!email->has_value()) return fail(std::string("no account on this device yet"));
    auto server = read_meta_string(db, "server_url");
    if (!server) return fail(std::move(server).error());
    // A missing server_url gives "", which later means no session is created.
    server_url = server->value_or("");
    auto snapshot = read_snapshot(db);
    if (!snapshot) return fail(std::move(snapshot).error());
    before = std::move(snapshot).value();
    // Without a stored unlock_methods row, enrolled stays empty and the command answers that no
    // key is enrolled.
    if (before.unlock_methods) {
      const Bytes& raw = *before.unlock_methods;
      auto methods = read_stored_unlock_methods(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
      if (!methods) return fail(std::move(methods).error());
      for (WireUnlockMethod& m : *methods) {
        // Only security-key methods are kept; other kinds in the same row are ignored here.
        if (is_security_key(m)) enrolled.push_back(std::move(m));
      }
    }
  }

  // From here to the install, the lock is released: the page goes on meanwhile.
  if (enrolled.empty()) return fail(std::string("no security key is enrolled on this device"));
  std::vector<Bytes> ids;
  ids.reserve(enrolled.size());
  // Every enrolled id is offered to the authenticator at once, and one id that fails to decode
  // stops the whole unlock.
  for (const WireUnlockMethod& m : enrolled) {
    auto id = base64_decode(m.credentialId);
    if (!id) return fail(id.error().message());
    ids.push_back(std::move(id).value());
  }
  SecurityKeyAssertion asserted;
  {
    auto key = open_security_key(devices);
    if (!key) return fail(std::move(key).error());
    // The authenticator answers for whichever offered credential it holds, with that credential's
    // id and hmac-secret output.
    auto answer = hmac_secret_assertion(*key, ids);
    if (!answer) return fail(std::move(answer).error());
    asserted = std::move(answer).value();
  }  // the authenticator is closed here
  // The answered id is matched back to its method to find which wrapped vault key to open.
  const WireUnlockMethod* method = match_enrolled_credential(enrolled, asserted.credential_id);
  if (method == nullptr) return fail(std::string("that security key is not enrolled on this device"));
  auto wrap_key = derive_webauthn_wrap_key(asserted.output);
  asserted.output.wipe();
  if (!wrap_key) return fail(wrap_key.error().message());
  auto wrapped = base64_decode(method->wrappedVaultKey);
  if (!wrapped) return fail(wrapped.error().message());
  auto vault_key = open_vault_key(*wrap_key, *wrapped);
  wrap_key->wipe();
  // A wrap key that cannot open the stored copy gives a general sentence, not the crypto error.
  if (!vault_key) return fail(std::string("could not unlock with this security key"));

  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  if (!inner.db) return fail(no_storage_error());
  auto now = read_snapshot(*inner.db);
  if (!now) return fail(std::move(now).error());
  // Any difference since the first hold, including a rewritten unlock_methods row, refuses the
  // unlock instead of installing a key opened through an older method.
  if (*now != before) return fail(account_changed_error());

  inner.keys = UnlockedKeys(std::move(vault_key).value());  // the old keys are zeroed first
  inner.pending_sso.reset();  // the stored account is open: no other sign-in waits
  // A session is created only when none exists and a server address was stored. An existing
  // session is kept as it is.
  if (!inner.session && !server_url.empty()) {
    inner.session = std::make_shared<ApiClient>(normalize_server_url(server_url));
  }
  // The wait for the touch does not count as idle time.
  inner.last_activity = state.clock().now();
  return build_vault_status(inner);
}

// The handlers that reach the hardware capture the same shared devices; listing and removal need
// none.
void register_security_key_commands(CommandTable& table, std::shared_ptr<const SecurityKeyDevices> devices) {
  must(table.install_text("security_key_present", [devices](const AppState&, TextArgs&) {
    // Answers the JSON text true or false, with no error path.
    return Reply::value(security_key_present(*devices) ? "true" : "false");
  }));
  must(table.install_text("enroll_security_key", [devices](const AppState& state, TextArgs& args) {
    if (auto s = enroll_security_key(state, *devices, args[0]); !s) return Reply::error(std::move(s).error());
    return Reply::value("null");
  }));
  must(table.install_text("list_unlock_methods", [](const AppState& state, TextArgs&) {
    auto rows = list_unlock_methods(state);
    if (!rows) return Reply::error(std::move(rows).error());
    return Reply::value(write_unlock_method_summaries(*rows));
  }));
  must(table.install_text("remove_unlock_method", [](const AppState& state, TextArgs& args) {
    if (auto s = remove_unlock_method(state, args[0]); !s) return Reply::error(std::move(s).error());
    return Reply::value("null");
  }));
  must(table.install_text("unlock_with_security_key", [devices](const AppState& state, TextArgs&) {
    auto status = unlock_with_security_key(state, *devices);
    if (!status) return Reply::error(std::move(status).error());
    return vault_status_reply(*status);
  }));
}

}  // namespace tarnwell::app
