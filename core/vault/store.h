// The local database connection and every SQL statement run on it.
//
// `Database` owns one SQLite connection (opened without SQLite's own per-connection
// mutex: the app's state lock serialises every use). The functions below each run one
// fixed statement (the wipe: one batch of three) without opening a transaction, and
// answer their result or a `StoreError` of kind `Db` carrying SQLite's message. The
// store never encrypts or decrypts: blobs, wrapped keys and sealed values pass through
// as opaque bytes.
//
// Reading rule: every column is read with one fixed storage class and no conversion.
// Text needs TEXT holding valid UTF-8, bytes need BLOB, integers and booleans need
// INTEGER; the two optional item columns (`created_at`, `folder_id`) also accept NULL.
// Anything else fails the whole read with a database error naming the column. In
// particular a `meta` value stored as TEXT cannot be read by `get_meta`.
//
// `meta` values are always written as BLOB, also when they hold text (its UTF-8 bytes).
//
// Transactions: none of the statements opens one. The few callers that must write a
// group of rows together (account rows that must agree, one pull reply and the cursor
// after it) wrap their calls in a `Transaction`.
//
// Thread-safety: none. The caller holds the state lock around every call.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/errors.h"
#include "core/base/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwell {

// One open SQLite connection. Owns the handle; closes it when destroyed.
class Database final {
 public:
  // Opens read-write, creates the file when missing, URI names allowed, no SQLite
  // mutex, extended result codes on. Nothing else (no pragmas, no schema).
  [[nodiscard]] static Result<Database, StoreError> open(const std::string& path);

  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  [[nodiscard]] sqlite3* handle() const { return db_; }

  // Runs one or more statements that take no parameters and return no rows we read.
  [[nodiscard]] Status<StoreError> exec(std::string_view sql);

  // The StoreError of the connection's last failure (code and SQLite's message).
  [[nodiscard]] StoreError last_error() const;

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

// A prepared statement with positional parameters (?1, ?2, …) and strict column
// readers. Owned by its creator; used while the connection is alive.
class Statement final {
 public:
  [[nodiscard]] static Result<Statement, StoreError> prepare(Database& db, std::string_view sql);

  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binding (index from 1): text as TEXT, bytes as BLOB, integers and booleans as
  // INTEGER, an absent optional text as NULL.
  [[nodiscard]] Status<StoreError> bind_text(int index, std::string_view value);
  [[nodiscard]] Status<StoreError> bind_blob(int index, std::span<const std::uint8_t> value);
  [[nodiscard]] Status<StoreError> bind_int(int index, std::int64_t value);
  [[nodiscard]] Status<StoreError> bind_bool(int index, bool value);
  [[nodiscard]] Status<StoreError> bind_optional_text(int index, const std::optional<std::string>& value);

  // Advances: true when a row is available, false when done.
  [[nodiscard]] Result<bool, StoreError> step();
  // Steps to the end, for statements that return no rows.
  [[nodiscard]] Status<StoreError> run();

  // Strict readers of the current row (index from 0).
  [[nodiscard]] Result<std::string, StoreError> column_text(int index) const;
  [[nodiscard]] Result<std::vector<std::uint8_t>, StoreError> column_blob(int index) const;
  [[nodiscard]] Result<std::int64_t, StoreError> column_int(int index) const;
  [[nodiscard]] Result<bool, StoreError> column_bool(int index) const;
  [[nodiscard]] Result<std::optional<std::string>, StoreError> column_optional_text(int index) const;

