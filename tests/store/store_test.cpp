/*
 * Exercises the vault store against a fresh in-memory SQLite database built by SetUp with the
 * current schema: a meta table of blob values, an items table with version, dirty, deleted,
 * timestamps and folder columns, and shared folders with a cursor. The tests write through the
 * store functions, and sometimes by raw SQL, then read back both through the store and through
 * `scalar_text`, which checks what SQLite actually holds. They cover meta storage, refusal of
 * wrongly typed rows, the item lifecycle and its vault isolation, listing and counts,
 * shared-folder order and cursor, wiping and transactions.
 */
#include "core/vault/store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwell {
namespace {

// Copies the characters of `s` as bytes; an empty string gives an empty vector.
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// An in-memory database with the current schema (as a fresh install creates it).
class StoreTest : public ::testing::Test {
 protected:
  // An in-memory database belongs to its own connection, so nothing carries over from one test to
  // the next.
  void SetUp() override {
    auto opened = Database::open(":memory:");
    ASSERT_TRUE(opened.ok()) << opened.error().message();
    db_.emplace(std::move(opened).value());
    // `dirty` defaults to 1 and both timestamps default to the current UTC time with milliseconds,
    // so a row inserted by hand counts as a pending edit.
    ASSERT_TRUE(db().exec(
                        "CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL);"
                        "CREATE TABLE items (id TEXT PRIMARY KEY, blob BLOB NOT NULL,"
                        " version INTEGER NOT NULL DEFAULT 0, dirty INTEGER NOT NULL DEFAULT 1,"
                        " deleted INTEGER NOT NULL DEFAULT 0,"
                        " updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),"
                        " created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),"
                        " folder_id TEXT);"
                        "CREATE TABLE shared_folders (id TEXT PRIMARY KEY, name TEXT NOT NULL, role TEXT NOT NULL,"
                        " wrapped_key BLOB NOT NULL, last_seq INTEGER NOT NULL DEFAULT 0);")
                    .ok());
  }
  Database& db() { return *db_; }

  // Answers the first column of the first row as text; any failure records a test failure and
  // answers "". Queries CAST numbers to TEXT so they read here.
  std::string scalar_text(const std::string& sql) {
    auto st = Statement::prepare(db(), sql);
    EXPECT_TRUE(st.ok());
    auto row = st->step();
    EXPECT_TRUE(row.ok() && *row);
    auto v = st->column_text(0);
    EXPECT_TRUE(v.ok()) << v.error().message();
    return v.ok() ? *v : std::string();
  }

  // A missing id or a failed read records the failure and answers a default StoredItem, so the
  // test can go on to its next checks.
  StoredItem row(const std::string& id) {
    auto r = get_item_row(db(), id);
    EXPECT_TRUE(r.ok()) << r.error().message();
    EXPECT_TRUE(r.ok() && r->has_value()) << id;
    return r.ok() && r->has_value() ? std::move(**r) : StoredItem{};
  }

