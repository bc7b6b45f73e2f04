/*
 * Builds the page's listings of items, personal folders and shared folders from the live rows and
 * writes them as compact JSON. Each listing first checks the database and keys. The item and
 * folder listings open rows, skip those that fail and sort by a lower-cased name key. The
 * shared-folder listing only counts rows per folder id. Item summaries are written by hand; folder
 * listings go through ordered_json.
 */
#include "app/lib/items/listings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/lib/items/item_rows.h"
#include "core/codec/unicode.h"
#include "core/vault/item_payload.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Both checks must pass before RowOpener or list_folders dereference inner.keys.
Status<std::string> check_open(AppStateInner& inner) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  return {};
}

// Opens rows for one listing, unsealing each shared folder's key at most once.
class RowOpener final {
 public:
  explicit RowOpener(AppStateInner& inner) : inner_(inner) {}
  Result<ItemPayload, std::string> open(const StoredItem& row) {
    // Personal rows use the vault key in place; check_open has made sure it exists.
    if (!row.folder_id) return open_item_row_with(inner_.keys->vault_key, row);
    auto it = folder_keys_.find(*row.folder_id);
    if (it == folder_keys_.end()) {
      // The Result is cached even on failure, so a folder's key is sought once and each of its
      // rows fails the same way.
      it = folder_keys_.emplace(*row.folder_id, shared_folder_key(inner_, row.folder_id)).first;
    }
    if (!it->second) return fail(it->second.error());
    return open_item_row_with(it->second.value(), row);
  }

 private:
  AppStateInner& inner_;
  std::map<std::string, Result<Key32, std::string>> folder_keys_;  // wiped when the listing ends
};

