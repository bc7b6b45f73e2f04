/*
 * Wraps SQLite for the vault's local store. Database owns the connection, and Statement owns one
 * prepared statement plus a pointer back to its Database for error text, so the Database must
 * outlive its Statements. Transaction holds an immediate write transaction that commit ends and
 * that the destructor rolls back if it is still open. The free functions for meta, items and
 * shared folders each prepare, bind and run one statement. The row readers turn result columns
 * into StoredItem and SharedFolderRow, enforcing each column's storage class strictly.
 */
#include "core/vault/store.h"

#include <sqlite3.h>

#include <utility>

#include "core/codec/unicode.h"

namespace tarnwell {
namespace {

// Prefers the connection's extended code and message. Without a handle it falls back to rc and
// SQLite's generic text for it.
StoreError db_error(sqlite3* db, int rc) {
  if (db != nullptr) return StoreError::db(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  return StoreError::db(rc, sqlite3_errstr(rc));
}

// Gives the storage-class names used in type-mismatch messages. SQLITE_NULL, and any other value,
// reads as "Null".
const char* storage_class_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "Integer";
    case SQLITE_FLOAT: return "Real";
    case SQLITE_TEXT: return "Text";
    case SQLITE_BLOB: return "Blob";
    default: return "Null";
  }
}

// Prepares, optionally binds, then steps once and hands only the first row to reader. An empty
// result is an error with code SQLITE_DONE.
template <class T>
Result<T, StoreError> read_one(Database& db, std::string_view sql,
                               const std::function<Result<T, StoreError>(const Statement&)>& reader,
                               const std::function<Status<StoreError>(Statement&)>& binder = {}) {
  auto st = Statement::prepare(db, sql);
  if (!st) return fail(std::move(st).error());
  if (binder) {
    if (auto b = binder(*st); !b) return fail(std::move(b).error());
  }
  auto row = st->step();
  if (!row) return fail(std::move(row).error());
  if (!*row) return fail(StoreError::db(SQLITE_DONE, "Query returned no rows"));
  return reader(*st);
}

// T must provide a static from_row. The first failing row or step discards everything collected so
// far.
template <class T>
Result<std::vector<T>, StoreError> read_all(Database& db, std::string_view sql) {
  auto st = Statement::prepare(db, sql);
  if (!st) return fail(std::move(st).error());
  std::vector<T> out;
  for (;;) {
    auto row = st->step();
    if (!row) return fail(std::move(row).error());
    if (!*row) break;
    auto item = T::from_row(*st);
    if (!item) return fail(std::move(item).error());
    out.push_back(std::move(item).value());
  }
  return out;
}

// StoredItem::from_row reads columns by index 0 to 7, so ITEM_COLUMNS must list them in that
// order.
std::string item_select(std::string_view tmpl_before, std::string_view tmpl_after) {
  std::string sql(tmpl_before);
  sql += ITEM_COLUMNS;
  sql += tmpl_after;
  return sql;
}

}  // namespace

// ---------------------------------------------------------------- Database

Result<Database, StoreError> Database::open(const std::string& path) {
  sqlite3* raw = nullptr;
  // SQLITE_OPEN_NOMUTEX puts the connection in multi-thread mode, where SQLite does not serialize
  // calls on it: one connection must not be used by two threads at once. SQLITE_OPEN_URI lets path
  // be a file: URI.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails. It carries the detailed message and
    // is closed before returning.
    StoreError err = raw != nullptr ? db_error(raw, rc) : StoreError::db(rc, sqlite3_errstr(rc));
    sqlite3_close_v2(raw);
    return fail(std::move(err));
  }
  // Enables extended result codes on this connection.
  sqlite3_extended_result_codes(raw, 1);
  return Database(raw);
}

// The moved-from object keeps a null handle, so its destructor closes nothing.
Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

Database::~Database() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

// Copies the text to get a NUL terminator. sqlite3_exec runs every semicolon-separated statement
// in it, which wipe_local_data relies on. SQLite's own message is preferred and is freed with
// sqlite3_free.
Status<StoreError> Database::exec(std::string_view sql) {
  const std::string text(sql);
  char* msg = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    StoreError err = StoreError::db(sqlite3_extended_errcode(db_), msg != nullptr ? msg : sqlite3_errstr(rc));
    sqlite3_free(msg);
    return fail(std::move(err));
  }
  return {};
}

// SQLITE_ERROR is used only when there is no handle.
StoreError Database::last_error() const { return db_error(db_, SQLITE_ERROR); }

// ---------------------------------------------------------------- Statement