 private:
  Statement(Database* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  [[nodiscard]] Status<StoreError> check_bind(int rc);
  [[nodiscard]] StoreError type_error(int index, int found) const;
  Database* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// An explicit write transaction ("BEGIN IMMEDIATE"). Rolled back when destroyed
// without `commit()`. For the callers that must write several rows as one.
class Transaction final {
 public:
  [[nodiscard]] static Result<Transaction, StoreError> begin(Database& db);
  Transaction(Transaction&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  [[nodiscard]] Status<StoreError> commit();

 private:
  explicit Transaction(Database* db) : db_(db) {}
  Database* db_ = nullptr;
};

// Runs `work` inside one transaction: commits when it succeeds, rolls back when it
// fails and answers its error.
[[nodiscard]] Status<StoreError> with_transaction(Database& db, const std::function<Status<StoreError>()>& work);

// The fixed column list of every item query; `StoredItem::from_row` relies on it.
inline constexpr std::string_view ITEM_COLUMNS = "id, blob, version, dirty, deleted, updated_at, created_at, folder_id";

// One `items` row as read.
struct StoredItem {
  std::string id;
  std::vector<std::uint8_t> blob;
  std::int64_t version = 0;
  bool dirty = false;
  bool deleted = false;
  std::string updated_at;
  std::string created_at;                // empty when the column is NULL
  std::optional<std::string> folder_id;  // absent for the personal vault

  // Reads the eight columns of ITEM_COLUMNS, in that order, from the current row.
  [[nodiscard]] static Result<StoredItem, StoreError> from_row(const Statement& row);
  bool operator==(const StoredItem&) const = default;
};

// One `shared_folders` row as read.
struct SharedFolderRow {
  std::string id;
  std::string name;
  std::string role;
  std::vector<std::uint8_t> wrapped_key;
  std::int64_t last_seq = 0;

  // Reads id, name, role, wrapped_key, last_seq from the current row.
  [[nodiscard]] static Result<SharedFolderRow, StoreError> from_row(const Statement& row);
  bool operator==(const SharedFolderRow&) const = default;
};

// --- meta ---
[[nodiscard]] Result<std::optional<std::vector<std::uint8_t>>, StoreError> get_meta(Database& db, std::string_view key);
[[nodiscard]] Status<StoreError> set_meta(Database& db, std::string_view key, std::span<const std::uint8_t> value);
// Text values are stored as their UTF-8 bytes (a BLOB).
[[nodiscard]] Status<StoreError> set_meta_text(Database& db, std::string_view key, std::string_view value);
[[nodiscard]] Status<StoreError> delete_meta(Database& db, std::string_view key);

// --- items ---
// Every non-tombstone row of every vault, ordered by id.
[[nodiscard]] Result<std::vector<StoredItem>, StoreError> list_live_items(Database& db);
// The row with this id, tombstones included; absent when there is none.
[[nodiscard]] Result<std::optional<StoredItem>, StoreError> get_item_row(Database& db, std::string_view id);
// A local edit: new rows get version 0, dirty 1; existing rows keep version and created_at.
[[nodiscard]] Status<StoreError> upsert_local_item(Database& db, std::string_view id, std::span<const std::uint8_t> blob,
                                                   const std::optional<std::string>& folder_id);
// Marks the row deleted and dirty with an empty blob; an unknown id changes nothing.
[[nodiscard]] Status<StoreError> tombstone_item(Database& db, std::string_view id);
// The server accepted a pushed row at `version`.
[[nodiscard]] Status<StoreError> mark_item_pushed(Database& db, std::string_view id, std::int64_t version);
// What the server sent for the vault `folder_id` names: overwrites any local change of
// the same id in that vault; keeps created_at. A row with this id that belongs to
// another vault (personal vs. a shared folder, or two folders) is left as it is.
// Answers whether the row was written.
[[nodiscard]] Result<bool, StoreError> upsert_server_item(Database& db, std::string_view id,
                                                          std::span<const std::uint8_t> blob, std::int64_t version,
                                                          bool deleted, const std::optional<std::string>& folder_id);
// Clears the dirty mark and nothing else (the local change is given up; the next pull
// brings the server's version).
[[nodiscard]] Status<StoreError> clear_item_dirty(Database& db, std::string_view id);
// Removes one row, whatever it holds.
[[nodiscard]] Status<StoreError> delete_item_row(Database& db, std::string_view id);
// Removes every row of one shared folder.
[[nodiscard]] Status<StoreError> delete_folder_items(Database& db, std::string_view folder_id);
// Number of rows with dirty = 1 (tombstones and every vault included).
[[nodiscard]] Result<std::int64_t, StoreError> count_dirty_items(Database& db);

// --- shared folders ---
// Every row, ordered by the bytes of the name.
[[nodiscard]] Result<std::vector<SharedFolderRow>, StoreError> load_shared_folders(Database& db);
// Inserts or updates name, role and key; never touches last_seq (new rows start at 0).
[[nodiscard]] Status<StoreError> upsert_shared_folder(Database& db, std::string_view id, std::string_view name,
                                                      std::string_view role, std::span<const std::uint8_t> wrapped_key);
[[nodiscard]] Status<StoreError> set_folder_cursor(Database& db, std::string_view folder_id, std::int64_t cursor);
[[nodiscard]] Status<StoreError> delete_shared_folder_row(Database& db, std::string_view folder_id);

// --- whole store ---
// Deletes every item and shared folder and every meta row but "last_server"; stops at
// the first failing statement (those before it stay applied). Outside a transaction it
// then runs `checkpoint_log`, so that the deleted rows' old pages stay in neither the
// database file (given secure_delete) nor its log; inside one, the caller runs
// `checkpoint_log` after its commit.
[[nodiscard]] Status<StoreError> wipe_local_data(Database& db);
// Copies every page of the write-ahead log into the database file and truncates the
// log to zero bytes. Nothing to do for a database without a log (in memory, another
// journal mode). Fails (SQLite's busy error) when another connection keeps the log in
// use past the busy time-out, and inside a transaction.
[[nodiscard]] Status<StoreError> checkpoint_log(Database& db);

}  // namespace tarnwell