  // Empty until SetUp fills it.
  std::optional<Database> db_;
};

// Even empty text is stored as a blob. A second write replaces the value and leaves one row. A
// missing key and a deleted key both read as success with no value.
TEST_F(StoreTest, MetaIsStoredAsBlobAndReadOnlyAsBlob) {
  ASSERT_TRUE(set_meta_text(db(), "email", "a@b.c").ok());
  ASSERT_TRUE(set_meta_text(db(), "empty", "").ok());
  EXPECT_EQ(scalar_text("SELECT typeof(value) FROM meta WHERE key='email'"), "blob");
  EXPECT_EQ(scalar_text("SELECT typeof(value) FROM meta WHERE key='empty'"), "blob");

  ASSERT_TRUE(set_meta_text(db(), "email", "second@b.c").ok());
  auto v = get_meta(db(), "email");
  ASSERT_TRUE(v.ok() && v->has_value());
  EXPECT_EQ(**v, bytes("second@b.c"));
  EXPECT_EQ(scalar_text("SELECT CAST(count(*) AS TEXT) FROM meta WHERE key='email'"), "1");

  auto missing = get_meta(db(), "never");
  ASSERT_TRUE(missing.ok());
  EXPECT_FALSE(missing->has_value());

  ASSERT_TRUE(delete_meta(db(), "email").ok());
  auto gone = get_meta(db(), "email");
  ASSERT_TRUE(gone.ok());
  EXPECT_FALSE(gone->has_value());
}

// Rows written by hand with the wrong storage class: the read fails as a database
// error that names the column.
TEST_F(StoreTest, ReadsRefuseEveryOtherStorageClass) {
  // `insert` bypasses the store to write a value of the wrong storage class; `column` is the name
  // the error message must carry.
  struct Case {
    const char* name;
    const char* insert;
    const char* column;
  };
  const Case cases[] = {
      {"meta text", "INSERT INTO meta VALUES ('email', 'a@b.c')", "value"},
      {"meta integer", "INSERT INTO meta VALUES ('email', 5)", "value"},
      {"blob as text", "INSERT INTO items (id, blob) VALUES ('x', 'text')", "blob"},
      {"version as text", "INSERT INTO items (id, blob, version) VALUES ('x', x'00', 'seven')", "version"},
      {"dirty as real", "INSERT INTO items (id, blob, dirty) VALUES ('x', x'00', 1.5)", "dirty"},
      {"folder as blob", "INSERT INTO items (id, blob, folder_id) VALUES ('x', x'00', x'41')", "folder_id"},
      {"updated null", "INSERT INTO items (id, blob, updated_at) VALUES ('x', x'00', NULL)", "updated_at"},
      {"bad utf-8 id", "INSERT INTO items (id, blob) VALUES (CAST(x'78ff' AS TEXT), x'00')", "id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from empty tables, so only this case's row can make the read fail.
    ASSERT_TRUE(db().exec("DELETE FROM meta; DELETE FROM items;").ok());
    // "updated null" needs a column without NOT NULL: rebuild items loosely for it.
    if (std::string(c.name) == "updated null") {
      // The loose table stays for the case after this one, which only needs a bad id.
      ASSERT_TRUE(db().exec("DROP TABLE items; CREATE TABLE items (id TEXT PRIMARY KEY, blob BLOB, version INTEGER"
                            " DEFAULT 0, dirty INTEGER DEFAULT 1, deleted INTEGER DEFAULT 0, updated_at TEXT,"
                            " created_at TEXT, folder_id TEXT)")
                      .ok());
    }
    ASSERT_TRUE(db().exec(c.insert).ok());
    std::string message;
    // Meta cases are read through get_meta. Item cases are read both as a single row and through
    // the full listing, and both must fail with the same message.
    if (std::string(c.insert).find("meta") != std::string::npos) {
      auto r = get_meta(db(), "email");
      ASSERT_FALSE(r.ok());
      message = r.error().message();
    } else {
      // The id was stored as the bytes 'x' and 0xff, so the lookup must use those same bytes to
      // reach the row.
      auto one = get_item_row(db(), std::string(c.name) == "bad utf-8 id" ? "x\xff" : "x");
      ASSERT_FALSE(one.ok());
      auto all = list_live_items(db());
      ASSERT_FALSE(all.ok());
      message = one.error().message();
      EXPECT_EQ(all.error().message(), message);
    }
    // The message must begin with "database error: " and contain "name: " followed by the column.
    EXPECT_EQ(message.rfind("database error: ", 0), 0u) << message;
    EXPECT_NE(message.find(std::string("name: ") + c.column), std::string::npos) << message;
  }
}

TEST_F(StoreTest, ItemRowLifecycle) {
  const auto blob1 = bytes("sealed-1");
  const auto blob2 = bytes("sealed-2");

  // A server row at version 7, then a local edit: version and created_at stay.
  ASSERT_TRUE(upsert_server_item(db(), "a", blob1, 7, false, std::nullopt).ok());
  // A fixed created_at lets the later checks prove that the edit and the tombstone kept it.
  ASSERT_TRUE(db().exec("UPDATE items SET created_at='2020-01-01T00:00:00.000Z' WHERE id='a'").ok());
  StoredItem clean = row("a");
  EXPECT_FALSE(clean.dirty);
  EXPECT_EQ(clean.version, 7);
  ASSERT_TRUE(upsert_local_item(db(), "a", blob2, std::string("f1")).ok());
  StoredItem edited = row("a");
  EXPECT_TRUE(edited.dirty);
  EXPECT_EQ(edited.version, 7);
  EXPECT_EQ(edited.created_at, "2020-01-01T00:00:00.000Z");
  EXPECT_EQ(edited.blob, blob2);
  EXPECT_EQ(edited.folder_id, std::optional<std::string>("f1"));

  // Tombstone: empty blob, dirty, keeps version, created_at and folder.
  ASSERT_TRUE(tombstone_item(db(), "a").ok());
  StoredItem tomb = row("a");
  EXPECT_TRUE(tomb.deleted);
  EXPECT_TRUE(tomb.dirty);
  EXPECT_TRUE(tomb.blob.empty());
  EXPECT_EQ(tomb.version, 7);
  EXPECT_EQ(tomb.created_at, "2020-01-01T00:00:00.000Z");
  EXPECT_EQ(tomb.folder_id, std::optional<std::string>("f1"));
  // The tombstone's empty blob is still of storage class blob, which the reads require.
  EXPECT_EQ(scalar_text("SELECT typeof(blob) FROM items WHERE id='a'"), "blob");
  auto live = list_live_items(db());
  ASSERT_TRUE(live.ok());
  EXPECT_TRUE(live->empty());

  // A local edit revives it.
  ASSERT_TRUE(upsert_local_item(db(), "a", blob1, std::nullopt).ok());
  StoredItem revived = row("a");
  EXPECT_FALSE(revived.deleted);
  EXPECT_EQ(revived.blob, blob1);
  EXPECT_FALSE(revived.folder_id.has_value());

  // Tombstoning an unknown id inserts nothing.
  ASSERT_TRUE(tombstone_item(db(), "nobody").ok());
  auto none = get_item_row(db(), "nobody");
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());

  // The server overwrites a pending local change; a push result marks it clean.
  ASSERT_TRUE(upsert_local_item(db(), "b", blob1, std::nullopt).ok());
  // A row that has only been written locally starts at version 0.
  EXPECT_EQ(row("b").version, 0);
  ASSERT_TRUE(upsert_server_item(db(), "b", blob2, 3, false, std::nullopt).ok());
  EXPECT_FALSE(row("b").dirty);
  EXPECT_EQ(row("b").blob, blob2);
  ASSERT_TRUE(upsert_local_item(db(), "b", blob1, std::nullopt).ok());
  // Clears dirty and sets the version to 4, keeping the blob written locally.
  ASSERT_TRUE(mark_item_pushed(db(), "b", 4).ok());
  EXPECT_FALSE(row("b").dirty);
  EXPECT_EQ(row("b").version, 4);
  EXPECT_EQ(row("b").blob, blob1);
}

// What the server sends for one vault never lands on a row of another vault.
TEST_F(StoreTest, ServerRowsOnlyReplaceRowsOfTheirOwnVault) {
  // `stored_in` is the local row's vault, `sent_for` is the vault the server row is for, and
  // `written` is the expected answer of upsert_server_item.
  struct Case {
    const char* what;
    std::optional<std::string> stored_in;  // nullopt: the personal vault
    std::optional<std::string> sent_for;
    bool written;
  };
  const std::vector<Case> cases = {
      {"personal over personal", std::nullopt, std::nullopt, true},
      {"folder over the same folder", "F", "F", true},
      {"folder over personal", std::nullopt, "F", false},
      {"personal over a folder", "F", std::nullopt, false},
      {"folder over another folder", "F", "G", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(db().exec("DELETE FROM items").ok());
    ASSERT_TRUE(upsert_local_item(db(), "x", bytes("local"), c.stored_in).ok());
    const StoredItem before = row("x");
    // The answer says whether the row was written. When it was not, the row must equal its earlier
    // state field for field.
    auto written = upsert_server_item(db(), "x", bytes("sent"), 9, false, c.sent_for);
    ASSERT_TRUE(written.ok()) << c.what;
    EXPECT_EQ(*written, c.written) << c.what;
    const StoredItem after = row("x");
    if (c.written) {
      EXPECT_EQ(after.blob, bytes("sent")) << c.what;
      EXPECT_FALSE(after.dirty) << c.what;
    } else {
      EXPECT_EQ(after, before) << c.what;
    }
  }
  // A new id is written whatever the vault.
  auto fresh = upsert_server_item(db(), "new", bytes("sent"), 1, false, std::string("G"));
  ASSERT_TRUE(fresh.ok());
  EXPECT_TRUE(*fresh);
  EXPECT_EQ(row("new").folder_id, std::optional<std::string>("G"));
}

TEST_F(StoreTest, ListingOrderCountsAndNullColumns) {
  // Inserted in the order c, a, b, d with d tombstoned; the listing must come back as a, b, c,
  // ordered by id and without the tombstone.
  ASSERT_TRUE(upsert_local_item(db(), "c", bytes("x"), std::nullopt).ok());
  ASSERT_TRUE(upsert_server_item(db(), "a", bytes("x"), 1, false, std::string("F")).ok());
  ASSERT_TRUE(upsert_local_item(db(), "b", bytes("x"), std::string("F")).ok());
  ASSERT_TRUE(upsert_local_item(db(), "d", bytes("x"), std::nullopt).ok());
  ASSERT_TRUE(tombstone_item(db(), "d").ok());

  auto live = list_live_items(db());
  ASSERT_TRUE(live.ok());
  ASSERT_EQ(live->size(), 3u);
  EXPECT_EQ((*live)[0].id, "a");
  EXPECT_EQ((*live)[1].id, "b");
  EXPECT_EQ((*live)[2].id, "c");

  // Dirty rows of every vault, tombstones included; the clean server row is not.
  auto dirty = count_dirty_items(db());
  ASSERT_TRUE(dirty.ok());
  // The three are c, b and the tombstone d; a came from the server and is clean.
  EXPECT_EQ(*dirty, 3);

  // A row from the oldest schema: created_at NULL reads as empty.
  ASSERT_TRUE(db().exec("DROP TABLE items; CREATE TABLE items (id TEXT PRIMARY KEY, blob BLOB NOT NULL,"
                        " version INTEGER NOT NULL DEFAULT 0, dirty INTEGER NOT NULL DEFAULT 1,"
                        " deleted INTEGER NOT NULL DEFAULT 0, updated_at TEXT NOT NULL DEFAULT 'now',"
                        " folder_id TEXT, created_at TEXT);"
                        "INSERT INTO items (id, blob) VALUES ('old', x'01');")
                  .ok());
  // In this table created_at has no default, so the hand-inserted row holds NULL.
  StoredItem old = row("old");
  EXPECT_EQ(old.created_at, "");
  EXPECT_FALSE(old.folder_id.has_value());

  // No row matches "F" in the rebuilt table; the call must still succeed.
  ASSERT_TRUE(delete_folder_items(db(), "F").ok());
}

TEST_F(StoreTest, SharedFoldersOrderAndCursor) {
  ASSERT_TRUE(upsert_shared_folder(db(), "1", "alpha", "read", bytes("k1")).ok());
  ASSERT_TRUE(upsert_shared_folder(db(), "2", "Zulu", "write", bytes("k2")).ok());
  ASSERT_TRUE(set_folder_cursor(db(), "1", 42).ok());
  // A change of name, role and key keeps the cursor.
  ASSERT_TRUE(upsert_shared_folder(db(), "1", "beta", "manager", bytes("k3")).ok());

  auto rows = load_shared_folders(db());
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].name, "Zulu");  // byte order: upper case first
  EXPECT_EQ((*rows)[0].last_seq, 0);
  // The re-upsert of folder 1 replaced its name, role and key but kept last_seq at 42.
  EXPECT_EQ((*rows)[1], (SharedFolderRow{"1", "beta", "manager", bytes("k3"), 42}));

