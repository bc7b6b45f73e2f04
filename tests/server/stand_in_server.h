// StandInServer: an in-process vault server for tests.
//
// It speaks the vault server's HTTP API under "/api/v1" on 127.0.0.1 and keeps real
// state: accounts, tokens, per-item versions with a global change sequence, shared
// folders with members and roles, organisations (tenants), devices and approvals,
// unlock methods, recovery packages, single sign-on, families and audit events.
//
// It is strict on purpose, so that client faults surface in tests:
//   - POST and PUT bodies must be compact JSON objects with keys in ascending byte
//     order at every level, no repeated, unknown or missing field and no wrong type
//     (base64 fields must be strict padded base64, key-sized fields the right length),
//     and carry "content-type: application/json"; GET and DELETE carry no body;
//   - path ids and query values must be percent-encoded (unreserved bytes as they are,
//     every other byte as "%" and two upper-case hex digits);
//   - the eight unauthenticated POSTs ("/auth/prelogin", "/auth/login",
//     "/auth/register", "/auth/refresh", "/auth/logout", "/auth/recovery/claim",
//     "/auth/recovery/complete", "/auth/sso/exchange") refuse an Authorization
//     header;
//   every such refusal is a 400 whose text/plain body says why.
// Status codes: 401 for a missing, unknown or expired bearer token, a wrong auth
// key at login or password change, a bad recovery ticket or exchange code; 403 for
// a role, membership or policy refusal; 404 for an unknown route or object; 409 only
// for an e-mail already registered. A push conflict is a per-item status
// "conflict" inside a 200 reply. "/auth/sso/config" ignores the Authorization header
// (the client sends "Bearer " with nothing after it) and "/auth/sso/start" (opened
// by a browser) needs none: it answers 302 to the loopback redirect with
// "?exchange=<code>" (or "?error=<text>" after `fail_next_sso`).
//
// Ownership: the object owns its listening socket, its server thread and all state;
// the destructor stops the server. Thread-safety: every public member may be called
// from any thread at any time, also while requests are served; one mutex guards the
// state (handlers hold it only while they touch state, never while they sleep for an
// injected delay). Not copyable or movable.
//
// Typical use:
//   StandInServer server;
//   ASSERT_TRUE(server.start());                 // port 0: a free port is picked
//   httplib::Client http(server.host(), server.port());
//   ... or hand server.base_url() ("http://127.0.0.1:<port>") to the client.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace tarnwell::test_server {

// Key-derivation parameters as the server keeps and sends them ("algorithm" is
// always "argon2id" on the wire). The salt is base64 text.
struct Kdf {
  std::string salt;
  std::uint32_t memory_kib = 65536;
  std::uint32_t iterations = 3;
  std::uint32_t parallelism = 4;
};

// An account planted directly by a test (no HTTP). Empty `auth_key` means the
// account has no master password (an SSO account whose vault is not set up yet);
// then `kdf` and `wrapped_vault_key` are ignored.
struct AccountSpec {
  std::string email;
  std::string auth_key;           // base64 of the 32-byte authentication key
  Kdf kdf;
  std::string wrapped_vault_key;  // base64
  bool sso_only = false;
  bool is_admin = false;
  std::string tenant_id;          // "" = personal account
  std::string public_key;         // base64; "" = no key pair yet
  std::string enc_private_key;    // base64
};

// What a test can read back about an account.
struct AccountView {
  std::string user_id;
  std::string email;             // as registered
  std::string auth_key;          // base64, "" when none
  Kdf kdf;
  std::string wrapped_vault_key;
  std::string public_key;
  std::string enc_private_key;
  std::string tenant_id;
  bool is_admin = false;
  bool sso_only = false;
  std::string escrowed_to;       // admin user id of the recovery escrow, "" when none
  std::string escrowed_key;      // base64 sealed vault key of the escrow
};

struct TokenPair {
  std::string access_token;
  std::string refresh_token;
};

// One item of a vault (the personal vault of an account or a shared folder).
struct ItemView {
  std::string id;
  std::string blob;  // base64 ("" for a tombstone)
  std::int64_t version = 0;
  std::int64_t seq = 0;
  bool deleted = false;
};

struct FolderMemberView {
  std::string user_id;
  std::string email;
  std::string role;
  std::string wrapped_folder_key;  // base64 sealed copy of this member
};

struct FolderView {
  std::string id;
  std::string name;
  std::string tenant_id;
  std::vector<FolderMemberView> members;
};

struct DeviceView {
  std::string id;
  std::string name;
  std::string public_key;
  std::string sealed_vault_key;  // "" until approved
};

struct UnlockMethodView {
  std::string id, type, name, credential_id, prf_salt, transports, wrapped_vault_key;
};

struct AuditEventView {
  std::string user_id, email, action, target_type, target_id, target_name, created_at;
};

