// The vault server's HTTP API client: one server's base address, a small pool of
// libcurl easy handles and the current access token.
//
// Every request goes to "{base_url}/api/v1{path}" through one of the four request
// forms (post_json, put_json, del, get). A reply whose status is 2xx comes back as a
// `ApiReply` (a "checked reply"); 401, 409, 429 and every other non-2xx status become an
// `ApiError` (see `check_status`). Endpoints read a checked reply as their record with
// `read_reply<T>` (core/api/records.h) or drop it unread.
//
// Ownership: an ApiClient owns its easy handles (and through them their kept-alive
// connections); they are released when the client is destroyed.
// Thread-safety: one ApiClient may be used by several threads at once. Each request
// takes its own easy handle, from the pool or (sent `Once`) a new one, so a handle is
// never used by two threads at once, and copies the token while holding the token lock;
// the token lock is held only to copy or replace the token, never across a request.
// Callers that also hold the application's state lock take that lock first.
// Nothing is retried here, and no request reaches the server twice unless that is
// harmless (see `Repeat`); refresh-and-retry after "unauthorized" belongs to callers.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/api/policies.h"
#include "core/api/records.h"
#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

// The largest reply body the client takes in (1 GiB, far above a vault of 100,000
// items); a longer one is refused with Server "response body too large" instead of
// filling memory.
inline constexpr std::size_t kMaxReplyBody = std::size_t{1} << 30;

// Settings of the HTTP client that tests may change; the defaults are the product's.
struct ClientOptions {
  // From sending a request until the final reply's status line and headers arrived
  // (redirects included).
  std::chrono::milliseconds head_timeout{30000};
  // Reading a reply body, counted from the moment the head has arrived.
  std::chrono::milliseconds body_timeout{30000};
  // Extra trust anchors (PEM file) in place of the system's root set; empty = system.
  std::string ca_file;
  // The reply body cap; only tests lower it.
  std::size_t max_reply_body = kMaxReplyBody;
};

// A reply whose status has been seen. Bodies are received during the request; whether
// the body arrived whole within its deadline is recorded, and only a reader that needs
// the body looks at it.
struct ApiReply {
  // TooLarge: the body (announced or received) passed the client's cap; it was not kept.
  enum class BodyState { Complete, TimedOut, Failed, TooLarge };

  long status = 0;
  std::string body;
  BodyState body_state = BodyState::Complete;
  std::string url;  // the request address as sent (for failure texts)
};

// Whether a request may reach the server a second time without harm.
//
// libcurl sends a request once more, on a new connection, when the kept-alive connection
// it went out on closes before any byte of the reply arrived, whatever the method, and
// the server may already have acted on the first copy. A `Once` request therefore goes
// out on a handle of its own with no kept-alive connection and keeps none (a redirect
// of it gets a new connection too), so libcurl never sends it twice; each one costs a
// new connection (and TLS handshake). `Harmless` requests share kept-alive connections.
//
// GET reads and PUT replaces a value, so both are harmless; DELETE is sent once (a
// second one would answer "not found" for what the first removed); each POST says which
// it is: only the ones that read (prelogin), cannot matter (logout) or whose repeat the
// caller recognises (a sync push names the version it builds on) are harmless.
enum class Repeat { Once, Harmless };

// Byte arguments of endpoints (keys, salts, sealed boxes) are passed as spans.
using Bytes = std::span<const std::uint8_t>;
using Bytes32 = std::span<const std::uint8_t, 32>;

// Key-derivation numbers and salt sent to the server (register, password change,
// recovery completion, single-sign-on vault set-up). "algorithm" is always "argon2id".
struct KdfObject {
  std::uint32_t memory_kib = 0;
  std::uint32_t iterations = 0;
  std::uint32_t parallelism = 0;
  Bytes salt;
};

// The prelogin answer: the server's key-derivation parameters (salt still base64) and
// the organisation's policies.
struct PreloginResult {
  WireKdf kdf;
  Policies policies;
};

class ApiClient final {
 public:
  // `base_url` is a connection address (normalize_server_url); every trailing "/" is
  // removed. Building the HTTP client cannot fail for the caller.
  explicit ApiClient(std::string base_url, ClientOptions options = {});
  ~ApiClient();
  ApiClient(const ApiClient&) = delete;
  ApiClient& operator=(const ApiClient&) = delete;
  ApiClient(ApiClient&&) = delete;
  ApiClient& operator=(ApiClient&&) = delete;

