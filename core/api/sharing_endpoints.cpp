// Shared-folder, organisation-member, family and audit requests.
#include "core/api/endpoint_util.h"

namespace tarnwell {

Result<std::string, ApiError> ApiClient::create_folder(std::string_view name, Bytes wrapped_folder_key) {
  auto r = post_json("/folders", {{"name", name}, {"wrappedFolderKey", b64(wrapped_folder_key)}}, true,
                     Repeat::Once);
  if (!r) return fail(std::move(r.error()));
  return read_created_folder_id(r.value());
}

Status<ApiError> ApiClient::delete_folder(std::string_view folder_id) {
  auto id = path_segment(folder_id);
  if (!id) return fail(std::move(id.error()));
  return del("/folders/" + *id);
}

Result<std::vector<WireFolderMember>, ApiError> ApiClient::list_folder_members(std::string_view folder_id) {
  auto id = path_segment(folder_id);
  if (!id) return fail(std::move(id.error()));
  return read_or_fail<std::vector<WireFolderMember>>(get("/folders/" + *id + "/members"));
}

Status<ApiError> ApiClient::set_folder_member(std::string_view folder_id, std::string_view user_id,
                                              std::string_view role, std::optional<Bytes> wrapped_folder_key) {
  auto folder = path_segment(folder_id);
  if (!folder) return fail(std::move(folder.error()));
  auto user = path_segment(user_id);
  if (!user) return fail(std::move(user.error()));
  nlohmann::json body{{"role", role}};
  if (wrapped_folder_key) body["wrappedFolderKey"] = b64(*wrapped_folder_key);
  return put_json("/folders/" + *folder + "/members/" + *user, body);
}

Status<ApiError> ApiClient::remove_folder_member(std::string_view folder_id, std::string_view user_id) {
  auto folder = path_segment(folder_id);
  if (!folder) return fail(std::move(folder.error()));
  auto user = path_segment(user_id);
  if (!user) return fail(std::move(user.error()));
  return del("/folders/" + *folder + "/members/" + *user);
}

Result<std::vector<WireTenantMember>, ApiError> ApiClient::list_tenant_members() {
  return read_or_fail<std::vector<WireTenantMember>>(get("/tenant/members"));
}

Result<nlohmann::json, ApiError> ApiClient::family_create(std::string_view name) {
  return read_or_fail<nlohmann::json>(post_json("/family", {{"name", name}}, true, Repeat::Once));
}

Result<nlohmann::json, ApiError> ApiClient::family_invite() {
  return read_or_fail<nlohmann::json>(
      post_json("/family/invite", nlohmann::json::object(), true, Repeat::Once));
}

Result<nlohmann::json, ApiError> ApiClient::family_join(std::string_view code) {
  return read_or_fail<nlohmann::json>(post_json("/family/join", {{"code", code}}, true, Repeat::Once));
}

Status<ApiError> ApiClient::record_audit_event(std::string_view action, std::string_view target_type,
                                               std::string_view target_id, std::string_view target_name) {
  const nlohmann::json body{
      {"action", action}, {"targetId", target_id}, {"targetName", target_name}, {"targetType", target_type}};
  return dropped(post_json("/audit", body, true, Repeat::Once));
}

Result<nlohmann::json, ApiError> ApiClient::audit_item(std::string_view item_id) {
  auto id = path_segment(item_id);
  if (!id) return fail(std::move(id.error()));
  return read_or_fail<nlohmann::json>(get("/audit/item/" + *id));
}

}  // namespace tarnwell
