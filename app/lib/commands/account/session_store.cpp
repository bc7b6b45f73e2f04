/*
 * Saves a password sign-in to the device and removes an account from it. save_session writes every
 * account row and the sealed token pair inside one transaction, and only after the commit does it
 * swap the in-memory keys, the session and any waiting single sign-on. forget_account deletes the
 * local data the same way before it clears memory. After a wipe, both checkpoint the log as best
 * effort. The email helpers decide, before saving, whether another account's local data must be
 * wiped first.
 */
#include "app/lib/commands/account/session_store.h"

#include <algorithm>

#include "app/lib/commands/account/stored_kdf.h"
#include "app/lib/session/account_keys.h"
#include "app/lib/session/stored_tokens.h"
#include "core/codec/base64.h"
#include "core/vault/store.h"

namespace tarnwell::app {

Result<Database*, std::string> require_db(AppStateInner& inner) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  return &*inner.db;
}

bool same_email(std::string_view a, std::string_view b, EmailMatch match) {
  const auto fold = [match](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Adding 32 maps 'A'..'Z' to 'a'..'z'; for example 'M' (77) becomes 'm' (109). Every other
    // byte, non-ASCII ones included, compares unchanged, and the four-iterator std::equal also
    // demands equal lengths.
    if (match == EmailMatch::IgnoreAsciiCase && byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    return byte;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) == fold(y); });
}

bool stored_email_differs(Database& db, std::string_view email, EmailMatch match) {
  auto stored = get_meta(db, "email");
  // A missing row and a failed read both answer false, so in either case the caller keeps the
  // local data and wipes nothing.
  if (!stored || !stored->has_value()) return false;
  const std::vector<std::uint8_t>& bytes = **stored;
  return !same_email(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), email, match);
}

Status<std::string> save_session(AppStateInner& inner, std::shared_ptr<ApiClient> client, const SessionRecord& record,
                                 Key32 vault_key, const SaveOptions& options) {
  auto db = require_db(inner);
  if (!db) return fail(std::move(db).error());
  Database& conn = **db;

  StoredKdf kdf;
  kdf.salt = base64_encode(record.salt);
  kdf.memoryKiB = record.numbers.memory_kib;
  kdf.iterations = record.numbers.iterations;
  kdf.parallelism = record.numbers.parallelism;

  // Everything from the optional wipe to the policies is written inside this transaction. An early
  // return drops tx without committing, so none of those writes stays.
  auto tx = Transaction::begin(conn);
  if (!tx) return fail(tx.error().message());
  auto write = [&conn](std::string_view key, std::string_view text) -> Status<std::string> {
    if (auto s = set_meta_text(conn, key, text); !s) return fail(s.error().message());
    return {};
  };
  if (options.wipe_first) {
    if (auto s = wipe_local_data(conn); !s) return fail(s.error().message());
  }
  if (auto s = write("email", record.email); !s) return s;
  if (auto s = write("server_url", record.server); !s) return s;
  if (auto s = write("last_server", record.server); !s) return s;
  if (auto s = write("kdf", write_stored_kdf(kdf)); !s) return s;
  if (auto s = set_meta(conn, "wrapped_vault_key", record.wrapped_vault_key); !s) return fail(s.error().message());
  // The tokens are stored under the new vault key, and load_tokens needs that same key again to
  // read them back.
  if (auto s = store_tokens(conn, vault_key, record.access_token, record.refresh_token); !s) return s;
  if (options.policies) {
    if (auto s = store_policies(conn, *options.policies); !s) return s;
  }
  if (auto s = tx->commit(); !s) return fail(s.error().message());

  // The new account is stored: it is the one held, whatever follows.
  inner.pending_sso.reset();
  inner.keys = UnlockedKeys(std::move(vault_key));
  inner.session = std::move(client);
  if (options.wipe_first) {
    // The other account's rows are gone only now; their old pages leave the log.
    static_cast<void>(checkpoint_log(conn));  // best effort: retried at the next open
  }
  return {};
}

Status<std::string> forget_account(AppStateInner& inner, Database& db) {
  {
    auto tx = Transaction::begin(db);
    if (!tx) return fail(tx.error().message());
    if (auto s = wipe_local_data(db); !s) return fail(s.error().message());
    if (auto s = tx->commit(); !s) return fail(s.error().message());
  }
  inner.forget_account_in_memory();
  static_cast<void>(checkpoint_log(db));  // best effort: retried at the next open
  return {};
}

}  // namespace tarnwell::app
