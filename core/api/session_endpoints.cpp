// Sign-in, session, password change, recovery and single-sign-on requests.
#include "core/api/endpoint_util.h"
#include "core/api/sso.h"

namespace tarnwell {

namespace {

// A request that answers a LoginData and installs its access token on success only.
Result<LoginData, ApiError> login_like(ApiClient& api, Result<ApiReply, ApiError> r) {
  auto data = read_or_fail<LoginData>(std::move(r));
  if (data) api.set_token(data->accessToken);
  return data;
}

}  // namespace

Result<PreloginResult, ApiError> ApiClient::prelogin(std::string_view email) {
  // Only reads the account's parameters.
  auto resp = read_or_fail<Resp>(
      post_json("/auth/prelogin", nlohmann::json{{"email", email}}, false, Repeat::Harmless));
  if (!resp) return fail(std::move(resp.error()));
  return PreloginResult{std::move(resp->kdf), policies_from_json(resp->policies)};
}

Result<LoginData, ApiError> ApiClient::login(std::string_view email, Bytes32 auth_key) {
  nlohmann::json body{{"authKey", b64(auth_key)}, {"email", email}};
  auto r = post_json("/auth/login", body, false, Repeat::Once);
  wipe_json(body);
  return login_like(*this, std::move(r));
}

Status<ApiError> ApiClient::register_account(std::string_view email, Bytes32 auth_key, const KdfObject& kdf,
                                             Bytes wrapped_vault_key) {
  nlohmann::json body{{"authKey", b64(auth_key)},
                      {"email", email},
                      {"kdf", kdf_object(kdf)},
                      {"wrappedVaultKey", b64(wrapped_vault_key)}};
  auto r = post_json("/auth/register", body, false, Repeat::Once);
  wipe_json(body);
  return dropped(std::move(r));
}

Result<TokenPair, ApiError> ApiClient::refresh_tokens(std::string_view refresh_token) {
  nlohmann::json body{{"refreshToken", refresh_token}};
  auto pair = read_or_fail<TokenPair>(post_json("/auth/refresh", body, false, Repeat::Once));
  wipe_json(body);
  if (pair) set_token(pair->accessToken);
  return pair;
}

Status<ApiError> ApiClient::logout(std::string_view refresh_token) {
  nlohmann::json body{{"refreshToken", refresh_token}};
  // Revoking a token twice leaves it revoked, and callers ignore the answer.
  auto r = post_json("/auth/logout", body, false, Repeat::Harmless);
  wipe_json(body);
  return dropped(std::move(r));
}

Result<LoginData, ApiError> ApiClient::change_password(Bytes32 current_auth_key, Bytes32 new_auth_key,
                                                       const KdfObject& kdf, Bytes wrapped_vault_key) {
  nlohmann::json body{{"currentAuthKey", b64(current_auth_key)},
                      {"kdf", kdf_object(kdf)},
                      {"newAuthKey", b64(new_auth_key)},
                      {"wrappedVaultKey", b64(wrapped_vault_key)}};
  auto r = post_json("/auth/password", body, true, Repeat::Once);
  wipe_json(body);
  return login_like(*this, std::move(r));
}

Result<RecoveryClaim, ApiError> ApiClient::recovery_claim(std::string_view email, Bytes32 ticket) {
  nlohmann::json body{{"email", email}, {"ticket", b64(ticket)}};
  auto r = post_json("/auth/recovery/claim", body, false, Repeat::Once);
  wipe_json(body);
  return read_or_fail<RecoveryClaim>(std::move(r));
}

Result<LoginData, ApiError> ApiClient::complete_recovery(std::string_view email, Bytes32 ticket, Bytes32 new_auth_key,
                                                         const KdfObject& kdf, Bytes wrapped_vault_key) {
  nlohmann::json body{{"email", email},
                      {"kdf", kdf_object(kdf)},
                      {"newAuthKey", b64(new_auth_key)},
                      {"ticket", b64(ticket)},
                      {"wrappedVaultKey", b64(wrapped_vault_key)}};
  auto r = post_json("/auth/recovery/complete", body, false, Repeat::Once);
  wipe_json(body);
  return login_like(*this, std::move(r));
}

Result<SsoAvailability, ApiError> ApiClient::sso_config(std::string_view email) {
  return read_or_fail<SsoAvailability>(get("/auth/sso/config?email=" + percent_encode_query(email)));
}

Result<SsoSession, ApiError> ApiClient::sso_exchange(std::string_view code) {
  nlohmann::json body{{"code", code}};
  auto r = post_json("/auth/sso/exchange", body, false, Repeat::Once);
  wipe_json(body);
  return read_or_fail<SsoSession>(std::move(r));
}

std::string ApiClient::sso_start_url(std::uint16_t port, std::string_view email) const {
  const std::string redirect = "http://127.0.0.1:" + std::to_string(port) + "/cb";
  return base_url_ + "/api/v1/auth/sso/start?redirect=" + percent_encode_query(redirect) +
         "&email=" + percent_encode_query(email);
}

Status<ApiError> ApiClient::setup_sso_vault(Bytes32 auth_key, const KdfObject& kdf, Bytes wrapped_vault_key) {
  nlohmann::json body{
      {"authKey", b64(auth_key)}, {"kdf", kdf_object(kdf)}, {"wrappedVaultKey", b64(wrapped_vault_key)}};
  auto r = post_json("/auth/sso/vault", body, true, Repeat::Once);
  wipe_json(body);
  return dropped(std::move(r));
}

}  // namespace tarnwell