  [[nodiscard]] const std::string& base_url() const { return base_url_; }

  // Replaces the access token (the old one is wiped).
  void set_token(std::string_view token);
  // A copy of the current access token (for callers that store the session).
  [[nodiscard]] std::string token() const;

  // --- The four request forms ------------------------------------------------------
  // POST with a JSON body; the bearer header only when `authenticated`.
  [[nodiscard]] Result<ApiReply, ApiError> post_json(std::string_view path, const nlohmann::json& body,
                                                     bool authenticated, Repeat repeat);
  // PUT with a JSON body, authenticated (harmless to repeat); a success body is dropped.
  [[nodiscard]] Status<ApiError> put_json(std::string_view path, const nlohmann::json& body);
  // DELETE without a body, authenticated, sent once; a success body is dropped.
  [[nodiscard]] Status<ApiError> del(std::string_view path);
  // GET without a body, authenticated, harmless to repeat (a query string is part of
  // the path).
  [[nodiscard]] Result<ApiReply, ApiError> get(std::string_view path);

  // 2xx -> the reply; 401 Unauthorized; 409 Conflict; 429 RateLimited; any other
  // status -> Server "HTTP {status}: {body as lossy UTF-8}" (empty body text when the
  // body did not arrive whole).
  [[nodiscard]] static Result<ApiReply, ApiError> check_status(ApiReply reply);

  // --- Sign-in and session (unauthenticated POSTs) --------------------------------
  [[nodiscard]] Result<PreloginResult, ApiError> prelogin(std::string_view email);
  // Sets the token to the reply's access token on success only.
  [[nodiscard]] Result<LoginData, ApiError> login(std::string_view email, Bytes32 auth_key);
  [[nodiscard]] Status<ApiError> register_account(std::string_view email, Bytes32 auth_key,
                                                  const KdfObject& kdf, Bytes wrapped_vault_key);
  // Sets the token to the new access token on success only.
  [[nodiscard]] Result<TokenPair, ApiError> refresh_tokens(std::string_view refresh_token);
  // POST "/auth/logout" {"refreshToken"}; the reply is dropped. Callers ignore errors.
  [[nodiscard]] Status<ApiError> logout(std::string_view refresh_token);

  // --- Password change, recovery, single sign-on ----------------------------------
  // Authenticated; sets the token on success only.
  [[nodiscard]] Result<LoginData, ApiError> change_password(Bytes32 current_auth_key, Bytes32 new_auth_key,
                                                            const KdfObject& kdf, Bytes wrapped_vault_key);
  // POST "/auth/recovery/claim" {"email","ticket"}, unauthenticated; token unchanged.
  [[nodiscard]] Result<RecoveryClaim, ApiError> recovery_claim(std::string_view email, Bytes32 ticket);
  // Unauthenticated; sets the token on success only.
  [[nodiscard]] Result<LoginData, ApiError> complete_recovery(std::string_view email, Bytes32 ticket,
                                                              Bytes32 new_auth_key, const KdfObject& kdf,
                                                              Bytes wrapped_vault_key);
  // GET "/auth/sso/config?email={encoded}" with the client's (normally empty) token.
  [[nodiscard]] Result<SsoAvailability, ApiError> sso_config(std::string_view email);
  // POST "/auth/sso/exchange" {"code"}, unauthenticated; does not set the token.
  [[nodiscard]] Result<SsoSession, ApiError> sso_exchange(std::string_view code);
  // "{base_url}/api/v1/auth/sso/start?redirect=…&email=…" for the browser, the
  // redirect being "http://127.0.0.1:{port}/cb".
  [[nodiscard]] std::string sso_start_url(std::uint16_t port, std::string_view email) const;
  // Authenticated; the reply is dropped; the token is not changed.
  [[nodiscard]] Status<ApiError> setup_sso_vault(Bytes32 auth_key, const KdfObject& kdf, Bytes wrapped_vault_key);

  // --- Account ---------------------------------------------------------------------
  [[nodiscard]] Result<MeData, ApiError> get_me();
  // POST "/me/keys" {"encPrivateKey","publicKey"}; the reply is dropped.
  [[nodiscard]] Status<ApiError> upload_keys(Bytes32 public_key, Bytes enc_private_key);
  // PUT "/recovery/escrow" {"adminId","sealedVaultKey"}.
  [[nodiscard]] Status<ApiError> set_recovery_escrow(std::string_view admin_id, Bytes sealed_vault_key);

