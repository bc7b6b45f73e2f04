#include "core/vault/sync.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/codec/uuid.h"
#include "core/crypto/aead.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/item_payload.h"

namespace tarnwell {

namespace {

constexpr std::string_view kCursorKey = "last_seq";
constexpr std::string_view kConflictSuffix = " (conflict)";

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A vault's run failed. `stop_run` marks failures that end the whole run even for a
// shared folder (the cursor could not be stored).
struct VaultFailure {
  CoreError error{ApiError{}};
  bool stop_run = false;
};

VaultFailure vault_failure(CoreError error, bool stop_run = false) { return VaultFailure{std::move(error), stop_run}; }

Result<std::vector<StoredItem>, StoreError> load_dirty_rows(Database& db, const std::optional<std::string>& folder_id) {
  const std::string sql = "SELECT " + std::string(ITEM_COLUMNS) + " FROM items WHERE dirty=1 AND folder_id IS ?1 ORDER BY id";
  auto st = Statement::prepare(db, sql);
  if (!st) return fail(std::move(st).error());
  if (auto b = st->bind_optional_text(1, folder_id); !b) return fail(std::move(b).error());
  std::vector<StoredItem> rows;
  while (true) {
    auto more = st->step();
    if (!more) return fail(std::move(more).error());
    if (!*more) break;
    auto row = StoredItem::from_row(*st);
    if (!row) return fail(std::move(row).error());
    rows.push_back(std::move(row).value());
  }
  return rows;
}

Status<StoreError> store_cursor(Database& db, const std::optional<std::string>& folder_id, std::int64_t cursor) {
  if (!folder_id) return set_meta_text(db, kCursorKey, std::to_string(cursor));
  return set_folder_cursor(db, *folder_id, cursor);
}

// Overwrites the secret texts of an opened item before it is dropped.
void wipe_payload(ItemPayload& p) {
  wipe_string(p.password);
  wipe_string(p.notes);
  wipe_string(p.totp);
  wipe_string(p.username);
  for (auto& f : p.fields) wipe_string(f.value);
  for (auto& h : p.passwordHistory) wipe_string(h.password);
  for (auto& [_, v] : p.data) wipe_string(v);
}

// Opens a row's blob as an item document under `key` (the row id is the associated
// data). The plaintext is wiped here; the caller wipes the document it gets.
Result<ItemPayload, CoreError> open_item(const Key32& key, const StoredItem& row) {
  auto plain = aead_open(key, bytes_of(row.id), row.blob);
  if (!plain) return fail(CoreError(std::move(plain).error()));
  auto payload = read_item_payload(plain->span());
  plain->wipe();
  if (!payload) return fail(CoreError(std::move(payload).error()));
  return std::move(payload).value();
}

[[nodiscard]] bool opens_as_item(const Key32& key, const StoredItem& row) {
  auto payload = open_item(key, row);
  if (!payload) return false;
  wipe_payload(*payload);
  return true;
}

// A conflict copy ready to be stored: a new id and the copy sealed under it.
struct ConflictCopy {
  std::string id;
  std::vector<std::uint8_t> blob;
};

// Seals `payload` again as "{name} (conflict)" under a new id with `key`. Wipes the
// payload's secrets either way.
Result<ConflictCopy, CoreError> seal_conflict_copy(const Key32& key, ItemPayload& payload) {
  payload.name = conflict_copy_name(payload.name);
  auto text = write_item_payload(payload);
  wipe_payload(payload);
  if (!text) return fail(CoreError(std::move(text).error()));
  ConflictCopy copy{new_uuid_v4(), {}};
  auto sealed = aead_seal(key, bytes_of(copy.id), bytes_of(*text));
  wipe_string(*text);
  if (!sealed) return fail(CoreError(std::move(sealed).error()));
  copy.blob = std::move(sealed).value();
  return copy;
}

// A warning about one item; given once while the program runs when the caller keeps
// a memory.
void report_item_once(const std::string& id, std::string_view what, SyncReport& report, SyncMemory* memory) {
  std::string warning = "item " + id + ": " + std::string(what);
  if (memory != nullptr && !memory->reported_items.insert(warning).second) return;
  report.errors.push_back(std::move(warning));
}

// A dirty row that does not open.
void report_unreadable(const std::string& id, SyncReport& report, SyncMemory* memory) {
  report_item_once(id, "could not be opened; it is kept on this device and not synchronised", report, memory);
}

// Writes a row as the server sent it for this vault. A row with the same id stored
// for another vault is kept as it is (one key across every vault: a member of a shared
// folder could otherwise replace a personal item, or an item of a folder it may only
// read) and named in a warning. Answers whether the row was written.
Result<bool, StoreError> write_server_row(Database& db, const std::string& id, std::span<const std::uint8_t> blob,
                                          std::int64_t version, bool deleted,
                                          const std::optional<std::string>& folder_id, SyncReport& report,
                                          SyncMemory* memory) {
  auto written = upsert_server_item(db, id, blob, version, deleted, folder_id);
  if (written && !*written) {
    report_item_once(id, "the server sent it for another vault; the copy on this device is kept as it is", report,
                     memory);
  }
  return written;
}

// A folder the account may only read takes no pushes. Each of its dirty rows becomes
// a conflict copy in the personal vault (opened with the folder key, sealed again with
// the vault key under a new id); the row gives up its change (a row the server never
// had, version 0, is removed) and the folder's cursor goes back to 0, all in one
// transaction, so that the folder's pull brings the server's version back. A row that
// does not open is kept as it is. Answers how many rows were handed back.
Result<std::size_t, CoreError> hand_back_read_only_edits(Database& db, const SharedFolderRow& folder,
                                                         const Key32& folder_key, const Key32& vault_key,
                                                         SyncReport& report, SyncMemory* memory) {
  auto dirty = load_dirty_rows(db, folder.id);
  if (!dirty) return fail(CoreError(std::move(dirty).error()));
  struct HandBack {
    std::string id;
    bool never_pushed = false;
    std::optional<ConflictCopy> copy;
  };
  std::vector<HandBack> steps;
  for (const StoredItem& row : *dirty) {
    HandBack step{row.id, row.version == 0, std::nullopt};
    if (!row.deleted) {
      auto payload = open_item(folder_key, row);
      if (!payload) {
        report_unreadable(row.id, report, memory);
        continue;
      }
      auto copy = seal_conflict_copy(vault_key, *payload);
      if (!copy) return fail(std::move(copy).error());
      step.copy = std::move(copy).value();
    }
    steps.push_back(std::move(step));
  }
  if (steps.empty()) return std::size_t{0};

  std::uint64_t copies = 0;
  auto written = with_transaction(db, [&]() -> Status<StoreError> {
    for (const HandBack& step : steps) {
      if (step.copy) {
        TW_TRY(upsert_local_item(db, step.copy->id, step.copy->blob, std::nullopt));
        ++copies;
      }
      TW_TRY(step.never_pushed ? delete_item_row(db, step.id) : clear_item_dirty(db, step.id));
    }
    return set_folder_cursor(db, folder.id, 0);
  });
  if (!written) return fail(CoreError(std::move(written).error()));
  report.conflicts += copies;
  report.errors.push_back(folder.name +
                          ": this shared folder is read-only for you now; your changes to it were kept as "
                          "conflict copies in your own vault");
  return steps.size();
}

// Push (unless `push` is false), then pull since the cursor given, then store the
// pulled rows and the new cursor together. Answers the new cursor.
//
// A dirty row whose blob does not open (or is not an item document) under the vault's
// key is kept as it is: it is not pushed, the pull does not overwrite it, and a
// warning names it. The rest of the vault goes on. Without `push` every dirty row is
// kept as it is and nothing is offered.
Result<std::int64_t, VaultFailure> sync_vault(Database& db, ApiClient& api, const std::optional<std::string>& folder_id,
                                              const Key32& key, std::int64_t since, SyncReport& report,
                                              SyncMemory* memory, bool push = true) {
  const std::optional<std::string_view> wire_folder =
      folder_id ? std::optional<std::string_view>(*folder_id) : std::nullopt;

  auto loaded = load_dirty_rows(db, folder_id);
  if (!loaded) return fail(vault_failure(std::move(loaded).error()));
  std::vector<StoredItem> dirty;
  std::unordered_set<std::string> kept;
  dirty.reserve(loaded->size());
  for (StoredItem& row : *loaded) {
    if (!push) {
      kept.insert(row.id);
      continue;
    }
    if (!row.deleted && !opens_as_item(key, row)) {
      kept.insert(row.id);
      report_unreadable(row.id, report, memory);
      continue;
    }
    dirty.push_back(std::move(row));
  }
  std::unordered_map<std::string, std::size_t> by_id;
  by_id.reserve(dirty.size());
  for (std::size_t i = 0; i < dirty.size(); ++i) by_id.emplace(dirty[i].id, i);

  std::size_t next = 0;
  for (const std::size_t count : plan_push_batches(dirty)) {
    const std::size_t first = next;
    std::vector<WirePushItem> batch;
    batch.reserve(count);
    for (std::size_t i = first; i < first + count; ++i) {
      const StoredItem& row = dirty[i];
      batch.push_back(WirePushItem{row.id, base64_encode(row.blob), row.version, row.deleted});
    }
    next += count;
    auto pushed = push_changes(api, wire_folder, batch);
    if (!pushed) return fail(vault_failure(std::move(pushed).error()));

    for (const WirePushResult& result : pushed->results) {
      // Only a row of this batch takes a result; one naming any other id (another
      // vault's row, a row not offered, an id unknown here) changes nothing.
      const auto found = by_id.find(result.id);
      if (found == by_id.end() || found->second < first || found->second >= first + count) continue;
      const StoredItem& offered = dirty[found->second];
      if (result.status == "ok") {
        if (auto s = mark_item_pushed(db, result.id, result.version); !s) return fail(vault_failure(std::move(s).error()));
        ++report.pushed;
        continue;
      }
      std::vector<std::uint8_t> server_blob;
      if (result.serverBlob) {
        auto decoded = base64_decode(*result.serverBlob);
        if (!decoded) return fail(vault_failure(ApiError::server("bad conflict blob encoding")));
        server_blob = std::move(decoded).value();
      }
      // The server already holds exactly this row: an earlier push was accepted but its
      // reply never arrived (a cut connection, the program killed). Sealed blobs carry
      // a random nonce, so equal bytes can only be our own upload: the row is marked as
      // pushed at the server's version instead of becoming a copy of itself.
      if (result.serverBlob && offered.deleted == result.serverDeleted && offered.blob == server_blob) {
        if (auto s = mark_item_pushed(db, result.id, result.version); !s) return fail(vault_failure(std::move(s).error()));
        ++report.pushed;
        continue;
      }
      ++report.conflicts;
      // The local edit is saved as its own item and the server's version replaces the
      // row in one transaction, so neither the edit nor a second copy can come of a
      // failure in between. A tombstone gets no copy.
      std::optional<ConflictCopy> copy;
      if (!offered.deleted) {
        auto payload = open_item(key, offered);
        if (!payload) return fail(vault_failure(std::move(payload).error()));
        auto sealed = seal_conflict_copy(key, *payload);
        if (!sealed) return fail(vault_failure(std::move(sealed).error()));
        copy = std::move(sealed).value();
      }
      auto tx = Transaction::begin(db);
      if (!tx) return fail(vault_failure(std::move(tx).error()));
      if (copy) {
        if (auto s = upsert_local_item(db, copy->id, copy->blob, folder_id); !s) {
          return fail(vault_failure(std::move(s).error()));
        }
      }
      if (auto s = write_server_row(db, result.id, server_blob, result.version, result.serverDeleted, folder_id, report,
                                    memory);
          !s) {
        return fail(vault_failure(std::move(s).error()));
      }
      if (auto s = tx->commit(); !s) return fail(vault_failure(std::move(s).error()));
    }
  }

  auto pulled = pull_changes(api, wire_folder, since);
  if (!pulled) return fail(vault_failure(std::move(pulled).error()));

  auto tx = Transaction::begin(db);
  if (!tx) return fail(vault_failure(std::move(tx).error()));
  std::uint64_t written = 0;
  for (const WirePulledItem& item : pulled->items) {
    std::vector<std::uint8_t> blob;
    if (!item.blob.empty()) {
      auto decoded = base64_decode(item.blob);
      if (!decoded) return fail(vault_failure(ApiError::server("bad pulled blob encoding")));
      blob = std::move(decoded).value();
    }
    if (kept.contains(item.id)) continue;  // an unreadable local row stays as it is
    auto stored = write_server_row(db, item.id, blob, item.version, item.deleted, folder_id, report, memory);
    if (!stored) return fail(vault_failure(std::move(stored).error()));
    if (*stored) ++written;
  }
  if (auto s = store_cursor(db, folder_id, pulled->latestSeq); !s) return fail(vault_failure(std::move(s).error(), true));
  if (auto s = tx->commit(); !s) return fail(vault_failure(std::move(s).error(), true));
  report.pulled += written;
  return pulled->latestSeq;
}

}  // namespace

std::string write_sync_report(const SyncReport& report) {
  nlohmann::ordered_json out;
  out["pushed"] = report.pushed;
  out["pulled"] = report.pulled;
  out["conflicts"] = report.conflicts;
  out["errors"] = report.errors;
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<std::size_t> plan_push_batches(std::span<const StoredItem> rows) {
  std::vector<std::size_t> batches;
  std::size_t i = 0;
  while (i < rows.size()) {
    std::size_t count = 1;
    std::size_t text = base64_text_length(rows[i].blob.size());
    while (i + count < rows.size() && count < kPushBatchMaxItems) {
      const std::size_t next_text = base64_text_length(rows[i + count].blob.size());
      if (text + next_text > kPushBatchMaxBlobText) break;
      text += next_text;
      ++count;
    }
    batches.push_back(count);
    i += count;
  }
  return batches;
}

std::int64_t parse_cursor(const std::optional<std::vector<std::uint8_t>>& stored) {
  if (!stored) return 0;
  const std::vector<std::uint8_t>& s = *stored;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  if (i == s.size()) return 0;
  // Accumulate towards the sign so that the most negative value fits too.
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    const int digit = s[i] - '0';
    if (negative) {
      if (value < (kMin + digit) / 10) return 0;
      value = value * 10 - digit;
    } else {
      if (value > (kMax - digit) / 10) return 0;
      value = value * 10 + digit;
    }
  }
  return value;
}

std::string conflict_copy_name(const std::string& name) { return name + std::string(kConflictSuffix); }

Result<SyncReport, CoreError> sync_all(Database& db, ApiClient& api, const Key32& vault_key, const Key32* sharing_key,
                                       SyncMemory* memory) {
  SyncReport report;

  auto me = api.get_me();
  if (!me) return fail(CoreError(std::move(me).error()));

  std::vector<std::string> listed;
  listed.reserve(me->sharedFolders.size());
  for (const MeFolder& folder : me->sharedFolders) {
    auto wrapped = base64_decode(folder.wrappedFolderKey);
    if (!wrapped) return fail(CoreError(ApiError::server("bad wrapped folder key encoding")));
    if (auto s = upsert_shared_folder(db, folder.id, folder.name, folder.role, *wrapped); !s) {
      return fail(CoreError(std::move(s).error()));
    }
    listed.push_back(folder.id);
  }

  auto local = load_shared_folders(db);
  if (!local) return fail(CoreError(std::move(local).error()));
  for (const SharedFolderRow& row : *local) {
    if (std::find(listed.begin(), listed.end(), row.id) != listed.end()) continue;
    if (auto s = delete_folder_items(db, row.id); !s) return fail(CoreError(std::move(s).error()));
    if (auto s = delete_shared_folder_row(db, row.id); !s) return fail(CoreError(std::move(s).error()));
  }

  auto stored_cursor = get_meta(db, kCursorKey);
  if (!stored_cursor) return fail(CoreError(std::move(stored_cursor).error()));
  auto personal = sync_vault(db, api, std::nullopt, vault_key, parse_cursor(*stored_cursor), report, memory);
  if (!personal) return fail(std::move(personal).error().error);

  if (sharing_key == nullptr) {
    if (!me->sharedFolders.empty()) report.errors.emplace_back("shared folders skipped: no keypair on this device");
    return report;
  }

  auto folders = load_shared_folders(db);
  if (!folders) return fail(CoreError(std::move(folders).error()));
  for (const SharedFolderRow& row : *folders) {
    auto folder_key = unseal_key(*sharing_key, row.wrapped_key);
    if (!folder_key) {
      report.errors.push_back(row.name + ": could not unseal folder key");
      continue;
    }
    // Nothing is pushed to a folder the account may only read; its pending edits go to
    // the personal vault and the folder is pulled again from the start.
    const bool read_only = row.role == "read";
    std::int64_t since = row.last_seq;
    if (read_only) {
      auto handed_back = hand_back_read_only_edits(db, row, *folder_key, vault_key, report, memory);
      if (!handed_back) {
        folder_key->wipe();
        report.errors.push_back(row.name + ": " + handed_back.error().message());
        continue;
      }
      if (*handed_back > 0) since = 0;
    }
    auto done = sync_vault(db, api, row.id, *folder_key, since, report, memory, /*push=*/!read_only);
    folder_key->wipe();
    if (done) continue;
    VaultFailure failure = std::move(done).error();
    if (failure.stop_run) return fail(std::move(failure.error));
    report.errors.push_back(row.name + ": " + failure.error.message());
  }
  return report;
}

}  // namespace tarnwell