Result<Statement, StoreError> Statement::prepare(Database& db, std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // The explicit length means sql need not be NUL-terminated. Only the first statement in it is
  // compiled, because the tail is not requested.
  const int rc = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) return fail(db_error(db.handle(), rc));
  return Statement(&db, stmt);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Statement::~Statement() {
  if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

// Bind errors carry the connection's message, fetched through db_.
Status<StoreError> Statement::check_bind(int rc) {
  if (rc != SQLITE_OK) return fail(db_error(db_->handle(), rc));
  return {};
}

Status<StoreError> Statement::bind_text(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may go away once the call returns.
  return check_bind(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Status<StoreError> Statement::bind_blob(int index, std::span<const std::uint8_t> value) {
  // A zero-length blob is still a BLOB (a null pointer would bind NULL).
  static const std::uint8_t empty = 0;
  // Only the address matters: the size passed is 0, so the byte itself is never read.
  const void* data = value.empty() ? &empty : value.data();
  return check_bind(sqlite3_bind_blob64(stmt_, index, data, value.size(), SQLITE_TRANSIENT));
}

Status<StoreError> Statement::bind_int(int index, std::int64_t value) {
  return check_bind(sqlite3_bind_int64(stmt_, index, value));
}

// Booleans are stored as the integers 0 and 1.
Status<StoreError> Statement::bind_bool(int index, bool value) { return bind_int(index, value ? 1 : 0); }

Status<StoreError> Statement::bind_optional_text(int index, const std::optional<std::string>& value) {
  // An empty optional binds SQL NULL.
  if (!value) return check_bind(sqlite3_bind_null(stmt_, index));
  return bind_text(index, *value);
}

// True means a row is ready and false means the statement is done. Any other code, such as
// SQLITE_BUSY, becomes an error.
Result<bool, StoreError> Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return fail(db_error(db_->handle(), rc));
}

// Steps to completion and ignores any rows, for statements that write.
Status<StoreError> Statement::run() {
  for (;;) {
    auto r = step();
    if (!r) return fail(std::move(r).error());
    if (!*r) return {};
  }
}

// Example: a NULL found at index 3 gives "Invalid column type Null at index: 3, name: " followed
// by that column's name.
StoreError Statement::type_error(int index, int found) const {
  const char* name = sqlite3_column_name(stmt_, index);
  return StoreError::db(SQLITE_MISMATCH, std::string("Invalid column type ") + storage_class_name(found) +
                                             " at index: " + std::to_string(index) +
                                             ", name: " + (name != nullptr ? name : "?"));
}

Result<std::string, StoreError> Statement::column_text(int index) const {
  // No type coercion happens here: an INTEGER or BLOB column is an error, not converted to text.
  const int type = sqlite3_column_type(stmt_, index);
  if (type != SQLITE_TEXT) return fail(type_error(index, type));
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // The length is read after sqlite3_column_text, as SQLite requires, so embedded NUL bytes are
  // kept.
  const int n = sqlite3_column_bytes(stmt_, index);
  std::string out(p != nullptr ? p : "", static_cast<std::size_t>(n));
  if (!is_valid_utf8(out)) {
    const char* name = sqlite3_column_name(stmt_, index);
    return fail(StoreError::db(SQLITE_MISMATCH, "Conversion error from type Text at index: " + std::to_string(index) +
                                                    ", name: " + (name != nullptr ? name : "?") +
                                                    ": invalid utf-8 sequence"));
  }
  return out;
}

Result<std::vector<std::uint8_t>, StoreError> Statement::column_blob(int index) const {
  const int type = sqlite3_column_type(stmt_, index);
  if (type != SQLITE_BLOB) return fail(type_error(index, type));
  const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, index));
  const int n = sqlite3_column_bytes(stmt_, index);
  // An empty blob, such as the x'' written by tombstone_item, can come back as a null pointer. It
  // reads as an empty vector.
  if (p == nullptr || n <= 0) return std::vector<std::uint8_t>{};
  return std::vector<std::uint8_t>(p, p + n);
}

Result<std::int64_t, StoreError> Statement::column_int(int index) const {
  const int type = sqlite3_column_type(stmt_, index);
  // REAL values are rejected, not truncated.
  if (type != SQLITE_INTEGER) return fail(type_error(index, type));
  return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
}

Result<bool, StoreError> Statement::column_bool(int index) const {
  auto v = column_int(index);
  if (!v) return fail(std::move(v).error());
  // Any nonzero integer reads as true, not only 1.
  return *v != 0;
}

