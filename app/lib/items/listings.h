// The three listings the page shows: items (summaries without secrets), personal
// folders with their item counts, and shared folders with the account's role.
//
// Each works on the record the caller has locked; rows that do not open or parse are
// left out without notice. Errors are the sentences the page shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

struct ItemSummary {
  std::string id;
  std::string kind;  // the payload type, "login" when empty
  std::string name;
  std::string username;
  std::string url;
  bool favorite = false;
  bool hasTotp = false;
  std::string folderId;
  std::optional<std::string> sharedFolderId;
  std::uint64_t fieldCount = 0;
  bool operator==(const ItemSummary&) const = default;
};

struct FolderSummary {
  std::string id;
  std::string name;
  std::uint64_t count = 0;
  bool operator==(const FolderSummary&) const = default;
};

struct SharedFolderSummary {
  std::string id;
  std::string name;
  std::string role;
  std::uint64_t count = 0;
  bool canWrite = false;
  bool operator==(const SharedFolderSummary&) const = default;
};

// The listing order: favourites first, then the full Unicode lower-case of the names
// compared as UTF-8 bytes.
[[nodiscard]] bool item_summary_before(const ItemSummary& a, const ItemSummary& b);

[[nodiscard]] Result<std::vector<ItemSummary>, std::string> list_items(AppStateInner& inner);
[[nodiscard]] Result<std::vector<FolderSummary>, std::string> list_folders(AppStateInner& inner);
[[nodiscard]] Result<std::vector<SharedFolderSummary>, std::string> list_shared_folders(AppStateInner& inner);

// Compact JSON arrays with the members in the order of the structs above.
[[nodiscard]] std::string write_item_summaries(const std::vector<ItemSummary>& items);
[[nodiscard]] std::string write_folder_summaries(const std::vector<FolderSummary>& folders);
[[nodiscard]] std::string write_shared_folder_summaries(const std::vector<SharedFolderSummary>& folders);

}  // namespace tarnwell::app
