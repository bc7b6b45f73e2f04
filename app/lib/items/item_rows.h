// The decisions every item command shares: which key opens a row, whether the account
// may write into a shared folder, and how a row becomes the item the page sees.
//
// A row's `folder_id` names the SHARED folder holding it (NULL: the personal vault);
// personal folders are items of type "folder" that others point at through their
// payload `folderId`. Every item blob is sealed with the item id as associated data,
// under the vault key or under the key of its shared folder.
//
// Every routine works on the record the caller has locked and never locks itself.
// Errors are the sentences the page shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/lib/items/item_full.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"
#include "core/base/secret.h"
#include "core/vault/store.h"

namespace tarnwell::app {

// The key of a shared folder (unsealed from its row with the sharing key), or a copy of
// the vault key when `folder_id` is absent. The caller owns (and so wipes) the copy.
[[nodiscard]] Result<Key32, std::string> shared_folder_key(AppStateInner& inner,
                                                           const std::optional<std::string>& folder_id);

// Opens and parses one row (its deleted flag is not looked at).
[[nodiscard]] Result<ItemPayload, std::string> open_item_row(AppStateInner& inner, const StoredItem& row);

// Opens a row's blob with a key the caller already holds.
[[nodiscard]] Result<ItemPayload, std::string> open_item_row_with(const Key32& key, const StoredItem& row);

// The live item with this id, its blank createdAt/updatedAt filled from the row times.
[[nodiscard]] Result<ItemFull, std::string> load_item(AppStateInner& inner, std::string_view id);

// Refuses a write into a shared folder the account is not a member of or may only read.
[[nodiscard]] Status<std::string> check_shared_write(AppStateInner& inner, std::string_view folder_id);

// Whether a text is empty once Unicode white space is trimmed from both ends.
[[nodiscard]] bool is_blank(std::string_view text);

}  // namespace tarnwell::app
