#include "app/lib/db/schema.h"

#include <string>

namespace tarnwell::app {
namespace {

// Used only when items does not exist; it already has folder_id and created_at, so neither ALTER
// step follows it.
constexpr const char* kCreateBatch =
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value BLOB NOT NULL);\n"
    "            CREATE TABLE items (\n"
    "                id         TEXT PRIMARY KEY,\n"
    "                blob       BLOB NOT NULL,\n"
    "                version    INTEGER NOT NULL DEFAULT 0,\n"
    "                dirty      INTEGER NOT NULL DEFAULT 1,\n"
    "                deleted    INTEGER NOT NULL DEFAULT 0,\n"
    "                updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),\n"
    "                created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),\n"
    "                folder_id  TEXT\n"
    "            );";

// IF NOT EXISTS lets this batch run on every upgrade, whatever version the file came from.
constexpr const char* kSharedFoldersBatch =
    "CREATE TABLE IF NOT EXISTS shared_folders (\n"
    "                id          TEXT PRIMARY KEY,\n"
    "                name        TEXT NOT NULL,\n"
    "                role        TEXT NOT NULL,\n"
    "                wrapped_key BLOB NOT NULL,\n"
    "                last_seq    INTEGER NOT NULL DEFAULT 0\n"
    "            );\n"
    "            CREATE INDEX IF NOT EXISTS items_folder_idx ON items (folder_id);";

constexpr const char* kTableProbe = "SELECT EXISTS(SELECT 1 FROM sqlite_master WHERE type='table' AND name='items')";
constexpr const char* kFolderColumn = "ALTER TABLE items ADD COLUMN folder_id TEXT";
constexpr const char* kFolderProbe = "SELECT COUNT(*) FROM pragma_table_info('items') WHERE name='folder_id'";
constexpr const char* kCreatedProbe = "SELECT COUNT(*) FROM pragma_table_info('items') WHERE name='created_at'";
// The added column has no default, so existing rows are filled from updated_at in the same batch.
constexpr const char* kCreatedBatch =
    "ALTER TABLE items ADD COLUMN created_at TEXT;\n"
    "             UPDATE items SET created_at = updated_at WHERE created_at IS NULL;";

// Returns column 0 of the first row; a query returning no rows fails with a database error rather
// than giving zero.
Result<std::int64_t, StoreError> query_int(Database& db, const char* sql) {
  auto st = Statement::prepare(db, sql);
  if (!st) return fail(std::move(st).error());
  auto row = st->step();
  if (!row) return fail(std::move(row).error());
  if (!*row) return fail(StoreError::db(101, "Query returned no rows"));
  return st->column_int(0);
}

Status<StoreError> run_ladder(Database& db, std::int64_t version) {
  auto exists = query_int(db, kTableProbe);
  if (!exists) return fail(std::move(exists).error());
  // Only a version-0 file is probed for folder_id, but created_at is probed whenever items exists,
  // so files at versions 1 and 2 gain it too.
  if (*exists != 0) {
    if (version == 0) {
      auto has_folder = query_int(db, kFolderProbe);
      if (!has_folder) return fail(std::move(has_folder).error());
      if (*has_folder <= 0) TW_TRY(db.exec(kFolderColumn));
    }
    auto has_created = query_int(db, kCreatedProbe);
    if (!has_created) return fail(std::move(has_created).error());
    if (*has_created <= 0) TW_TRY(db.exec(kCreatedBatch));
  } else {
    TW_TRY(db.exec(kCreateBatch));
  }
  TW_TRY(db.exec(kSharedFoldersBatch));
  // The version is written last in the same transaction, so any failed step leaves the old number
  // and the ladder runs again at the next open.
  return db.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

}  // namespace

Result<std::int64_t, StoreError> read_user_version(Database& db) { return query_int(db, "PRAGMA user_version"); }

Status<StoreError> migrate_schema(Database& db) {
  auto version = read_user_version(db);
  if (!version) return fail(std::move(version).error());
  // Example: a stored 3 returns at once with nothing run; 0, 1 or 2 run the ladder.
  if (*version > 2) return {};
  return with_transaction(db, [&] { return run_ladder(db, *version); });
}

}  // namespace tarnwell::app
