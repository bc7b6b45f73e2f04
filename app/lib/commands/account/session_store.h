// Storing a password sign-in: the account rows, the sealed token pair and, for a
// login, the policies, all in one transaction (so the key parameters, the wrapped
// vault key and the tokens always belong to one account), and only then the new keys
// and session in the shared state.
//
// Rows, values stored as bytes: "email" (as typed), "server_url" and "last_server"
// (the canonical server text), "kdf" (StoredKdf JSON), "wrapped_vault_key" (raw
// bytes), "tokens" (stored_tokens.h), and "policies" when given.
//
// The caller holds the state lock. Errors are the sentences the page shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/records/policies.h"
#include "app/lib/session/key_steps.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell::app {

// What a sign-in stores. The tokens are wiped when the record is dropped.
struct SessionRecord final {
  std::string email;
  std::string server;  // canonical server text
  std::vector<std::uint8_t> salt;
  KdfParams numbers;
  std::vector<std::uint8_t> wrapped_vault_key;
  std::string access_token;
  std::string refresh_token;

  SessionRecord() = default;
  SessionRecord(SessionRecord&&) = default;
  SessionRecord& operator=(SessionRecord&&) = delete;
  SessionRecord(const SessionRecord&) = delete;
  SessionRecord& operator=(const SessionRecord&) = delete;
  ~SessionRecord() {
    wipe_string(access_token);
    wipe_string(refresh_token);
  }
};

struct SaveOptions {
  bool wipe_first = false;                 // another account's local data goes first
  std::optional<Policies> policies;        // also stored when present
};

// The open database, or "vault storage is not initialized".
[[nodiscard]] Result<Database*, std::string> require_db(AppStateInner& inner);

// How a stored "email" is compared with the address of a new sign-in: a password
// login byte for byte; a recovery or single sign-on with the address the server
// answered, the ASCII letters A-Z and a-z equal in either case (other bytes and the
// length must agree).
enum class EmailMatch { Exact, IgnoreAsciiCase };

[[nodiscard]] bool same_email(std::string_view a, std::string_view b, EmailMatch match);

// True when a stored "email" exists and differs from `email` under `match`. A read
// failure counts as no stored address.
[[nodiscard]] bool stored_email_differs(Database& db, std::string_view email, EmailMatch match = EmailMatch::Exact);

// Writes the rows (after the wipe, when asked) in one transaction; once that has
// committed, the previous keys are zeroed and replaced by `vault_key` without a sharing
// key, `client` becomes the session and any waiting single sign-on ends, so the keys of
// a wiped account never outlive its data. A committed sign-in succeeds: the log
// checkpoint that follows a wipe is best effort (a failed one is retried when the
// database is next opened). On failure nothing is written (a wipe included) and the
// state is kept.
[[nodiscard]] Status<std::string> save_session(AppStateInner& inner, std::shared_ptr<ApiClient> client,
                                               const SessionRecord& record, Key32 vault_key,
                                               const SaveOptions& options);

// The account leaves the device: every item, shared folder and meta row but
// "last_server" is deleted in one transaction. Once that has committed, the keys are
// zeroed and dropped and the session and any waiting single sign-on forgotten, whatever
// follows; then the log is checkpointed so the deleted rows' old pages leave it, as best
// effort (a failed checkpoint is retried when the database is next opened). A failed
// delete deletes nothing, keeps the state and answers "database error: {}".
[[nodiscard]] Status<std::string> forget_account(AppStateInner& inner, Database& db);

}  // namespace tarnwell::app
