// The pull and push requests of the personal vault and of shared folders.
#include "core/api/endpoint_util.h"

namespace tarnwell {

Result<PullResponse, ApiError> pull_changes(ApiClient& api, std::optional<std::string_view> folder_id,
                                            std::int64_t since) {
  std::string path;
  if (folder_id) {
    auto id = path_segment(*folder_id);
    if (!id) return fail(std::move(id.error()));
    path = "/folders/" + *id + "/sync";
  } else {
    path = "/sync";
  }
  path += "?since=" + std::to_string(since);
  return read_or_fail<PullResponse>(api.get(path));
}

Result<PushResponse, ApiError> push_changes(ApiClient& api, std::optional<std::string_view> folder_id,
                                            const std::vector<WirePushItem>& items) {
  std::string path;
  if (folder_id) {
    auto id = path_segment(*folder_id);
    if (!id) return fail(std::move(id.error()));
    path = "/folders/" + *id + "/push";
  } else {
    path = "/sync/push";
  }
  nlohmann::json list = nlohmann::json::array();
  for (const WirePushItem& item : items) {
    list.push_back({{"baseVersion", item.baseVersion}, {"blob", item.blob}, {"deleted", item.deleted}, {"id", item.id}});
  }
  // Each item names the version it builds on, so a second copy of a push the server
  // took answers a conflict holding the pushed bytes, which the synchronisation counts
  // as pushed (no copy is made): harmless, and the push keeps its kept-alive connection.
  return read_or_fail<PushResponse>(
      api.post_json(path, {{"items", std::move(list)}}, true, Repeat::Harmless));
}

}  // namespace tarnwell
