/*
 * Converts items between JSON and ItemPayload or ItemFull, turning the codec's structured errors
 * into their text. Blob plaintext is read and written by the payload codec as it stands. The
 * page's form adds optional id and sharedFolderId members beside the payload members in one
 * object.
 */
#include "app/lib/items/item_full.h"

#include "core/codec/json_document.h"

namespace tarnwell::app {

Result<ItemPayload, std::string> read_item_full(std::span<const std::uint8_t> plaintext) {
  auto r = read_item_payload(plaintext);
  if (!r) return fail(std::move(r).error().text);
  return std::move(r).value();
}

Result<ItemFull, std::string> read_item_full_value(const nlohmann::json& value) {
  if (!value.is_object()) return fail("invalid type: " + json::describe(value) + ", expected struct ItemFull");
  ItemFull item;
  // A missing or null member leaves the optional empty, meaning a new item or the personal vault;
  // any other non-string value is refused.
  for (const char* key : {"id", "sharedFolderId"}) {
    auto it = value.find(key);
    if (it == value.end() || it->is_null()) continue;
    if (!it->is_string()) return fail("invalid type: " + json::describe(*it) + ", expected a string");
    (std::string_view(key) == "id" ? item.id : item.shared_folder_id) = it->get<std::string>();
  }
  auto payload = read_item_payload_members(value);
  if (!payload) return fail(std::move(payload).error().text);
  item.payload = std::move(payload).value();
  return item;
}

Result<std::string, std::string> write_item_full(const ItemPayload& payload) {
  auto r = write_item_payload(payload);
  if (!r) return fail(std::move(r).error().text);
  return std::move(r).value();
}

Result<std::string, std::string> write_item_full_answer(const ItemFull& item) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  // ordered_json keeps insertion order, so id and sharedFolderId always lead, written as null when
  // absent.
  o["id"] = item.id ? nlohmann::ordered_json(*item.id) : nlohmann::ordered_json(nullptr);
  o["sharedFolderId"] =
      item.shared_folder_id ? nlohmann::ordered_json(*item.shared_folder_id) : nlohmann::ordered_json(nullptr);
  write_item_payload_members(o, item.payload);
  auto r = dump_compact(o);
  if (!r) return fail(std::move(r).error().text);
  return std::move(r).value();
}

}  // namespace tarnwell::app
