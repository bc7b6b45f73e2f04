/*
 * Exercises opening the local SQLite database: the permission bits set on its folders and files,
 * the schema and user_version it leaves, the bounded write-ahead log, the removal of an earlier
 * account's leftover bytes, and the migration of older fixture databases. It also covers parsing
 * and bounding the stored auto-lock minutes, and the set-up hook that stores the opened connection
 * and loaded minutes in the shared app state. It checks the data folder resolved from
 * XDG_DATA_HOME and HOME as well. Each case gets its own temporary folder, removed when its
 * TempDir goes out of scope, so cases share no files.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/lib/db/data_dir.h"
#include "app/lib/db/schema.h"
#include "app/lib/db/setup.h"
#include "app/lib/records/policies.h"
#include "app/lib/state/app_state.h"
#include "app/lib/state/vault_status.h"

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;

// Creates a uniquely named folder under the system temp directory and removes it, with all its
// contents, on destruction.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tarnwell-appcore-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so tmpl holds the created name
    // afterwards; a failure is only recorded as a test failure, not thrown.
    const char* made = ::mkdtemp(tmpl.data());
    EXPECT_NE(made, nullptr);
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Masks off the file type bits so permission values such as 0700 and 0600 compare directly.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// Returns the first column of the first row as text. A prepare failure gives an empty string, and
// a column read failure gives the error message in angle brackets so the mismatch shows up in the
// expectation.
std::string query_text(Database& db, const std::string& sql) {
  auto st = Statement::prepare(db, sql);
  EXPECT_TRUE(st.ok()) << (st.ok() ? "" : st.error().message());
  if (!st.ok()) return {};
  auto row = st->step();
  EXPECT_TRUE(row.ok() && *row) << sql;
  auto v = st->column_text(0);
  return v.ok() ? *v : std::string("<") + v.error().message() + ">";
}

// The columns of `items` and the tables present, in a stable form.
std::string schema_shape(Database& db) {
  // Lists the columns in cid order, then the table and index names sorted by name, skipping
  // SQLite's internal sqlite_ objects. coalesce turns an absent items table into an empty string,
  // which gives the " | meta" shape of a failed migration.
  return query_text(db, "SELECT coalesce(group_concat(name, ','), '') FROM (SELECT name FROM pragma_table_info('items') ORDER BY cid)") +
         " | " +
         query_text(db,
                    "SELECT coalesce(group_concat(name, ','), '') FROM (SELECT name FROM sqlite_master WHERE type IN "
                    "('table','index') AND name NOT LIKE 'sqlite_%' ORDER BY name)");
}

// Opens the file directly with no folder set-up or migration, for writing fixtures or inspecting
// results.
Database open_raw(const fs::path& file) {
  auto db = Database::open(file.string());
  EXPECT_TRUE(db.ok());
  return std::move(db).value();
}

TEST(LocalDatabase, FreshFolderGetsPrivateModesAndTheCurrentSchema) {
  TempDir tmp;
  // Two levels are missing, so both the created parent and the leaf folder are checked.
  const fs::path dir = tmp.path() / "data" / "com.kelmora.tarnwell";
  auto db = open_local_database(dir);
  ASSERT_TRUE(db.ok()) << db.error();

  EXPECT_EQ(mode_of(dir), 0700u);
  EXPECT_EQ(mode_of(tmp.path() / "data"), 0700u);
  EXPECT_EQ(mode_of(dir / "tarnwell.db"), 0600u);
  // Write something so the journal files exist, then check them too.
  ASSERT_TRUE(set_meta_text(*db, "k", "v").ok());
  // In WAL mode the write creates the -wal and -shm side files, and they must get 0600 too.
  for (const char* side : {"tarnwell.db-wal", "tarnwell.db-shm"}) {
    ASSERT_TRUE(fs::exists(dir / side)) << side;
    EXPECT_EQ(mode_of(dir / side), 0600u) << side;
  }

  // A fresh table has created_at before folder_id, while migrated tables add the two in the other
  // order.
  EXPECT_EQ(schema_shape(*db),
            "id,blob,version,dirty,deleted,updated_at,created_at,folder_id | items,items_folder_idx,meta,shared_folders");
  // 3 is the version every successful migration in the ladder below ends at.
  EXPECT_EQ(query_text(*db, "SELECT CAST(user_version AS TEXT) FROM pragma_user_version"), "3");
  EXPECT_EQ(query_text(*db, "PRAGMA journal_mode"), "wal");
}

// Once its pages are in the database file, the write-ahead log goes back to a bounded
// size instead of keeping the largest size it ever reached, old pages and all.
TEST(LocalDatabase, LogShrinksToItsBoundOnceCheckpointed) {
  TempDir tmp;
  auto db = open_local_database(tmp.path());
  ASSERT_TRUE(db.ok()) << db.error();
  const fs::path wal = tmp.path() / "tarnwell.db-wal";
  // Four times the limit makes sure the log grows past the bound before the checkpoint.
  const std::vector<std::uint8_t> big(4 * kJournalSizeLimit, 0x5a);
  ASSERT_TRUE(set_meta(*db, "big", big).ok());
  ASSERT_GT(fs::file_size(wal), big.size());
  // A passive checkpoint copies the log's pages into the database but leaves the log file at its
  // size. The next write restarts the log, and journal_size_limit truncates it then.
  ASSERT_TRUE(db->exec("PRAGMA wal_checkpoint(PASSIVE)").ok());
  ASSERT_TRUE(set_meta_text(*db, "small", "x").ok());  // the next write starts the log over
  EXPECT_LE(fs::file_size(wal), static_cast<std::uintmax_t>(kJournalSizeLimit));
}

// Reads the whole file as bytes and searches it for needle; a missing file reads as empty and so
// holds nothing.
bool file_holds(const fs::path& file, const std::string& needle) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return bytes.find(needle) != std::string::npos;
}

// What an earlier run left in the files goes the next time the database opens: rows
// deleted before deleted content was overwritten (their bytes stay in free space), and
// a log that a run killed before its checkpoint kept (with or without another account
// stored since). Another connection writing at that moment does not fail the open; the
// open after it tidies instead.
TEST(LocalDatabase, OpeningLeavesNothingOfAnEarlierAccount) {
  // A distinctive string whose bytes can be searched for in the raw database and log files.
  const std::string marker = "marker-of-an-earlier-account-5f3a9c";
  struct Case {
    const char* name;
    bool overwrite_deleted;  // secure_delete in the earlier run
    bool killed;             // the earlier run ended without its closing checkpoint
    bool account_stored;     // another account's "email" is stored after the delete
    bool writer_at_open;     // another connection holds a write transaction at the open
  };
  // The first and last cases leave freed pages in the database file, and the middle two leave a
  // log that was never checkpointed.
  const Case cases[] = {
      {"deleted before deleted content was overwritten", false, false, false, false},
      {"log of a killed run", true, true, false, false},
      {"log of a killed run, another account stored", true, true, true, false},
      {"deleted before overwriting, a writer at the first open", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const fs::path file = tmp.path() / "tarnwell.db";
    const fs::path wal = tmp.path() / "tarnwell.db-wal";
    // Creates the folder and the current schema first, so the raw connection writes into a
    // migrated database.
    ASSERT_TRUE(open_local_database(tmp.path()).ok());
    {
      Database raw = open_raw(file);
      // With secure_delete off, the bytes of deleted rows remain in free pages of the database
      // file.
      ASSERT_TRUE(raw.exec(std::string("PRAGMA secure_delete = ") + (c.overwrite_deleted ? "ON" : "OFF")).ok());
      ASSERT_TRUE(set_meta_text(raw, "email", marker).ok());
      ASSERT_TRUE(set_meta_text(raw, "last_server", "https://vault.example").ok());
      std::string blob;
      // Repeats the marker so the item blob carries it as well as the email row.
      for (int i = 0; i < 100; ++i) blob += marker;
      ASSERT_TRUE(upsert_local_item(raw, "i1", std::span(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()),
                                    std::nullopt)
                      .ok());
      // Keeps only last_server, which the later open must preserve.
      ASSERT_TRUE(raw.exec("DELETE FROM items; DELETE FROM shared_folders; DELETE FROM meta WHERE key <> 'last_server';")
                      .ok());
      if (c.account_stored) {
        ASSERT_TRUE(set_meta_text(raw, "email", "next@example.com").ok());
      }
      if (c.killed) {
        // Turns off the checkpoint on close, so the log holding the deleted content stays beside
        // the database file.
        ASSERT_EQ(sqlite3_db_config(raw.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
      }
    }
    // Checks the premise: without leftover marker bytes, the checks after the open would pass
    // trivially.
    ASSERT_TRUE(file_holds(file, marker) || file_holds(wal, marker)) << "the earlier run left nothing to tidy";

    if (c.writer_at_open) {
      Database writer = open_raw(file);
      // BEGIN IMMEDIATE takes the write lock, so this open cannot tidy the files, yet it must
      // still succeed.
      ASSERT_TRUE(writer.exec("BEGIN IMMEDIATE").ok());
      auto db = open_local_database(tmp.path());
      EXPECT_TRUE(db.ok()) << db.error();
      ASSERT_TRUE(writer.exec("ROLLBACK").ok());
      if (db.ok()) {
        // Stops this connection's closing checkpoint from tidying, so the files are tidied only by
        // the open that follows.
        ASSERT_EQ(sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
      }
    }
    // This open must leave no marker in either file while keeping the rows that survived the
    // delete.
    auto db = open_local_database(tmp.path());
    ASSERT_TRUE(db.ok()) << db.error();
    EXPECT_FALSE(file_holds(file, marker));
    EXPECT_FALSE(file_holds(wal, marker));
    EXPECT_EQ(read_meta_string(*db, "last_server").value(), std::optional<std::string>("https://vault.example"));
    EXPECT_EQ(read_meta_string(*db, "email").value(),
              c.account_stored ? std::optional<std::string>("next@example.com") : std::nullopt);
  }
}

TEST(LocalDatabase, ExistingLooseFolderIsTightened) {
  TempDir tmp;
  const fs::path dir = tmp.path() / "app";
  // umask may narrow the mode passed to mkdir, so chmod sets 0755 explicitly.
  ASSERT_EQ(::mkdir(dir.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  ASSERT_TRUE(open_local_database(dir).ok());
  EXPECT_EQ(mode_of(dir), 0700u);
}

// Fixture databases of earlier versions and what opening them leaves behind.
TEST(LocalDatabase, MigrationLadder) {
  // A version 0 schema without folder_id, created_at or shared_folders, with one row whose
  // created_at after migration is checked.
  const std::string old_items =
      "CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL);"
      "CREATE TABLE items (id TEXT PRIMARY KEY, blob BLOB NOT NULL, version INTEGER NOT NULL DEFAULT 0,"
      " dirty INTEGER NOT NULL DEFAULT 1, deleted INTEGER NOT NULL DEFAULT 0, updated_at TEXT NOT NULL);"
      "INSERT INTO items (id, blob, updated_at) VALUES ('i1', x'01', '2021-05-06T07:08:09.000Z');";
  struct Case {
    const char* name;
    std::string fixture;
    bool ok;
    std::string shape;       // schema after opening
    std::string version;     // user_version after opening
    std::string error_part;  // for failures
    // By default a migrated row gets its updated_at copied into created_at.
    std::string created = "2021-05-06T07:08:09.000Z";  // created_at of the old row
  };
  const std::string full_cols = "id,blob,version,dirty,deleted,updated_at,created_at,folder_id";
  // Migration appends folder_id and then created_at to an old items table.
  const std::string old_then_added = "id,blob,version,dirty,deleted,updated_at,folder_id,created_at";
  // An already present folder_id is skipped, a version 2 created_at column keeps its NULL, a
  // negative version migrates like 0, and a version above 3 is left untouched. A failing step
  // changes nothing, so meta and version 2 remain.
  const Case cases[] = {
      {"v0 without folder_id and created_at", old_items, true,
       old_then_added + " | items,items_folder_idx,meta,shared_folders", "3", ""},
      {"interrupted v0 that already has folder_id", old_items + "ALTER TABLE items ADD COLUMN folder_id TEXT;", true,
       old_then_added + " | items,items_folder_idx,meta,shared_folders", "3", ""},
      {"v2 with created_at, no shared_folders",
       old_items + "ALTER TABLE items ADD COLUMN folder_id TEXT; ALTER TABLE items ADD COLUMN created_at TEXT;"
                   "PRAGMA user_version = 2;",
       true, old_then_added + " | items,items_folder_idx,meta,shared_folders", "3", "", "(null)"},
      {"negative version", old_items + "ALTER TABLE items ADD COLUMN folder_id TEXT; PRAGMA user_version = -4;", true,
       old_then_added + " | items,items_folder_idx,meta,shared_folders", "3", ""},
      {"v5 left alone", old_items + "PRAGMA user_version = 5;", true,
       "id,blob,version,dirty,deleted,updated_at | items,meta", "5", ""},
      {"v2 with meta but no items fails and changes nothing",
       "CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL); PRAGMA user_version = 2;", false,
       " | meta", "2", "database error: table meta already exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    {
      Database raw = open_raw(tmp.path() / "tarnwell.db");
      ASSERT_TRUE(raw.exec(c.fixture).ok());
    }
    auto db = open_local_database(tmp.path());
    ASSERT_EQ(db.ok(), c.ok) << (db.ok() ? "" : db.error());
    if (!c.ok) {
      EXPECT_EQ(db.error(), c.error_part);
    }
    // A new raw connection checks what reached the file, including after a failed open.
    Database check = open_raw(tmp.path() / "tarnwell.db");
    EXPECT_EQ(schema_shape(check), c.shape);
    EXPECT_EQ(query_text(check, "SELECT CAST(user_version AS TEXT) FROM pragma_user_version"), c.version);
    // created_at is only checked for the cases that migrated up to version 3.
    if (c.ok && c.version == "3") {
      EXPECT_EQ(query_text(check, "SELECT coalesce(created_at, '(null)') FROM items WHERE id='i1'"), c.created);
    }
  }
}

// The table shows that an optional single plus sign and ASCII digits with leading zeros are
// accepted up to the 64-bit unsigned maximum. Whitespace, a minus sign, a doubled plus, an
// exponent, one past the maximum and the empty string all give nullopt.
TEST(AutoLockMinutes, ParseTable) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> want;
  };
  const Case cases[] = {
      {"0", 0},
      {"+15", 15},
      {"007", 7},
      {"18446744073709551615", 18446744073709551615ull},
      {"+", std::nullopt},
      {"-5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {"++5", std::nullopt},
      {"\xd9\xa5", std::nullopt},  // a non-ASCII digit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_auto_lock_minutes(c.text), c.want) << '"' << c.text << '"';
  }
}

// The stored value as set-up loads it: unreadable rows are ignored, and the value is
// bounded by the stored policies.
TEST(AutoLockMinutes, LoadedValueIsReadStrictlyAndBounded) {
  // Stored policies that allow at most 30 minutes before auto-lock.
  const std::string max30 =
      R"({"minMasterPasswordLength":10,"generatorMinLength":8,"maxAutoLockMinutes":30,"sharedFolderCreation":"admins"})";
  struct Case {
    const char* name;
    std::function<void(Database&)> fill;
    std::optional<std::uint64_t> want;
  };
  // A row stored as TEXT is unreadable and ignored. Without a maximum, values are capped at 1440
  // minutes; with one, both 0 and values above it become the maximum.
  const Case cases[] = {
      {"absent", [](Database&) {}, std::nullopt},
      {"plain", [](Database& db) { ASSERT_TRUE(set_meta_text(db, "auto_lock_minutes", "15").ok()); }, 15},
      {"stored as text", [](Database& db) { ASSERT_TRUE(db.exec("INSERT INTO meta VALUES ('auto_lock_minutes', '15')").ok()); },
       std::nullopt},
      {"above a day without a maximum",
       [](Database& db) { ASSERT_TRUE(set_meta_text(db, "auto_lock_minutes", "5000").ok()); }, 1440},
      {"above the maximum",
       [&](Database& db) {
         ASSERT_TRUE(set_meta_text(db, "auto_lock_minutes", "60").ok());
         ASSERT_TRUE(set_meta_text(db, "policies", max30).ok());
       },
       30},
      {"never, with a maximum",
       [&](Database& db) {
         ASSERT_TRUE(set_meta_text(db, "auto_lock_minutes", "0").ok());
         ASSERT_TRUE(set_meta_text(db, "policies", max30).ok());
       },
       30},
      {"within the maximum",
       [&](Database& db) {
         ASSERT_TRUE(set_meta_text(db, "auto_lock_minutes", "20").ok());
         ASSERT_TRUE(set_meta_text(db, "policies", max30).ok());
       },
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    auto db = open_local_database(tmp.path());
    ASSERT_TRUE(db.ok());
    c.fill(*db);
    EXPECT_EQ(load_auto_lock_minutes(*db), c.want);
  }
}

// A new AppState has no database and 5 minutes. setup_hook opens the resolver's folder, stores the
// connection and loads "+9" as 9, leaving keys unset.
TEST(Setup, StoresTheConnectionAndTheLoadedMinutes) {
  TempDir tmp;
  {
    auto db = open_local_database(tmp.path() / "app");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(set_meta_text(*db, "auto_lock_minutes", "+9").ok());
  }
  const AppState state = AppState::create();
  {
    auto guard = lock_state(state);
    EXPECT_FALSE(guard->db.has_value());
    EXPECT_EQ(guard->auto_lock_minutes, 5u);
  }
  const FixedDataDirResolver dirs(tmp.path() / "app");
  // start_watcher is false, so setup finishes without starting the watcher.
  ASSERT_TRUE(setup_hook(state, dirs, SetupOptions{.start_watcher = false}).ok());
  auto guard = lock_state(state);
  EXPECT_TRUE(guard->db.has_value());
  EXPECT_EQ(guard->auto_lock_minutes, 9u);
  EXPECT_FALSE(guard->keys.has_value());
}

// A plain file where a folder must be created makes set-up fail, and the result carries the io
// error sentence with the system's message.
TEST(Setup, FailuresAnswerTheirSentence) {
  TempDir tmp;
  const fs::path blocker = tmp.path() / "file";
  { std::FILE* f = std::fopen(blocker.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  const AppState state = AppState::create();
  const FixedDataDirResolver under_file(blocker / "app");
  auto r = setup_hook(state, under_file, SetupOptions{.start_watcher = false});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "io error: Not a directory");
}

TEST(DataDir, ResolvedFromTheEnvironment) {
  // Saves the environment so it can be restored afterwards, since setenv changes state for the
  // whole process.
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  const std::string saved_xdg = old_xdg ? old_xdg : "";
  const std::string saved_home = old_home ? old_home : "";
  struct Case {
    const char* xdg;  // nullptr = unset
    const char* home;
    std::string want;
  };
  // Only an absolute XDG_DATA_HOME is used; a relative, empty or unset one falls back to
  // HOME/.local/share.
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/com.kelmora.tarnwell"},
      {"relative/data", "/home/u", "/home/u/.local/share/com.kelmora.tarnwell"},
      {"", "/home/u", "/home/u/.local/share/com.kelmora.tarnwell"},
      {nullptr, "/home/v", "/home/v/.local/share/com.kelmora.tarnwell"},
  };
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", c.home, 1);
    auto dir = XdgDataDirResolver().app_data_dir();
    ASSERT_TRUE(dir.ok());
    EXPECT_EQ(dir->string(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
  // Restores each variable, or unsets it if it was unset before.
  if (old_xdg) ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  if (old_home) ::setenv("HOME", saved_home.c_str(), 1); else ::unsetenv("HOME");
}

}  // namespace
}  // namespace tarnwell::app