// The full lower-case mapping of a name. For ASCII text that mapping only changes
// A-Z, so the common case skips ICU.
std::string lower_key(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    // On the first non-ASCII byte the partly lowered copy is dropped and the whole original name
    // takes the full mapping.
    if (static_cast<unsigned char>(c) >= 0x80) return to_lower_full(name);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Stable sort of `items` by `before`, comparing precomputed lower-cased names.
template <class T, class Fav>
void sort_by_name(std::vector<T>& items, Fav favorite) {
  // Keys are computed once per item instead of at every comparison, which would lower each name
  // about log n times.
  std::vector<std::string> keys;
  keys.reserve(items.size());
  for (const T& t : items) keys.push_back(lower_key(t.name));
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool fa = favorite(items[a]);
    const bool fb = favorite(items[b]);
    // Favorites sort first; stability keeps row order among equal keys, e.g. "abc" and "ABC".
    if (fa != fb) return fa;
    return keys[a] < keys[b];  // std::string compares bytes as unsigned
  });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  // The items are moved through the sorted index order, which keeps each key paired with its item
  // during the sort.
  for (std::size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

// Appends `text` as a JSON string: quotation mark, backslash and control characters
// escaped, everything else as it stands. Ill-formed UTF-8 goes through the general
// writer, which replaces it.
void append_json_string(std::string& out, std::string_view text) {
  if (!is_valid_utf8(text)) {
    out.append(to_compact_json(OrderedJson(std::string(text))));
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (c < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[c >> 4U]);
          out.push_back(kHex[c & 0xFU]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

bool item_summary_before(const ItemSummary& a, const ItemSummary& b) {
  // The same order sort_by_name gives list_items, but both names are lowered at every call.
  if (a.favorite != b.favorite) return a.favorite;
  return lower_key(a.name) < lower_key(b.name);
}

Result<std::vector<ItemSummary>, std::string> list_items(AppStateInner& inner) {
  if (auto s = check_open(inner); !s) return fail(std::move(s).error());
  auto rows = list_live_items(*inner.db);
  if (!rows) return fail(rows.error().message());
  RowOpener opener(inner);
  std::vector<ItemSummary> out;
  out.reserve(rows->size());
  for (StoredItem& row : rows.value()) {
    auto opened = opener.open(row);
    // A row that fails to open, e.g. in a shared folder whose key is unavailable, is left out
    // instead of failing the listing.
    if (!opened) continue;
    ItemPayload& p = opened.value();
    // Folder items belong to list_folders; an empty type is shown as login.
    if (p.type == "folder") continue;
    ItemSummary s;
    s.id = std::move(row.id);
    s.kind = p.type.empty() ? std::string("login") : std::move(p.type);
    s.name = std::move(p.name);
    s.username = std::move(p.username);
    s.url = std::move(p.url);
    s.favorite = p.favorite;
    s.hasTotp = !p.totp.empty();
    s.folderId = std::move(p.folderId);
    s.sharedFolderId = std::move(row.folder_id);
    s.fieldCount = p.fields.size();
    out.push_back(std::move(s));
  }
  sort_by_name(out, [](const ItemSummary& s) { return s.favorite; });
  return out;
}

Result<std::vector<FolderSummary>, std::string> list_folders(AppStateInner& inner) {
  if (auto s = check_open(inner); !s) return fail(std::move(s).error());
  auto rows = list_live_items(*inner.db);
  if (!rows) return fail(rows.error().message());
  std::vector<FolderSummary> folders;
  std::map<std::string, std::uint64_t> counts;
  for (const StoredItem& row : rows.value()) {
    // Only rows without folder_id are opened, with the vault key, so shared rows are never folders
    // or counted here.
    if (row.folder_id) continue;
    auto opened = open_item_row_with(inner.keys->vault_key, row);
    if (!opened) continue;
    if (opened->type == "folder") {
      folders.push_back(FolderSummary{row.id, std::move(opened->name), 0});
    } else if (!opened->folderId.empty()) {
      // Counts are keyed by payload folderId; an id naming no folder row is counted but never
      // read.
      ++counts[opened->folderId];
    }
  }
  for (FolderSummary& f : folders) {
    auto it = counts.find(f.id);
    f.count = it == counts.end() ? 0 : it->second;
  }
  // Folders have no favorite flag, so name alone orders them.
  sort_by_name(folders, [](const FolderSummary&) { return false; });
  return folders;
}

Result<std::vector<SharedFolderSummary>, std::string> list_shared_folders(AppStateInner& inner) {
  if (auto s = check_open(inner); !s) return fail(std::move(s).error());
  auto rows = list_live_items(*inner.db);
  if (!rows) return fail(rows.error().message());
  auto folders = load_shared_folders(*inner.db);
  if (!folders) return fail(folders.error().message());
  std::map<std::string, std::uint64_t> counts;
  for (const StoredItem& row : rows.value()) {
    // Rows are counted without opening them, so a count includes rows that cannot be opened; the
    // answer keeps load_shared_folders' order.
    if (row.folder_id) ++counts[*row.folder_id];
  }
  std::vector<SharedFolderSummary> out;
  out.reserve(folders->size());
  for (SharedFolderRow& f : folders.value()) {
    auto it = counts.find(f.id);
    const bool can_write = f.role != "read";
    out.push_back(SharedFolderSummary{std::move(f.id), std::move(f.name), std::move(f.role),
                                      it == counts.end() ? 0 : it->second, can_write});
  }
  return out;
}

std::string write_item_summaries(const std::vector<ItemSummary>& items) {
  // Written directly: this answer can hold tens of thousands of entries.
  std::string out;
  // 200 bytes per entry is only an initial guess; the string grows beyond it as needed.
  out.reserve(items.size() * 200 + 2);
  out.push_back('[');
  for (const ItemSummary& s : items) {
    // After the opening bracket the size is 1, so every entry but the first gets a comma.
    if (out.size() > 1) out.push_back(',');
    out.append("{\"id\":");
    append_json_string(out, s.id);
    out.append(",\"kind\":");
    append_json_string(out, s.kind);
    out.append(",\"name\":");
    append_json_string(out, s.name);
    out.append(",\"username\":");
    append_json_string(out, s.username);
    out.append(",\"url\":");
    append_json_string(out, s.url);
    out.append(s.favorite ? ",\"favorite\":true" : ",\"favorite\":false");
    out.append(s.hasTotp ? ",\"hasTotp\":true" : ",\"hasTotp\":false");
    out.append(",\"folderId\":");
    append_json_string(out, s.folderId);
    out.append(",\"sharedFolderId\":");
    if (s.sharedFolderId) {
      append_json_string(out, *s.sharedFolderId);
    } else {
      out.append("null");
    }
    out.append(",\"fieldCount\":");
    out.append(std::to_string(s.fieldCount));
    out.push_back('}');
  }
  out.push_back(']');
  return out;
}

std::string write_folder_summaries(const std::vector<FolderSummary>& folders) {
  OrderedJson arr = OrderedJson::array();
  for (const FolderSummary& f : folders) {
    OrderedJson o = OrderedJson::object();
    // ordered_json writes id, name and count in insertion order.
    o["id"] = f.id;
    o["name"] = f.name;
    o["count"] = f.count;
    arr.push_back(std::move(o));
  }
  return to_compact_json(arr);
}

std::string write_shared_folder_summaries(const std::vector<SharedFolderSummary>& folders) {
  OrderedJson arr = OrderedJson::array();
  for (const SharedFolderSummary& f : folders) {
    OrderedJson o = OrderedJson::object();
    o["id"] = f.id;
    o["name"] = f.name;
    o["role"] = f.role;
    o["count"] = f.count;
    o["canWrite"] = f.canWrite;
    arr.push_back(std::move(o));
  }
  return to_compact_json(arr);
}

}  // namespace tarnwell::app
