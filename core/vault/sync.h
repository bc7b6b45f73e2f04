// The synchronisation engine: brings the local copy of the vault and the server into
// step, the personal vault and every shared folder of the account, each with a cursor
// of its own (the server's change sequence number; 0 = never pulled).
//
// One run (`sync_all`):
//   1. GET "/me"; the shared-folder rows are refreshed from its "sharedFolders" (name,
//      role and wrapped key replaced, cursor kept) and every local folder no longer
//      listed loses its items (dirty ones too) and its row;
//   2. the personal vault (rows whose folder_id is NULL, sealed with the vault key,
//      cursor in meta "last_seq") is pushed and pulled;
//   3. with a sharing key, every shared folder whose key opens is pushed and pulled
//      under its folder key; a folder that fails becomes a warning of the report.
//      A folder whose role is "read" is never pushed to: its pending edits become
//      conflict copies in the personal vault (sealed with the vault key under new
//      ids), its rows give up their changes, its cursor goes back to 0 and its pull
//      brings the server's version back; one warning names the folder.
//
// Pushing and pulling move blobs as opaque bytes. A key is used to check that each
// dirty row opens before it is offered (one that does not is kept as it is, neither
// pushed nor overwritten by the pull, and named in a warning once while the program
// runs) and to make the copy of a local edit that the server refused ("{name}
// (conflict)", a new dirty item). The copy and the server's version of the row are
// written in one transaction, so a failure in between neither loses the edit nor makes
// a second copy next time. A refusal whose server copy is byte for byte the row that
// was offered (an earlier push was accepted but its reply was lost) is no conflict: the
// row counts as pushed at the server's version and no copy is made. A push result is
// applied only to a row of the batch it answers; a result naming any other id changes
// nothing.
//
// Item ids are one key across every vault. A pulled row whose id is stored here for
// another vault (the personal vault vs. a shared folder, or two folders) is not
// written: the local row stays as it is, dirty mark included, the rest of the reply
// is applied, the cursor moves on, and a warning names the item once while the
// program runs. (Moving an item to another vault gives it a new id, so no legitimate
// change is refused.) The rows of one pull reply and the cursor after them are
// also written in one transaction; every other statement takes effect on its own, so
// a stopped run keeps what it wrote and offers the unconfirmed rows again next time.
//
// The engine never refreshes tokens: an expired token comes back as the ApiError
// "unauthorized" and the caller decides.
//
// Thread-safety: no threads, no locks. The caller holds the application's state lock
// across the whole run (every statement and every request).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/vault/store.h"

namespace tarnwell {

class ApiClient;

// The outcome of one run; the counts add up over every vault of the run.
struct SyncReport {
  std::uint64_t pushed = 0;     // push results "ok"
  std::uint64_t pulled = 0;     // pulled items written
  std::uint64_t conflicts = 0;  // push results other than "ok"
  std::vector<std::string> errors;  // warnings, in the order they arose
  bool operator==(const SyncReport&) const = default;
};

// {"pushed":…,"pulled":…,"conflicts":…,"errors":[…]} in this key order.
[[nodiscard]] std::string write_sync_report(const SyncReport& report);

// Limits of one push batch; the first row of a batch is always taken whatever its size.
inline constexpr std::size_t kPushBatchMaxItems = 200;
inline constexpr std::size_t kPushBatchMaxBlobText = 4'194'304;

// Length of the padded base64 text of `n` bytes.
[[nodiscard]] constexpr std::size_t base64_text_length(std::size_t n) { return (n + 2) / 3 * 4; }

// Cuts rows (already in push order) into batches; answers each batch's row count.
[[nodiscard]] std::vector<std::size_t> plan_push_batches(std::span<const StoredItem> rows);

// The stored personal cursor: an optional "+" or "-" then one or more ASCII digits
// that fit in a signed 64-bit integer, nothing else; anything else (and no row) is 0.
[[nodiscard]] std::int64_t parse_cursor(const std::optional<std::vector<std::uint8_t>>& stored);

// The conflict copy's name.
[[nodiscard]] std::string conflict_copy_name(const std::string& name);

// What the engine remembers from one run to the next while the program runs, so that
// a lasting condition is reported once and not on every run: the warnings already
// given about single items (a dirty row that did not open, a row the server sent for
// another vault than the one that holds its id). Owned by the caller (the application
// keeps it in its state) and used under the same lock as the run.
struct SyncMemory {
  std::set<std::string> reported_items;
};

// One full run. `sharing_key` is null when the device holds no sharing key yet.
// `memory` is null for a one-off run (every warning is then given).
[[nodiscard]] Result<SyncReport, CoreError> sync_all(Database& db, ApiClient& api, const Key32& vault_key,
                                                     const Key32* sharing_key, SyncMemory* memory = nullptr);

}  // namespace tarnwell
