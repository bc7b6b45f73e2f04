// The item document: the JSON text sealed inside every item blob, and its in-memory
// form `ItemPayload`.
//
// Writing is compact JSON with all fourteen keys in their fixed order, `fields`
// entries as {label, value, hidden}, `passwordHistory` entries as
// {password, changedAt} and `data` keys in ascending byte order.
//
// Reading (`read_item_payload`) is strict: one JSON object (or a positional array of
// at most fourteen values) and nothing after it but JSON white space; every key is
// optional; a known key given twice is "duplicate field `k`"; unknown keys are skipped
// whatever they hold; null is accepted nowhere; nesting is limited to 128 levels.
// Errors are serde-style messages followed by " at line L column C" (the place where
// reading stopped).
//
// `read_item_payload_value` reads the same members out of an already parsed JSON
// object (the item a save request carries); its errors carry no position.
//
// All functions are pure; no state, no locks. Values own their texts.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

struct CustomField {
  std::string label;
  std::string value;
  bool hidden = false;
  bool operator==(const CustomField&) const = default;
};

struct PasswordHistoryEntry {
  std::string password;
  std::string changedAt;  // decimal Unix milliseconds as text
  bool operator==(const PasswordHistoryEntry&) const = default;
};

struct ItemPayload {
  std::string type;
  std::string name;
  std::string username;
  std::string password;
  std::string url;
  std::string notes;
  std::string totp;
  bool favorite = false;
  std::string folderId;  // personal folder; the shared folder is the row's folder_id
  std::vector<CustomField> fields;
  std::vector<PasswordHistoryEntry> passwordHistory;  // newest first
  std::map<std::string, std::string> data;            // std::string orders by bytes
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ItemPayload&) const = default;
};

// Reads one item document from its plaintext bytes.
[[nodiscard]] Result<ItemPayload, PayloadError> read_item_payload(std::string_view text);
[[nodiscard]] inline Result<ItemPayload, PayloadError> read_item_payload(
    std::span<const std::uint8_t> bytes) {
  return read_item_payload(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Reads the payload members out of a parsed JSON object; members with other keys
// (including "id" and "sharedFolderId") are ignored. `value` must be an object; the
// caller checks that and reports its own record name otherwise.
[[nodiscard]] Result<ItemPayload, PayloadError> read_item_payload_members(const nlohmann::json& object);

// The compact JSON text of a payload (UTF-8). Texts that are not valid UTF-8 are
// written with U+FFFD in place of the bad bytes rather than failing.
[[nodiscard]] Result<std::string, PayloadError> write_item_payload(const ItemPayload& payload);

// Member writers: each appends one member to an object being written, in the forms
// described above. `write_item_payload_members` appends all fourteen in order.
void write_custom_fields(nlohmann::ordered_json& object, const std::vector<CustomField>& fields);
void write_password_history(nlohmann::ordered_json& object, const std::vector<PasswordHistoryEntry>& history);
void write_item_data(nlohmann::ordered_json& object, const std::map<std::string, std::string>& data);
void write_item_payload_members(nlohmann::ordered_json& object, const ItemPayload& payload);

// Compact dump that never throws on invalid UTF-8 (bad bytes become U+FFFD).
[[nodiscard]] Result<std::string, PayloadError> dump_compact(const nlohmann::ordered_json& value);

}  // namespace tarnwell
