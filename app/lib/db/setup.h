// The set-up step: runs once, before any command is served.
//
// 1. resolves the data folder and creates it (and missing parents) with mode 0700;
//    the folder itself is set to 0700 even if it existed;
// 2. creates "tarnwell.db" with mode 0600 if missing (SQLite gives its -wal and -shm
//    files the database's mode; existing ones are set to 0600 too), opens it with a
//    5-second busy time-out, WAL journal and foreign keys on, deleted content
//    overwritten (secure_delete) and the log bounded (journal_size_limit);
// 3. brings the schema to the current version (schema.h), then tidies what an earlier
//    run may have left: the log is checkpointed, and with no account stored the file is
//    rebuilt (VACUUM) and checkpointed again; these steps wait on no other connection
//    and their failures are ignored (the next open tries again);
// 4. under the state lock: loads "auto_lock_minutes" (kept at its current value when
//    absent, unreadable or not a plain decimal), bounded by the stored policies'
//    maximum, and stores the connection (closing any earlier one);
// 5. starts the auto-lock watcher.
// Failures answer "unknown path", "io error: …" or "database error: …"; the caller
// ends the program with them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/lib/db/data_dir.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/vault/store.h"

namespace tarnwell::app {

// The size in bytes the write-ahead log is cut back to once its pages are in the
// database file.
inline constexpr std::int64_t kJournalSizeLimit = 1'048'576;

struct SetupOptions {
  bool start_watcher = true;  // tests drive the watcher by hand
};

// Steps 1 to 3 for a given folder. Error: the sentence.
[[nodiscard]] Result<Database, std::string> open_local_database(const std::filesystem::path& dir);

// A stored auto-lock value: an optional "+" then one or more ASCII digits whose value
// fits in 64 bits, nothing before or after; anything else gives nullopt.
[[nodiscard]] std::optional<std::uint64_t> parse_auto_lock_minutes(std::string_view text);

// The stored "auto_lock_minutes", bounded by the stored policies; nullopt when the
// row is absent, cannot be read or does not parse.
[[nodiscard]] std::optional<std::uint64_t> load_auto_lock_minutes(Database& db);

[[nodiscard]] Status<std::string> setup_hook(const AppState& state, const DataDirResolver& dirs,
                                             SetupOptions options = {});

}  // namespace tarnwell::app