  // --- Devices -----------------------------------------------------------------------
  [[nodiscard]] Result<std::vector<WireDevice>, ApiError> list_devices();
  [[nodiscard]] Result<WireDevice, ApiError> register_device(std::string_view name, Bytes public_key);
  [[nodiscard]] Status<ApiError> approve_device(std::string_view device_id, Bytes sealed_vault_key);
  // DELETE "/devices/{id}".
  [[nodiscard]] Status<ApiError> revoke_device(std::string_view device_id);

  // --- Unlock methods ------------------------------------------------------------------
  [[nodiscard]] Result<std::vector<WireUnlockMethod>, ApiError> list_unlock_methods();
  // "type" is always "webauthn-roaming" and "transports" "ctap-hmac".
  [[nodiscard]] Result<WireUnlockMethod, ApiError> add_unlock_method(std::string_view name, Bytes credential_id,
                                                                     Bytes32 prf_salt, Bytes wrapped_vault_key);
  [[nodiscard]] Status<ApiError> delete_unlock_method(std::string_view method_id);

  // --- Shared folders and organisation members -----------------------------------------
  // Answers the new folder's id.
  [[nodiscard]] Result<std::string, ApiError> create_folder(std::string_view name, Bytes wrapped_folder_key);
  [[nodiscard]] Status<ApiError> delete_folder(std::string_view folder_id);
  [[nodiscard]] Result<std::vector<WireFolderMember>, ApiError> list_folder_members(std::string_view folder_id);
  // Without a key the body is exactly {"role":…}.
  [[nodiscard]] Status<ApiError> set_folder_member(std::string_view folder_id, std::string_view user_id,
                                                   std::string_view role,
                                                   std::optional<Bytes> wrapped_folder_key);
  [[nodiscard]] Status<ApiError> remove_folder_member(std::string_view folder_id, std::string_view user_id);
  [[nodiscard]] Result<std::vector<WireTenantMember>, ApiError> list_tenant_members();

  // --- Family and audit (replies passed on as any JSON value) --------------------------
  [[nodiscard]] Result<nlohmann::json, ApiError> family_create(std::string_view name);
  [[nodiscard]] Result<nlohmann::json, ApiError> family_invite();
  [[nodiscard]] Result<nlohmann::json, ApiError> family_join(std::string_view code);
  [[nodiscard]] Status<ApiError> record_audit_event(std::string_view action, std::string_view target_type,
                                                    std::string_view target_id, std::string_view target_name);
  [[nodiscard]] Result<nlohmann::json, ApiError> audit_item(std::string_view item_id);

 private:
  struct Handle;
  enum class Method { Get, Post, Put, Delete };

  [[nodiscard]] Result<ApiReply, ApiError> send(Method method, std::string_view path,
                                                const nlohmann::json* body, bool authenticated,
                                                Repeat repeat);
  // A handle from the pool for a harmless request; a new one, with no connection yet,
  // for a `Once` request.
  Handle* acquire_handle(Repeat repeat);
  // Back into the pool after a harmless request (while it has room); a `Once` request's
  // handle is cleaned up.
  void release_handle(Handle* handle, Repeat repeat);

  std::string base_url_;
  ClientOptions options_;

  mutable std::mutex token_mutex_;
  std::string token_;  // guarded by token_mutex_

  std::mutex pool_mutex_;
  std::vector<Handle*> idle_handles_;  // guarded by pool_mutex_; owned
};

// Sync endpoints (personal vault when `folder_id` is absent, else that shared folder).
[[nodiscard]] Result<PullResponse, ApiError> pull_changes(ApiClient& api, std::optional<std::string_view> folder_id,
                                                          std::int64_t since);
[[nodiscard]] Result<PushResponse, ApiError> push_changes(ApiClient& api, std::optional<std::string_view> folder_id,
                                                          const std::vector<WirePushItem>& items);

// An id as one path segment: every byte but A-Z a-z 0-9 - . _ ~ as "%XX". An empty,
// "." or ".." id cannot be sent: Network "builder error".
[[nodiscard]] Result<std::string, ApiError> path_segment(std::string_view id);

// The salt of a WireKdf as bytes, or Server "bad salt encoding" (strict base64; the
// empty text is no bytes).
[[nodiscard]] Result<std::vector<std::uint8_t>, ApiError> decode_salt(std::string_view salt);

}  // namespace tarnwell