Result<std::optional<std::string>, StoreError> Statement::column_optional_text(int index) const {
  // Only NULL maps to an empty optional. Other non-text types still fail in column_text.
  if (sqlite3_column_type(stmt_, index) == SQLITE_NULL) return std::optional<std::string>{};
  auto v = column_text(index);
  if (!v) return fail(std::move(v).error());
  return std::optional<std::string>(std::move(v).value());
}

// ---------------------------------------------------------------- Transaction

Result<Transaction, StoreError> Transaction::begin(Database& db) {
  // IMMEDIATE takes the write lock at the start, so a later write inside the transaction cannot
  // fail on lock upgrade.
  TW_TRY(db.exec("BEGIN IMMEDIATE"));
  return Transaction(&db);
}

Transaction::~Transaction() {
  // Runs only while the connection is still inside a transaction. After commit, db_ is null.
  if (db_ != nullptr && sqlite3_get_autocommit(db_->handle()) == 0) {
    // Best effort: the error of an abandoned transaction has already been answered.
    (void)db_->exec("ROLLBACK");
  }
}

Status<StoreError> Transaction::commit() {
  // db_ is cleared first, so a second commit fails with SQLITE_MISUSE and the destructor no longer
  // acts.
  Database* db = std::exchange(db_, nullptr);
  if (db == nullptr) return fail(StoreError::db(SQLITE_MISUSE, "transaction already finished"));
  auto st = db->exec("COMMIT");
  // A COMMIT that fails but leaves the transaction open, for example on SQLITE_BUSY, is rolled
  // back here because the destructor no longer will.
  if (!st && sqlite3_get_autocommit(db->handle()) == 0) (void)db->exec("ROLLBACK");
  return st;
}

Status<StoreError> with_transaction(Database& db, const std::function<Status<StoreError>()>& work) {
  auto tx = Transaction::begin(db);
  if (!tx) return fail(std::move(tx).error());
  // If work fails, the function returns before commit and tx's destructor rolls the transaction
  // back.
  TW_TRY(work());
  return tx->commit();
}

// ---------------------------------------------------------------- row readers

Result<StoredItem, StoreError> StoredItem::from_row(const Statement& row) {
  // Column order: id, blob, version, dirty, deleted, updated_at, created_at, folder_id. The first
  // failing column ends the read.
  StoredItem it;
  auto id = row.column_text(0);
  if (!id) return fail(std::move(id).error());
  it.id = std::move(id).value();
  auto blob = row.column_blob(1);
  if (!blob) return fail(std::move(blob).error());
  it.blob = std::move(blob).value();
  auto version = row.column_int(2);
  if (!version) return fail(std::move(version).error());
  it.version = *version;
  auto dirty = row.column_bool(3);
  if (!dirty) return fail(std::move(dirty).error());
  it.dirty = *dirty;
  auto deleted = row.column_bool(4);
  if (!deleted) return fail(std::move(deleted).error());
  it.deleted = *deleted;
  auto updated = row.column_text(5);
  if (!updated) return fail(std::move(updated).error());
  it.updated_at = std::move(updated).value();
  auto created = row.column_optional_text(6);
  if (!created) return fail(std::move(created).error());
  // A NULL created_at becomes an empty string, while folder_id keeps NULL as an empty optional.
  it.created_at = created->value_or(std::string());
  auto folder = row.column_optional_text(7);
  if (!folder) return fail(std::move(folder).error());
  it.folder_id = std::move(folder).value();
  return it;
}

Result<SharedFolderRow, StoreError> SharedFolderRow::from_row(const Statement& row) {
  // Column order matches the SELECT in load_shared_folders: id, name, role, wrapped_key, last_seq.
  SharedFolderRow f;
  auto id = row.column_text(0);
  if (!id) return fail(std::move(id).error());
  f.id = std::move(id).value();
  auto name = row.column_text(1);
  if (!name) return fail(std::move(name).error());
  f.name = std::move(name).value();
  auto role = row.column_text(2);
  if (!role) return fail(std::move(role).error());
  f.role = std::move(role).value();
  auto key = row.column_blob(3);
  if (!key) return fail(std::move(key).error());
  f.wrapped_key = std::move(key).value();
  auto seq = row.column_int(4);
  if (!seq) return fail(std::move(seq).error());
  f.last_seq = *seq;
  return f;
}

// ---------------------------------------------------------------- meta

