/*
 * Picks the key for an item row, opens and parses its blob, and builds the page's ItemFull; it
 * also checks shared-folder writes. shared_folder_key yields a copy of the vault key or a shared
 * folder's key unsealed with the sharing key. open_item_row combines that with open_item_row_with,
 * and load_item adds the row lookup and timestamp fill-in. Each routine checks the database and
 * keys it needs and reports their absence as a page sentence.
 */
#include "app/lib/items/item_rows.h"

#include "core/codec/unicode.h"
#include "core/crypto/aead.h"
#include "core/crypto/sealed_box.h"
#include "core/vault/item_time.h"

namespace tarnwell::app {
namespace {

// A view over the id's bytes used as associated data, so a blob opens only under the id it was
// sealed with.
std::span<const std::uint8_t> id_bytes(std::string_view id) {
  return {reinterpret_cast<const std::uint8_t*>(id.data()), id.size()};
}

}  // namespace

bool is_blank(std::string_view text) { return trim_white_space_view(text).empty(); }

Result<Key32, std::string> shared_folder_key(AppStateInner& inner, const std::optional<std::string>& folder_id) {
  if (!inner.keys) return fail(std::string("vault is locked"));
  // A personal row needs neither database nor sharing key, so it returns before those checks.
  if (!folder_id) return inner.keys->vault_key.clone();
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys->sharing_key) return fail(std::string("shared folders need a sharing key; sync once while online"));
  auto folders = load_shared_folders(*inner.db);
  if (!folders) return fail(folders.error().message());
  for (const SharedFolderRow& row : folders.value()) {
    if (row.id != *folder_id) continue;
    auto key = unseal_key(*inner.keys->sharing_key, row.wrapped_key);
    if (!key) return fail(std::string("could not unseal folder key"));
    return std::move(key).value();
  }
  return fail(std::string("you are not a member of that shared folder"));
}

Result<ItemPayload, std::string> open_item_row_with(const Key32& key, const StoredItem& row) {
  auto plain = aead_open(key, id_bytes(row.id), row.blob);
  if (!plain) return fail(plain.error().message());
  return read_item_full(plain->span());
}

Result<ItemPayload, std::string> open_item_row(AppStateInner& inner, const StoredItem& row) {
  auto key = shared_folder_key(inner, row.folder_id);
  if (!key) return fail(std::move(key).error());
  return open_item_row_with(key.value(), row);  // the key copy wipes itself here
}

Result<ItemFull, std::string> load_item(AppStateInner& inner, std::string_view id) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  auto row = get_item_row(*inner.db, id);
  if (!row) return fail(row.error().message());
  // A deleted row answers exactly as a missing one does.
  if (!row.value() || row.value()->deleted) return fail(std::string("item not found"));
  const StoredItem& stored = *row.value();
  auto payload = open_item_row(inner, stored);
  if (!payload) return fail(std::move(payload).error());
  ItemFull item{stored.id, stored.folder_id, std::move(payload).value()};
  // E.g. a createdAt of only spaces takes the row's created_at as millisecond text.
  if (is_blank(item.payload.createdAt)) item.payload.createdAt = timestamp_to_millis_text(stored.created_at);
  if (is_blank(item.payload.updatedAt)) item.payload.updatedAt = timestamp_to_millis_text(stored.updated_at);
  return item;
}

Status<std::string> check_shared_write(AppStateInner& inner, std::string_view folder_id) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  auto folders = load_shared_folders(*inner.db);
  if (!folders) return fail(folders.error().message());
  for (const SharedFolderRow& row : folders.value()) {
    if (row.id != folder_id) continue;
    // Only the role "read" is refused; any other role allows the write.
    if (row.role == "read") return fail(row.name + " is read-only for your account");
    return {};
  }
  return fail(std::string("you are not a member of that shared folder"));
}

}  // namespace tarnwell::app
