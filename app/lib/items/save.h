// Saving items and personal folders on this device. A save seals the item's JSON with
// the right key (vault key, or the shared folder's key) and the item id as associated
// data, stores it as a changed (dirty) row for the next synchronisation and answers the
// id. Moving an item between the personal vault and a shared folder (or between two
// shared folders) gives it a new id and turns the old row into a tombstone; both the
// destination and the source of a move must be writable.
//
// Both work on the record the caller has locked. Errors are the page's sentences.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/items/item_full.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

inline constexpr std::size_t kPasswordHistoryLimit = 25;

// Inserts `entry` at the front; the others move back by one.
void push_front_history_entry(std::vector<PasswordHistoryEntry>& history, PasswordHistoryEntry entry);

[[nodiscard]] Result<std::string, std::string> save_item(AppStateInner& inner, ItemFull item);

[[nodiscard]] Result<std::string, std::string> save_folder(AppStateInner& inner, std::optional<std::string> id,
                                                           const std::string& name);

}  // namespace tarnwell::app
