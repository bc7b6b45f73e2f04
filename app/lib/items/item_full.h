// The item as the page sees it: an optional id, an optional shared-folder id and the
// payload members side by side in one JSON object (save_item's argument, get_item's
// answer), and the app's readers and writers of item JSON.
//
// Pure functions; no state, no lock, no I/O.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/base/result.h"
#include "core/vault/item_payload.h"

namespace tarnwell::app {

using tarnwell::CustomField;
using tarnwell::ItemPayload;
using tarnwell::PasswordHistoryEntry;

struct ItemFull {
  std::optional<std::string> id;                // absent: a new item
  std::optional<std::string> shared_folder_id;  // absent: the personal vault
  ItemPayload payload;
  bool operator==(const ItemFull&) const = default;
};

// Reads a payload from a blob's plaintext. Error: the reader's message with
// " at line L column C".
[[nodiscard]] Result<ItemPayload, std::string> read_item_full(std::span<const std::uint8_t> plaintext);

// Reads save_item's "item" argument (already parsed): an object whose "id" and
// "sharedFolderId" are strings or null and whose other members form the payload.
// Errors carry no position, e.g. "invalid type: sequence, expected struct ItemFull".
[[nodiscard]] Result<ItemFull, std::string> read_item_full_value(const nlohmann::json& value);

// The compact JSON text of a payload, the plaintext that is sealed into a blob.
[[nodiscard]] Result<std::string, std::string> write_item_full(const ItemPayload& payload);

// get_item's answer: {"id":…,"sharedFolderId":…or null, then the fourteen members}.
[[nodiscard]] Result<std::string, std::string> write_item_full_answer(const ItemFull& item);

}  // namespace tarnwell::app