// How single sign-on behaves for one e-mail domain (the part after the last "@",
// compared in lower case). Accounts first seen through single sign-on are created
// in `tenant_id` with sso_only = `required`.
struct SsoDomain {
  bool enabled = true;
  bool required = false;
  std::string provider = "okta";
  std::string tenant_id;
};

// An injected fault. It applies to requests whose method equals `method` ("" = any)
// and whose path below "/api/v1" (raw, without the query) matches `path`, where "*"
// matches any run of characters. The server first sleeps `delay`, then either
// closes the connection without a reply (`drop`), answers `status` with `body`
// (status != 0), or serves the request normally (status 0, a pure delay). `times`
// counts the requests it applies to; 0 or less = for ever.
//
// With `after_serving` the request is served first (its changes take effect and the
// request log records its status) and the fault hits the reply instead: `status` and
// `body` are not used; after `delay`, `drop` closes the connection without a reply,
// and `cut_body_at` >= 0 sends the reply's head (with the full Content-Length) and only
// that many bytes of its body, then waits `delay` and closes the connection. Without
// `after_serving`, `cut_body_at` must stay -1. Delays end early when the server stops.
struct Fault {
  std::string method;
  std::string path;
  int status = 500;
  std::string body;
  std::string content_type = "text/plain";
  int times = 1;
  std::chrono::milliseconds delay{0};
  bool drop = false;
  bool after_serving = false;
  long cut_body_at = -1;
};

// One request as it arrived, before any check. `headers` are the client's own (the
// HTTP library's added peer-address entries are left out).
struct LoggedRequest {
  std::string method;
  std::string target;  // raw request target, query included, not decoded
  httplib::Headers headers;
  std::string body;
  int status = 0;      // the status answered (0 for a dropped connection)
  int remote_port = 0;  // the client's port: requests with the same one shared a connection
};

class StandInServer final {
 public:
  StandInServer();
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  // Binds 127.0.0.1:`port` (0 = a free port) and starts serving on a thread of its
  // own; answers false when the port cannot be bound. Call once.
  [[nodiscard]] bool start(std::uint16_t port = 0);
  // Stops serving and joins the thread; safe to call twice.
  void stop();
  [[nodiscard]] std::uint16_t port() const;
  [[nodiscard]] std::string host() const { return "127.0.0.1"; }
  [[nodiscard]] std::string base_url() const;  // "http://127.0.0.1:<port>"

  // --- accounts and tokens ---------------------------------------------------
  // Plants an account and answers its user id; an e-mail already present (ASCII
  // case-insensitively) is replaced in place (same user id).
  std::string add_account(const AccountSpec& spec);
  [[nodiscard]] std::optional<AccountView> account(const std::string& email) const;
  void set_sso_only(const std::string& email, bool sso_only);
  void set_admin(const std::string& email, bool is_admin);
  // Issues a fresh token pair for an account, as a login would.
  [[nodiscard]] std::optional<TokenPair> issue_tokens(const std::string& email);
  // Lifetimes of tokens issued from now on (defaults 900 s and 30 days); 0 makes
  // new tokens expire at once.
  void set_access_token_lifetime(std::chrono::seconds lifetime);
  void set_refresh_token_lifetime(std::chrono::seconds lifetime);
  // Expires every access token (or every token, refresh ones included) of an account now.
  void expire_access_tokens(const std::string& email);
  void revoke_all_tokens(const std::string& email);

  // --- policies, organisations, recovery ---------------------------------------
  // The policies JSON sent by prelogin and GET /me for accounts without a tenant
  // policy (default null, i.e. the client's defaults).
  void set_policies(const nlohmann::json& policies);
  // Creates an organisation and answers its id.
  std::string add_tenant(const std::string& name);
  void set_tenant_policies(const std::string& tenant_id, const nlohmann::json& policies);
  // Puts an existing account into an organisation (as admin or member).
  void add_tenant_member(const std::string& tenant_id, const std::string& email, bool is_admin = false);
  // Switches organisation recovery on with `admin_email` as recovery administrator.
  void set_tenant_recovery(const std::string& tenant_id, const std::string& admin_email);
  // Plants the recovery package of an account: the claim must send `ticket`
  // (base64 of 32 bytes) and receives `kdf` and `wrapped_vault_key`. One use.
  void plant_recovery(const std::string& email, const std::string& ticket, const Kdf& kdf,
                      const std::string& wrapped_vault_key);
  [[nodiscard]] bool recovery_pending(const std::string& email) const;
  // Plants the package a recovery administrator makes for `code` (as typed; only its
  // ASCII letters and digits count, upper-cased) and the account's 32-byte vault key
  // (base64): the ticket and the wrapped copy are derived here independently of the
  // client (tests/server/recovery_package.h). An empty `kdf.salt` gets a fresh one;
  // the default numbers are the cheapest a client accepts from a server. Answers false
  // for an unknown account or a vault key that is not 32 bytes of base64.
  bool plant_recovery_code(const std::string& email, const std::string& code, const std::string& vault_key,
                           const Kdf& kdf = Kdf{"", 16384, 2, 1});
  // Makes `admin_email` (an existing account) an administrator of `tenant_id` and its
  // recovery administrator, with a new X25519 key pair whose secret half the stand-in
  // keeps as that administrator's device would; the account's public key is replaced.
  // Clients of the organisation then escrow their vault key to it (GET /me "recovery").
  void set_recovery_administrator(const std::string& tenant_id, const std::string& admin_email);
  // Does what that administrator does for a user who lost the master password: opens
  // the account's escrowed vault key with the administrator's secret key, makes a new
  // recovery code ("XXXX-XXXX-XXXX-XXXX") and plants its package. nullopt when nothing
  // is escrowed to an administrator made by set_recovery_administrator, or it does
  // not open.
  [[nodiscard]] std::optional<std::string> issue_recovery_code(const std::string& email);

