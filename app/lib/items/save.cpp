/*
 * Saves items and personal folders into the local store. save_item checks and normalises the
 * payload and works out whether the row is new, updated in place or moved to another container. It
 * then gets the key from shared_folder_key and passes the payload to seal_and_store, which writes
 * it as JSON, seals it with the record id as associated data and upserts the row. A move writes
 * the new row first and only then tombstones the old id. save_folder uses the same sealing path
 * with the vault key and no shared folder.
 */
#include "app/lib/items/save.h"

#include <algorithm>
#include <utility>

#include "app/lib/items/item_rows.h"
#include "core/codec/unicode.h"
#include "core/codec/uuid.h"
#include "core/crypto/aead.h"
#include "core/vault/item_time.h"
#include "core/vault/store.h"

namespace tarnwell::app {
namespace {

// Views the string's bytes without copying; the span is valid only as long as `s` is.
std::span<const std::uint8_t> bytes_of(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Writes, seals and stores one record; `key` is the copy the caller owns.
Status<std::string> seal_and_store(AppStateInner& inner, const Key32& key, const std::string& id,
                                   const ItemPayload& payload, const std::optional<std::string>& folder_id) {
  auto plaintext = write_item_full(payload);
  if (!plaintext) return fail(std::move(plaintext).error());
  // The id is the associated data, so a blob opens only for the row id it was sealed under.
  auto blob = aead_seal(key, bytes_of(id), bytes_of(plaintext.value()));
  // The plaintext is wiped before the seal result is checked, so a failed seal does not leave the
  // JSON in memory.
  wipe_string(plaintext.value());
  if (!blob) return fail(blob.error().message());
  if (auto s = upsert_local_item(*inner.db, id, blob.value(), folder_id); !s) return fail(s.error().message());
  return {};
}

}  // namespace

void push_front_history_entry(std::vector<PasswordHistoryEntry>& history, PasswordHistoryEntry entry) {
  history.insert(history.begin(), std::move(entry));
}

Result<std::string, std::string> save_item(AppStateInner& inner, ItemFull item) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  ItemPayload& p = item.payload;
  if (is_blank(p.name)) return fail(std::string("name is required"));
  const std::optional<std::string>& target = item.shared_folder_id;
  if (target) {
    if (auto s = check_shared_write(inner, *target); !s) return fail(std::move(s).error());
  }
  // An item without an id is new and gets a fresh UUID.
  std::string id = item.id ? *item.id : new_uuid_v4();
  if (p.type.empty()) p.type = "login";
  // Drops custom fields whose label is blank and whose value is empty; a field with only one of
  // the two filled is kept.
  std::erase_if(p.fields, [](const CustomField& f) { return is_blank(f.label) && f.value.empty(); });
  // An item in a shared folder keeps no personal folder id.
  if (target) p.folderId.clear();
  const std::string now = now_millis_text();
  if (is_blank(p.createdAt)) p.createdAt = now;
  p.updatedAt = now;

  auto existing = get_item_row(*inner.db, id);
  if (!existing) return fail(existing.error().message());
  const std::optional<StoredItem>& row = existing.value();
  std::optional<std::string> old_id;
  // Example: a stored row with folder_id "A" saved with no target counts as a move and needs write
  // access to "A". A personal row saved with target "B" is also a move, but there is no source to
  // check.
  if (row && row->folder_id != target) {
    // Moving out of a shared folder removes the item there: that needs write access too.
    if (row->folder_id) {
      if (auto s = check_shared_write(inner, *row->folder_id); !s) return fail(std::move(s).error());
    }
    old_id = id;
    id = new_uuid_v4();
  }

  auto key = shared_folder_key(inner, target);
  if (!key) return fail(std::move(key).error());

  // Password history is kept only on an in-place update. The old row was sealed with the same key
  // because its container did not change. A row that does not open adds no entry.
  if (row && !old_id) {
    auto stored = open_item_row_with(key.value(), *row);
    if (stored && !stored->password.empty() && stored->password != p.password) {
      push_front_history_entry(p.passwordHistory, PasswordHistoryEntry{stored->password, now});
      // At most 25 entries, newest first: with 25 already stored, the push makes 26 and the oldest
      // is cut.
      if (p.passwordHistory.size() > kPasswordHistoryLimit) p.passwordHistory.resize(kPasswordHistoryLimit);
    }
  }

  if (auto s = seal_and_store(inner, key.value(), id, p, target); !s) return fail(std::move(s).error());
  // The tombstone comes after the new row is stored, so a failed store leaves the old row
  // untouched.
  if (old_id) {
    if (auto s = tombstone_item(*inner.db, *old_id); !s) return fail(s.error().message());
  }
  return id;
}

Result<std::string, std::string> save_folder(AppStateInner& inner, std::optional<std::string> id,
                                             const std::string& name) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  std::string trimmed = trim_white_space(name);
  if (trimmed.empty()) return fail(std::string("folder name is required"));
  std::string folder_id = id ? std::move(*id) : new_uuid_v4();
  ItemPayload folder;
  folder.type = "folder";
  folder.name = std::move(trimmed);
  if (auto s = seal_and_store(inner, inner.keys->vault_key, folder_id, folder, std::nullopt); !s) {
    return fail(std::move(s).error());
  }
  return folder_id;
}

}  // namespace tarnwell::app