Result<std::optional<std::vector<std::uint8_t>>, StoreError> get_meta(Database& db, std::string_view key) {
  auto st = Statement::prepare(db, "SELECT value FROM meta WHERE key=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, key));
  auto row = st->step();
  if (!row) return fail(std::move(row).error());
  // An absent key gives an empty optional, unlike a present key whose value is an empty blob. A
  // value stored as TEXT fails column_blob.
  if (!*row) return std::optional<std::vector<std::uint8_t>>{};
  auto value = st->column_blob(0);
  if (!value) return fail(std::move(value).error());
  return std::optional<std::vector<std::uint8_t>>(std::move(value).value());
}

Status<StoreError> set_meta(Database& db, std::string_view key, std::span<const std::uint8_t> value) {
  // Inserts the key or replaces its value if the key already exists.
  auto st = Statement::prepare(db,
                               "INSERT INTO meta (key, value) VALUES (?1, ?2)\n"
                               "    ON CONFLICT(key) DO UPDATE SET value=excluded.value");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, key));
  TW_TRY(st->bind_blob(2, value));
  return st->run();
}

Status<StoreError> set_meta_text(Database& db, std::string_view key, std::string_view value) {
  // The text's bytes are stored as a BLOB, so get_meta can read them back.
  return set_meta(db, key, std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

Status<StoreError> delete_meta(Database& db, std::string_view key) {
  // Deleting a key that is not there is no error.
  auto st = Statement::prepare(db, "DELETE FROM meta WHERE key=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, key));
  return st->run();
}

// ---------------------------------------------------------------- items

Result<std::vector<StoredItem>, StoreError> list_live_items(Database& db) {
  // Tombstones (deleted=1) are skipped, and rows come back ordered by id.
  return read_all<StoredItem>(db, item_select("SELECT ", " FROM items WHERE deleted=0 ORDER BY id"));
}

// Unlike list_live_items, this also returns tombstoned rows.
Result<std::optional<StoredItem>, StoreError> get_item_row(Database& db, std::string_view id) {
  auto st = Statement::prepare(db, item_select("SELECT ", " FROM items WHERE id=?1"));
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  auto row = st->step();
  if (!row) return fail(std::move(row).error());
  if (!*row) return std::optional<StoredItem>{};
  auto item = StoredItem::from_row(*st);
  if (!item) return fail(std::move(item).error());
  return std::optional<StoredItem>(std::move(item).value());
}

Status<StoreError> upsert_local_item(Database& db, std::string_view id, std::span<const std::uint8_t> blob,
                                     const std::optional<std::string>& folder_id) {
  // A new row starts dirty with a created_at time. An existing row keeps its created_at and
  // version but is marked dirty and undeleted, and it gets a fresh updated_at. strftime's %f
  // writes seconds with three decimals, a form rfc3339_to_millis_text accepts.
  auto st = Statement::prepare(db,
                               "INSERT INTO items (id, blob, dirty, deleted, folder_id, created_at)\n"
                               "    VALUES (?1, ?2, 1, 0, ?3, strftime('%Y-%m-%dT%H:%M:%fZ','now'))\n"
                               "    ON CONFLICT(id) DO UPDATE SET\n"
                               "    blob=excluded.blob, dirty=1, deleted=0, folder_id=excluded.folder_id,\n"
                               "    updated_at=strftime('%Y-%m-%dT%H:%M:%fZ','now')");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  TW_TRY(st->bind_blob(2, blob));
  TW_TRY(st->bind_optional_text(3, folder_id));
  return st->run();
}

Status<StoreError> tombstone_item(Database& db, std::string_view id) {
  // Keeps the row with an empty blob and dirty=1, so count_dirty_items still counts it while
  // list_live_items skips it. An unknown id changes nothing.
  auto st = Statement::prepare(db,
                               "UPDATE items SET deleted=1, dirty=1, blob=x'',\n"
                               "    updated_at=strftime('%Y-%m-%dT%H:%M:%fZ','now')\n"
                               "    WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  return st->run();
}

Status<StoreError> mark_item_pushed(Database& db, std::string_view id, std::int64_t version) {
  // Records the server's version and clears dirty.
  auto st = Statement::prepare(db, "UPDATE items SET dirty=0, version=?2 WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  TW_TRY(st->bind_int(2, version));
  return st->run();
}

Result<bool, StoreError> upsert_server_item(Database& db, std::string_view id, std::span<const std::uint8_t> blob,
                                            std::int64_t version, bool deleted,
                                            const std::optional<std::string>& folder_id) {
  // Item ids are one key across every vault: the update's condition keeps a row of
  // another vault out of reach of what the server sends for this one.
  auto st = Statement::prepare(db,
                               "INSERT INTO items (id, blob, version, dirty, deleted, folder_id, created_at)\n"
                               "    VALUES (?1, ?2, ?3, 0, ?4, ?5, strftime('%Y-%m-%dT%H:%M:%fZ','now'))\n"
                               "    ON CONFLICT(id) DO UPDATE SET\n"
                               "    blob=excluded.blob, version=excluded.version, dirty=0, deleted=excluded.deleted,\n"
                               "    updated_at=strftime('%Y-%m-%dT%H:%M:%fZ','now')\n"
                               "    WHERE items.folder_id IS excluded.folder_id");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  TW_TRY(st->bind_blob(2, blob));
  TW_TRY(st->bind_int(3, version));
  TW_TRY(st->bind_bool(4, deleted));
  TW_TRY(st->bind_optional_text(5, folder_id));
  TW_TRY(st->run());
  // sqlite3_changes counts rows written by this statement: 1 for an insert or a taken update, and
  // 0 when the WHERE refused the update, which returns false.
  return sqlite3_changes(db.handle()) > 0;
}

Status<StoreError> clear_item_dirty(Database& db, std::string_view id) {
  // Clears dirty without touching version.
  auto st = Statement::prepare(db, "UPDATE items SET dirty=0 WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  return st->run();
}

Status<StoreError> delete_item_row(Database& db, std::string_view id) {
  // Removes the row outright, tombstone or not.
  auto st = Statement::prepare(db, "DELETE FROM items WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  return st->run();
}

Status<StoreError> delete_folder_items(Database& db, std::string_view folder_id) {
  // Removes every row of the folder, including tombstones and rows still dirty.
  auto st = Statement::prepare(db, "DELETE FROM items WHERE folder_id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, folder_id));
  return st->run();
}

Result<std::int64_t, StoreError> count_dirty_items(Database& db) {
  // count(*) always yields one row, so read_one's no-row error cannot occur here.
  return read_one<std::int64_t>(db, "SELECT count(*) FROM items WHERE dirty=1",
                                [](const Statement& row) { return row.column_int(0); });
}

// ---------------------------------------------------------------- shared folders

Result<std::vector<SharedFolderRow>, StoreError> load_shared_folders(Database& db) {
  // Ordered by folder name.
  return read_all<SharedFolderRow>(db, "SELECT id, name, role, wrapped_key, last_seq FROM shared_folders ORDER BY name");
}

Status<StoreError> upsert_shared_folder(Database& db, std::string_view id, std::string_view name, std::string_view role,
                                        std::span<const std::uint8_t> wrapped_key) {
  // last_seq is not in the insert list, so an update leaves the stored cursor as it was.
  auto st = Statement::prepare(db,
                               "INSERT INTO shared_folders (id, name, role, wrapped_key) VALUES (?1, ?2, ?3, ?4)\n"
                               "    ON CONFLICT(id) DO UPDATE SET name=excluded.name, role=excluded.role, "
                               "wrapped_key=excluded.wrapped_key");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, id));
  TW_TRY(st->bind_text(2, name));
  TW_TRY(st->bind_text(3, role));
  TW_TRY(st->bind_blob(4, wrapped_key));
  return st->run();
}

Status<StoreError> set_folder_cursor(Database& db, std::string_view folder_id, std::int64_t cursor) {
  // An unknown folder id updates nothing and is no error.
  auto st = Statement::prepare(db, "UPDATE shared_folders SET last_seq=?2 WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, folder_id));
  TW_TRY(st->bind_int(2, cursor));
  return st->run();
}

Status<StoreError> delete_shared_folder_row(Database& db, std::string_view folder_id) {
  // The folder's items stay in place; delete_folder_items removes them.
  auto st = Statement::prepare(db, "DELETE FROM shared_folders WHERE id=?1");
  if (!st) return fail(std::move(st).error());
  TW_TRY(st->bind_text(1, folder_id));
  return st->run();
}

// ---------------------------------------------------------------- wipe

Status<StoreError> wipe_local_data(Database& db) {
  // All three deletes run in one exec. The 'last_server' meta entry is kept.
  TW_TRY(db.exec(
      "DELETE FROM items;\n"
      "DELETE FROM shared_folders;\n"
      "DELETE FROM meta WHERE key <> 'last_server';"));
  if (sqlite3_get_autocommit(db.handle()) == 0) return {};  // not deleted until the caller commits
  return checkpoint_log(db);
}

Status<StoreError> checkpoint_log(Database& db) {
  // TRUNCATE copies the write-ahead log into the database and truncates the log file. A checkpoint
  // that cannot finish, for example on SQLITE_BUSY, is returned as an error.
  const int rc = sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(db_error(db.handle(), rc));
  return {};
}

}  // namespace tarnwell
