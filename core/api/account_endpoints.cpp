// Account, device and unlock-method requests.
#include "core/api/endpoint_util.h"

namespace tarnwell {

// Maps account, device and unlock-method operations onto ApiClient's get, post_json, put_json and
// del helpers, sending binary values base64-encoded through b64. Requests that create or approve
// something go out as Repeat::Once, so the transport gives them a handle of their own with no
// connection reuse. Ids placed in a path pass through path_segment first, and a rejected id fails
// before any request is sent.
Result<MeData, ApiError> ApiClient::get_me() { return read_or_fail<MeData>(get("/me")); }

Status<ApiError> ApiClient::upload_keys(Bytes32 public_key, Bytes enc_private_key) {
  // The reply body is not used; only success or the error is passed back.
  return dropped(post_json("/me/keys",
                           {{"encPrivateKey", b64(enc_private_key)}, {"publicKey", b64(public_key)}}, true,
                           Repeat::Once));
}

Status<ApiError> ApiClient::set_recovery_escrow(std::string_view admin_id, Bytes sealed_vault_key) {
  // put_json sends with the bearer token and Repeat::Harmless, so a pooled, kept-alive handle may
  // carry it.
  return put_json("/recovery/escrow", {{"adminId", admin_id}, {"sealedVaultKey", b64(sealed_vault_key)}});
}

Result<std::vector<WireDevice>, ApiError> ApiClient::list_devices() {
  return read_or_fail<std::vector<WireDevice>>(get("/devices"));
}

Result<WireDevice, ApiError> ApiClient::register_device(std::string_view name, Bytes public_key) {
  return read_or_fail<WireDevice>(
      post_json("/devices", {{"name", name}, {"publicKey", b64(public_key)}}, true, Repeat::Once));
}

Status<ApiError> ApiClient::approve_device(std::string_view device_id, Bytes sealed_vault_key) {
  auto id = path_segment(device_id);
  if (!id) return fail(std::move(id.error()));
  return dropped(post_json("/devices/" + *id + "/approve", {{"sealedVaultKey", b64(sealed_vault_key)}}, true,
                           Repeat::Once));
}

Status<ApiError> ApiClient::revoke_device(std::string_view device_id) {
  auto id = path_segment(device_id);
  if (!id) return fail(std::move(id.error()));
  // del itself sends as Repeat::Once.
  return del("/devices/" + *id);
}

Result<std::vector<WireUnlockMethod>, ApiError> ApiClient::list_unlock_methods() {
  return read_or_fail<std::vector<WireUnlockMethod>>(get("/me/unlock-methods"));
}

Result<WireUnlockMethod, ApiError> ApiClient::add_unlock_method(std::string_view name, Bytes credential_id,
                                                                Bytes32 prf_salt, Bytes wrapped_vault_key) {
  // The transport and type values are fixed: the method added is always a roaming WebAuthn key.
  const nlohmann::json body{{"credentialId", b64(credential_id)}, {"name", name},
                            {"prfSalt", b64(prf_salt)},          {"transports", "ctap-hmac"},
                            {"type", "webauthn-roaming"},        {"wrappedVaultKey", b64(wrapped_vault_key)}};
  return read_or_fail<WireUnlockMethod>(post_json("/me/unlock-methods", body, true, Repeat::Once));
}

Status<ApiError> ApiClient::delete_unlock_method(std::string_view method_id) {
  auto id = path_segment(method_id);
  if (!id) return fail(std::move(id.error()));
  return del("/me/unlock-methods/" + *id);
}

}  // namespace tarnwell