  ASSERT_TRUE(delete_shared_folder_row(db(), "2").ok());
  rows = load_shared_folders(db());
  ASSERT_TRUE(rows.ok());
  EXPECT_EQ(rows->size(), 1u);
}

TEST_F(StoreTest, WipeKeepsOnlyLastServer) {
  // Every key gets the value "v"; after the wipe only last_server may remain.
  for (const char* key : {"email", "server_url", "last_server", "kdf", "tokens", "policies", "auto_lock_minutes"}) {
    ASSERT_TRUE(set_meta_text(db(), key, "v").ok());
  }
  ASSERT_TRUE(upsert_local_item(db(), "i", bytes("x"), std::nullopt).ok());
  ASSERT_TRUE(upsert_shared_folder(db(), "f", "n", "read", bytes("k")).ok());

  ASSERT_TRUE(wipe_local_data(db()).ok());
  EXPECT_EQ(scalar_text("SELECT group_concat(key) FROM meta"), "last_server");
  EXPECT_EQ(scalar_text("SELECT CAST((SELECT count(*) FROM items) + (SELECT count(*) FROM shared_folders) AS TEXT)"),
            "0");
}

TEST_F(StoreTest, TransactionCommitsOrRollsBackAsAWhole) {
  auto failed = with_transaction(db(), [&]() -> Status<StoreError> {
    if (auto s = set_meta_text(db(), "kdf", "k"); !s) return s;
    // The table "nowhere" does not exist, so the closure returns an error and the whole
    // transaction rolls back.
    return db().exec("INSERT INTO nowhere VALUES (1)");
  });
  ASSERT_FALSE(failed.ok());
  auto kdf = get_meta(db(), "kdf");
  ASSERT_TRUE(kdf.ok());
  EXPECT_FALSE(kdf->has_value()) << "the first write must have been rolled back";

  auto done = with_transaction(db(), [&]() -> Status<StoreError> {
    if (auto s = set_meta_text(db(), "kdf", "k"); !s) return s;
    return set_meta_text(db(), "wrapped_vault_key", "w");
  });
  ASSERT_TRUE(done.ok()) << done.error().message();
  // The ordered subquery makes group_concat's order predictable.
  EXPECT_EQ(scalar_text("SELECT group_concat(key) FROM (SELECT key FROM meta ORDER BY key)"), "kdf,wrapped_vault_key");

  {
    // Leaving the block without a commit must undo the delete made inside it.
    auto abandoned = Transaction::begin(db());
    ASSERT_TRUE(abandoned.ok());
    ASSERT_TRUE(delete_meta(db(), "kdf").ok());
  }  // dropped without commit
  auto still = get_meta(db(), "kdf");
  ASSERT_TRUE(still.ok());
  EXPECT_TRUE(still->has_value());
}

}  // namespace
}  // namespace tarnwell