  // --- single sign-on ------------------------------------------------------------
  void set_sso_domain(const std::string& domain, const SsoDomain& config);
  // The next start redirect carries "error=<error>" instead of a code; an empty error
  // takes back a refusal that no start has used yet.
  void fail_next_sso(const std::string& error);
  // Runs the browser's part of a sign-in for `email` without HTTP and answers the
  // exchange code (nothing when single sign-on is off for its domain).
  [[nodiscard]] std::optional<std::string> sso_code_for(const std::string& email);

  // --- vault content -------------------------------------------------------------
  [[nodiscard]] std::vector<ItemView> items(const std::string& email) const;        // personal vault
  [[nodiscard]] std::vector<ItemView> folder_items(const std::string& folder_id) const;
  // Stores an item as if pushed by its owner; answers its new version.
  std::int64_t plant_item(const std::string& email, const std::string& id, const std::string& blob,
                          bool deleted = false);
  std::int64_t plant_folder_item(const std::string& folder_id, const std::string& id,
                                 const std::string& blob, bool deleted = false);
  [[nodiscard]] std::int64_t latest_seq() const;

  [[nodiscard]] std::vector<FolderView> folders() const;
  // Creates a shared folder with `manager_email` as manager; answers its id.
  std::string add_folder(const std::string& name, const std::string& manager_email,
                         const std::string& wrapped_folder_key);
  void set_folder_member(const std::string& folder_id, const std::string& email, const std::string& role,
                         const std::string& wrapped_folder_key);

  [[nodiscard]] std::vector<DeviceView> devices(const std::string& email) const;
  // Registers a device of an account without HTTP, as the device's own POST /devices
  // would (a waiting device); `approved` gives it a made-up sealed vault key. Answers
  // its id, or "" for an unknown account. The key is stored as given (base64 text).
  std::string add_device(const std::string& email, const std::string& name, const std::string& public_key,
                         bool approved = false);
  // Replaces a listed device's public key, as a hostile or broken server could do
  // between showing a device and its approval. False when there is no such device.
  bool set_device_key(const std::string& email, const std::string& device_id, const std::string& public_key);
  // What the approved device itself would find: its sealed vault key opened with
  // `secret_key` (raw X25519, the device's own), then tried on the account's personal
  // item blobs. Answers {opened, of}: how many of the live items it opens, out of how
  // many; nullopt when the device has no sealed key or it does not open.
  [[nodiscard]] std::optional<std::pair<int, int>> device_opens_items(const std::string& email,
                                                                      const std::string& device_id,
                                                                      const std::string& secret_key) const;
  [[nodiscard]] std::vector<UnlockMethodView> unlock_methods(const std::string& email) const;
  [[nodiscard]] std::vector<AuditEventView> audit_events() const;
  [[nodiscard]] nlohmann::json family_of(const std::string& email) const;  // {"id","name"} or null

  // Serves the control routes "POST /__control/<operation>" (tests/server/control.h)
  // from now on; the executable turns them on with --control.
  void enable_control_routes();

  // --- faults and the request log -------------------------------------------------
  void inject(const Fault& fault);
  void clear_faults();
  [[nodiscard]] std::vector<LoggedRequest> requests() const;
  void clear_requests();

  struct State;  // defined in the implementation

 private:
  void handle(const httplib::Request& req, httplib::Response& res);
  // Sleeps `delay`, or less when the server stops meanwhile.
  void pause(std::chrono::milliseconds delay);
  // An `after_serving` fault: serves the request, then breaks its reply.
  void serve_then_break(const httplib::Request& req, httplib::Response& res, const std::string& path,
                        const std::string& raw_query, bool in_api, std::size_t log_index, const Fault& fault);

  std::unique_ptr<State> state_;
  httplib::Server http_;
  std::thread thread_;
  std::uint16_t port_ = 0;
  std::atomic<bool> control_{false};
};

}  // namespace tarnwell::test_server
