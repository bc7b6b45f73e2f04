/*
 * Checks the vault status answer byte for byte. Each case arranges the shared app state: no
 * database, an empty schema, a stored account, unlock keys, a wipe, or wrongly typed rows.
 * build_vault_status then reads that state and write_vault_status turns it into JSON text, which
 * is compared whole. The fixtures build an in-memory SQLite store with the meta, items and
 * shared_folders tables and fill it through the app's own meta and item helpers, so the status
 * code reads rows written by the real writers. A last test checks read_meta_string alone: a
 * wrongly typed value is a store error, while a missing key is an empty answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"

namespace tarnwell::app {
namespace {

// Policy values expected whenever no policies row is stored; they are spliced between the fixed
// fields and recoveryEscrowed in the expected answers.
const std::string kDefaults =
    R"("policies":{"minMasterPasswordLength":10,"generatorMinLength":8,"maxAutoLockMinutes":0,"sharedFolderCreation":"admins"})";

// gtest's ASSERT_* macros only work in void functions, so this value-returning helper uses
// EXPECT_*; a failed open or schema creation still marks the test as failed.
Database schema_db() {
  auto db = Database::open(":memory:");
  EXPECT_TRUE(db.ok());
  EXPECT_TRUE(db->exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL);"
                       "CREATE TABLE items (id TEXT PRIMARY KEY, blob BLOB NOT NULL, version INTEGER NOT NULL DEFAULT 0,"
                       " dirty INTEGER NOT NULL DEFAULT 1, deleted INTEGER NOT NULL DEFAULT 0,"
                       " updated_at TEXT NOT NULL DEFAULT 'x', created_at TEXT NOT NULL DEFAULT 'x', folder_id TEXT);"
                       "CREATE TABLE shared_folders (id TEXT PRIMARY KEY, name TEXT NOT NULL, role TEXT NOT NULL,"
                       " wrapped_key BLOB NOT NULL, last_seq INTEGER NOT NULL DEFAULT 0);")
                  .ok());
  return std::move(db).value();
}

// Sets every byte of the key to b, so keys made from different values differ in every byte.
Key32 key_of(std::uint8_t b) {
  Key32 k;
  for (std::size_t i = 0; i < k.size(); ++i) k.data()[i] = b;
  return k;
}

// Stores a full account: the meta rows the status reads, a policies JSON that differs from
// kDefaults in every field, and two items, of which 'b' (in folder 'shared') is tombstoned. The
// unlocked case expects pending 2, so a tombstoned item still counts as pending.
void with_account(AppStateInner& s) {
  s.db = schema_db();
  ASSERT_TRUE(set_meta_text(*s.db, "email", "ann@example.org").ok());
  ASSERT_TRUE(set_meta_text(*s.db, "server_url", "https://vault.example.org").ok());
  // last_server is not shown while server_url exists; it only appears as serverUrl after the wipe
  // case removes the account rows.
  ASSERT_TRUE(set_meta_text(*s.db, "last_server", "https://old.example.org").ok());
  ASSERT_TRUE(set_meta_text(*s.db, "is_admin", "1").ok());
  ASSERT_TRUE(set_meta_text(*s.db, "recovery_escrowed_to", "admin-7").ok());
  ASSERT_TRUE(set_meta_text(*s.db, "policies",
                            R"({"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"managers"})")
                  .ok());
  const std::uint8_t blob[] = {1};
  ASSERT_TRUE(upsert_local_item(*s.db, "a", blob, std::nullopt).ok());
  ASSERT_TRUE(upsert_local_item(*s.db, "b", blob, std::string("shared")).ok());
  ASSERT_TRUE(tombstone_item(*s.db, "b").ok());
}

// The account cases that set s.auto_lock_minutes to 30 expect 30 here; cases that leave it alone
// expect the default 5.
const std::string kAccountTail =
    R"("email":"ann@example.org","serverUrl":"https://vault.example.org","autoLockMinutes":30,)";
const std::string kAccountPolicies =
    R"("policies":{"minMasterPasswordLength":12,"generatorMinLength":6,"maxAutoLockMinutes":30,"sharedFolderCreation":"managers"})";

TEST(VaultStatus, ByteExactAnswers) {
  struct Case {
    const char* name;
    std::function<void(AppStateInner&)> arrange;
    std::string want;
  };
  const Case cases[] = {
      {"no database", [](AppStateInner&) {},
       R"({"state":"no_account","email":null,"serverUrl":null,"autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
           kDefaults + R"(,"recoveryEscrowed":false})"},
      {"fresh database", [](AppStateInner& s) { s.db = schema_db(); },
       R"({"state":"no_account","email":null,"serverUrl":null,"autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
           kDefaults + R"(,"recoveryEscrowed":false})"},
      {"locked: pending not counted",
       [](AppStateInner& s) {
         with_account(s);
         // Still locked because no keys are set: the answer reports pending 0 even though both
         // stored items are dirty.
         s.auto_lock_minutes = 30;
       },
       R"({"state":"locked",)" + kAccountTail + R"("pending":0,"hasKeypair":false,"isAdmin":true,)" + kAccountPolicies +
           R"(,"recoveryEscrowed":true})"},
      {"unlocked with the sharing key",
       [](AppStateInner& s) {
         with_account(s);
         s.auto_lock_minutes = 30;
         // Emplacing two keys gives hasKeypair true; the one-key case below is unlocked but
         // reports hasKeypair false.
         s.keys.emplace(key_of(1), key_of(2));
       },
       R"({"state":"unlocked",)" + kAccountTail + R"("pending":2,"hasKeypair":true,"isAdmin":true,)" + kAccountPolicies +
           R"(,"recoveryEscrowed":true})"},
      {"unlocked before the sharing key; odd meta values",
       [](AppStateInner& s) {
         s.db = schema_db();
         // The \xff byte is not valid UTF-8; the answer carries a three-byte replacement sequence
         // in its place instead of failing.
         ASSERT_TRUE(set_meta_text(*s.db, "email", "bad\xff@x").ok());
         // Only the exact text "1" counts as admin, so "01" reads as false.
         ASSERT_TRUE(set_meta_text(*s.db, "is_admin", "01").ok());
         // An empty escrow value reads as not escrowed.
         ASSERT_TRUE(set_meta_text(*s.db, "recovery_escrowed_to", "").ok());
         s.keys.emplace(key_of(1));
       },
       R"({"state":"unlocked","email":"bad)" "\xef\xbf\xbd" R"(@x","serverUrl":null,"autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
           kDefaults + R"(,"recoveryEscrowed":false})"},
      {"after a wipe only the last server is left",
       [](AppStateInner& s) {
         with_account(s);
         // The wipe removes the account rows but keeps last_server, which then fills serverUrl
         // while the state goes back to no_account.
         ASSERT_TRUE(wipe_local_data(*s.db).ok());
       },
       R"({"state":"no_account","email":null,"serverUrl":"https://old.example.org","autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
           kDefaults + R"(,"recoveryEscrowed":false})"},
      {"unreadable rows count as absent",
       [](AppStateInner& s) {
         s.db = schema_db();
         // Raw SQL stores these values as TEXT in the BLOB column. read_meta_string rejects that
         // type, and the status treats both rows as absent, so neither email nor isAdmin appears.
         ASSERT_TRUE(s.db->exec("INSERT INTO meta VALUES ('email', 'text-typed'), ('is_admin', '1')").ok());
       },
       R"({"state":"no_account","email":null,"serverUrl":null,"autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
           kDefaults + R"(,"recoveryEscrowed":false})"},
  };
  // Each case gets a fresh AppState, so no arrangement leaks into the next case; the guard holds
  // the state lock across arrange, build and write.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AppState state = AppState::create();
    auto guard = lock_state(state);
    c.arrange(*guard);
    EXPECT_EQ(write_vault_status(build_vault_status(*guard)), c.want);
  }
}

TEST(VaultStatus, ReadMetaStringReportsStoreErrors) {
  Database db = schema_db();
  ASSERT_TRUE(db.exec("INSERT INTO meta VALUES ('email', 'text-typed')").ok());
  auto r = read_meta_string(db, "email");
  ASSERT_FALSE(r.ok());
  // The store's column-type message comes through unchanged behind the "database error: " prefix.
  EXPECT_EQ(r.error(), "database error: Invalid column type Text at index: 0, name: value");
  // A key with no row is ok with an empty optional, unlike the wrongly typed row above, which is
  // an error.
  auto none = read_meta_string(db, "server_url");
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());
}

}  // namespace
}  // namespace tarnwell::app
