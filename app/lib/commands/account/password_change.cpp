/*
 * Changes the master password in three phases, so the slow Argon2id work runs without the state
 * lock. First, under the lock, it copies the vault key and reads the stored key parameters,
 * wrapped vault key and e-mail into a StoredPassword. Then, without the lock, it proves the
 * current password by opening the stored wrapped key and wraps the vault key again under keys from
 * the new password. Finally, under the lock again, it rereads the same rows and compares them with
 * phase 1's. It then checks the policy length, tells the server and stores the new parameters,
 * wrapped key and tokens together.
 */
#include "app/lib/commands/account/password_change.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/lib/commands/account/session_store.h"
#include "app/lib/commands/account/stored_kdf.h"
#include "app/lib/commands/account/unlock.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/session/stored_tokens.h"
#include "core/api/client.h"
#include "core/api/policies.h"
#include "core/codec/base64.h"
#include "core/crypto/account_rules.h"
#include "core/vault/store.h"

namespace tarnwell::app {

namespace {

using ByteVec = std::vector<std::uint8_t>;

// Shared by the local check in phase 2 and the server's 401 in phase 3, so the page sees one
// sentence for a wrong current password.
std::string incorrect_current_error() { return "current master password is incorrect"; }

// What phase 1 read under the lock.
struct StoredPassword {
  StoredKdf kdf;
  ByteVec salt;
  // The stored wrapped vault key. Phase 2 opens it to prove the current password, and phase 3
  // compares the row against it.
  ByteVec wrapped_vault_key;
  // May be absent: an account with no stored e-mail can still change its password, and phase 3
  // then compares nullopt with nullopt.
  std::optional<ByteVec> email;
};

// A meta row as bytes (nullopt when absent), or the store's sentence.
Result<std::optional<ByteVec>, std::string> read_row(Database& db, std::string_view key) {
  // Two outcomes are kept apart: a store failure becomes its message, while a missing row is a
  // success holding nullopt for the caller to judge.
  auto stored = get_meta(db, key);
  if (!stored) return fail(stored.error().message());
  return std::move(stored).value();
}

Result<StoredPassword, std::string> read_stored_password(Database& db) {
  StoredPassword out;
  auto kdf = read_row(db, "kdf");
  if (!kdf) return fail(std::move(kdf).error());
  // kdf and wrapped_vault_key are required, but email may be missing.
  if (!kdf->has_value()) return fail(std::string("missing key parameters"));
  const ByteVec& kdf_bytes = **kdf;
  auto parsed =
      read_stored_kdf(std::string_view(reinterpret_cast<const char*>(kdf_bytes.data()), kdf_bytes.size()));
  if (!parsed) return fail(std::move(parsed).error());
  out.kdf = std::move(parsed).value();

  auto wrapped = read_row(db, "wrapped_vault_key");
  if (!wrapped) return fail(std::move(wrapped).error());
  if (!wrapped->has_value()) return fail(std::string("missing vault key"));
  out.wrapped_vault_key = std::move(**wrapped);

  auto email = read_row(db, "email");
  if (!email) return fail(std::move(email).error());
  out.email = std::move(email).value();

  // The salt lives inside the kdf text as base64 and is decoded last, after all three rows are
  // read.
  auto salt = base64_decode(out.kdf.salt);
  if (!salt) return fail(salt.error().message());
  out.salt = std::move(salt).value();
  return out;
}

// The organisation's policies for the length check: GET "/me" with the session's
// token, no refresh; the defaults when the call fails.
Policies current_policies(ApiClient& session) {
  auto me = session.get_me();
  // Both outcomes become one Result, so policies_or_default can choose. A failed GET gives the
  // defaults instead of failing the change.
  Result<Policies, ApiError> outcome = me ? Result<Policies, ApiError>(policies_from_me(*me))
                                          : Result<Policies, ApiError>(fail(std::move(me).error()));
  return policies_or_default(outcome);
}

// "kdf", "wrapped_vault_key" and "tokens" together, or none of them.
Status<std::string> store_new_password(Database& db, const StoredKdf& kdf, const ByteVec& wrapped,
                                       const Key32& vault_key, const StoredTokens& tokens) {
  auto tx = Transaction::begin(db);
  if (!tx) return fail(tx.error().message());
  if (auto s = set_meta_text(db, "kdf", write_stored_kdf(kdf)); !s) return fail(s.error().message());
  if (auto s = set_meta(db, "wrapped_vault_key", wrapped); !s) return fail(s.error().message());
  // store_tokens already answers a sentence, so its error passes on unchanged, while the other
  // failures become their messages.
  if (auto s = store_tokens(db, vault_key, tokens.access, tokens.refresh); !s) return s;
  if (auto s = tx->commit(); !s) return fail(s.error().message());
  return {};
}

}  // namespace

Result<VaultStatus, std::string> change_master_password(const AppState& state,
                                                        std::string_view current_password,
                                                        std::string_view new_password) {
  // Phase 1: what the change needs from the state, under a short hold.
  std::optional<Key32> vault_key;
  StoredPassword stored;
  {
    auto guard = lock_state(state);
    AppStateInner& inner = *guard;
    if (!inner.keys) return fail(std::string("unlock your vault first"));
    // A clone, so phase 2 keeps its own vault key even if the state's keys are replaced or zeroed
    // while the lock is released.
    vault_key = inner.keys->vault_key.clone();
    auto db = require_db(inner);
    if (!db) return fail(std::move(db).error());
    auto read = read_stored_password(**db);
    if (!read) return fail(std::move(read).error());
    stored = std::move(read).value();
  }

  // Phase 2: both derivations with the lock released.
  const KdfParams stored_numbers{stored.kdf.memoryKiB, stored.kdf.iterations, stored.kdf.parallelism};
  // Argon2id with the stored salt and numbers reproduces the keys that wrapped the stored vault
  // key only when the current password is right.
  auto current_keys =
      derive_password_keys(current_password, stored.salt, stored_numbers, ParamSource::Device);
  if (!current_keys) return fail(current_keys.error().message());
  // Opening the wrapped key is the local proof of the password. The opened key is not kept; the
  // phase-1 copy is what gets wrapped again.
  if (!open_vault_key(current_keys->enc_key, stored.wrapped_vault_key))
    return fail(incorrect_current_error());
  // This runs after the proof, so a wrong current password is reported as wrong even when both
  // inputs are equal.
  if (new_password == current_password) return fail(std::string("that is already your master password"));

  // A fresh salt with the current default numbers gives the new password a derivation unrelated to
  // the old one.
  const ByteVec new_salt = new_account_salt();
  auto new_keys = derive_password_keys(new_password, new_salt, kNewKdfParams, ParamSource::Device);
  if (!new_keys) return fail(new_keys.error().message());
  auto new_wrapped = seal_vault_key(new_keys->enc_key, *vault_key);
  if (!new_wrapped) return fail(new_wrapped.error().message());

  // Phase 3: the server call and the writes under one hold.
  auto guard = lock_state(state);
  AppStateInner& inner = *guard;
  if (!inner.session) return fail(std::string("not connected to a server"));
  ApiClient& session = *inner.session;
  auto db = require_db(inner);
  if (!db) return fail(std::move(db).error());
  Database& conn = **db;

  // The keys of phase 2 belong to the account read in phase 1; never write them over
  // another one that a logout or sign-in stored meanwhile.
  auto now_wrapped = read_row(conn, "wrapped_vault_key");
  if (!now_wrapped) return fail(std::move(now_wrapped).error());
  auto now_email = read_row(conn, "email");
  if (!now_email) return fail(std::move(now_email).error());
  // A different wrapped key or e-mail, or a row that appeared or vanished since phase 1, means a
  // different account, and nothing is sent or written.
  if (*now_wrapped != std::optional<ByteVec>(stored.wrapped_vault_key) || *now_email != stored.email) {
    return fail(account_changed_error());
  }

  // The stored tokens are opened with the vault key. When present, their access token goes onto
  // the session for the calls below. With none stored, the session keeps the token it had.
  auto tokens = load_tokens(conn, *vault_key);
  if (!tokens) return fail(std::move(tokens).error());
  if (tokens->has_value()) session.set_token((*tokens)->access);

  const Policies policies = current_policies(session);
  // The minimum length comes from the organisation's policies, so this check can only run once /me
  // has answered or the defaults were chosen.
  if (auto s = check_master_password(new_password, policies.minMasterPasswordLength); !s) {
    return fail(std::move(s).error());
  }

  const KdfObject wire{kNewKdfParams.memory_kib, kNewKdfParams.iterations, kNewKdfParams.parallelism,
                       new_salt};
  auto changed =
      session.change_password(current_keys->auth_key.span(), new_keys->auth_key.span(), wire, *new_wrapped);
  if (!changed) {
    // A 401 means the server refused the current auth key. It gets the same sentence as the local
    // check, with no token refresh or retry.
    if (changed.error().kind == ApiError::Kind::Unauthorized) return fail(incorrect_current_error());
    return fail(changed.error().message());
  }
  const StoredTokens issued(changed->accessToken, changed->refreshToken);
  // The tokens are copied into StoredTokens first; then the reply's strings are wiped so no plain
  // token stays in them.
  wipe_string(changed->accessToken);
  wipe_string(changed->refreshToken);

  StoredKdf new_kdf;
  // The stored form holds the salt as base64 and the same numbers sent to the server, so the next
  // unlock derives exactly these keys.
  new_kdf.salt = base64_encode(new_salt);
  new_kdf.memoryKiB = kNewKdfParams.memory_kib;
  new_kdf.iterations = kNewKdfParams.iterations;
  new_kdf.parallelism = kNewKdfParams.parallelism;
  if (auto s = store_new_password(conn, new_kdf, *new_wrapped, *vault_key, issued); !s)
    return fail(std::move(s).error());
  // inner.keys is not touched, because only the wrapping of the vault key changed. The status is
  // built from the state as it stands.
  return build_vault_status(inner);
}

}  // namespace tarnwell::app
