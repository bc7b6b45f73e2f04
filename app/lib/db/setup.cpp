#include "app/lib/db/setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "app/lib/db/schema.h"
#include "app/lib/records/policies.h"
#include "app/lib/state/auto_lock.h"
#include "core/base/private_dir.h"
#include "core/codec/unicode.h"

namespace tarnwell::app {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr int kBusyTimeoutMs = 5000;

Status<StoreError> make_private_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd < 0) return fail(StoreError::io_errno(errno));
  const int rc = ::fchmod(fd, kFileMode);
  const int err = errno;
  ::close(fd);
  if (rc != 0) return fail(StoreError::io_errno(err));
  return {};
}

// The journal files, if they exist, get the database's mode.
Status<StoreError> restrict_side_files(const std::filesystem::path& db_path) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = db_path.string() + suffix;
    if (::chmod(side.c_str(), kFileMode) != 0 && errno != ENOENT) return fail(StoreError::io_errno(errno));
  }
  return {};
}

// What an earlier run may have left in the files: a log whose checkpoint failed after
// a logout or an account switch still holds the old account's pages, and a database
// written before deleted content was overwritten keeps it in free pages. The log is
// checkpointed at every open; with no account stored the file is also rebuilt
// (VACUUM), then checkpointed again. Nothing waits on another connection, and every
// failure is ignored so the program always starts; the next open tries again.
void tidy_earlier_runs(Database& db) {
  if (!db.exec("PRAGMA busy_timeout = 0")) return;
  static_cast<void>(checkpoint_log(db));  // best effort, see above
  auto email = get_meta(db, "email");
  if (email && !email->has_value()) {
    if (db.exec("VACUUM")) static_cast<void>(checkpoint_log(db));  // best effort, see above
  }
}

#define TW_TRY_SENTENCE(expr)                               \
  do {                                                      \
    if (auto tw_status_ = (expr); !tw_status_) {            \
      return fail(std::move(tw_status_).error().message()); \
    }                                                       \
  } while (0)

}  // namespace

Result<Database, std::string> open_local_database(const std::filesystem::path& dir) {
  TW_TRY_SENTENCE(make_private_dir(dir));
  const std::filesystem::path db_path = dir / kDatabaseFileName;
  TW_TRY_SENTENCE(make_private_file(db_path));
  TW_TRY_SENTENCE(restrict_side_files(db_path));

  auto db = Database::open(db_path.string());
  if (!db) return fail(std::move(db).error().message());
  TW_TRY_SENTENCE(db->exec("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)));
  TW_TRY_SENTENCE(db->exec("PRAGMA journal_mode = WAL"));
  TW_TRY_SENTENCE(db->exec("PRAGMA foreign_keys = ON"));
  // Deleted rows are overwritten with zeros, not left in free space, and the log is cut
  // back once checkpointed: what a logout deletes does not stay readable in the files.
  TW_TRY_SENTENCE(db->exec("PRAGMA secure_delete = ON"));
  TW_TRY_SENTENCE(db->exec("PRAGMA journal_size_limit = " + std::to_string(kJournalSizeLimit)));
  TW_TRY_SENTENCE(restrict_side_files(db_path));
  TW_TRY_SENTENCE(migrate_schema(*db));
  tidy_earlier_runs(*db);
  TW_TRY_SENTENCE(db->exec("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs)));
  TW_TRY_SENTENCE(restrict_side_files(db_path));
  return std::move(db).value();
}

std::optional<std::uint64_t> parse_auto_lock_minutes(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '+') ++i;
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::uint64_t> load_auto_lock_minutes(Database& db) {
  auto stored = get_meta(db, "auto_lock_minutes");
  if (!stored || !stored.value()) return std::nullopt;
  const std::string text = utf8_lossy(std::span<const std::uint8_t>(*stored.value()));
  auto minutes = parse_auto_lock_minutes(text);
  if (!minutes) return std::nullopt;
  return bound_auto_lock_minutes(*minutes, load_policies(db));
}

Status<std::string> setup_hook(const AppState& state, const DataDirResolver& dirs, SetupOptions options) {
  auto dir = dirs.app_data_dir();
  if (!dir) return fail(std::move(dir).error());
  auto db = open_local_database(*dir);
  if (!db) return fail(std::move(db).error());
  {
    auto guard = lock_state(state);
    if (auto minutes = load_auto_lock_minutes(*db)) guard->auto_lock_minutes = *minutes;
    guard->db = std::move(db).value();
  }
  if (options.start_watcher) start_auto_lock_watcher(state);
  return {};
}

}  // namespace tarnwell::app
