#include "tests/server/stand_in_server.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>

#include <sodium.h>

#include "tests/server/control.h"
#include "tests/server/recovery_package.h"
#include "tests/server/server_state.h"
#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

// handle strips this prefix only when it is followed by '/' or ends the path, so "/api/v1x" stays
// outside the API.
constexpr std::string_view kPrefix = "/api/v1";

bool glob_match(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == '*') {
    // The bound is `<=` so that a star can also match the empty remainder.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (glob_match(pattern.substr(1), text.substr(i))) return true;
    }
    return false;
  }
  return !text.empty() && pattern[0] == text[0] && glob_match(pattern.substr(1), text.substr(1));
}

// Closes the connection a request arrived on, without a reply: the socket is found
// among this process's descriptors by its two endpoints and shut down, so the server
// thread's later write fails and it closes the descriptor itself.
void drop_connection(const httplib::Request& req, std::uint16_t local_port) {
  // The descriptors are read from Linux's /proc. If the directory cannot be opened, nothing is
  // shut down, and the caller's 500 reply goes out as usual.
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // Skips "." and ".." and any other name that is not entirely a number.
    if (end == entry->d_name || *end != '\0') continue;
    sockaddr_in peer{};
    sockaddr_in self{};
    socklen_t peer_len = sizeof peer;
    socklen_t self_len = sizeof self;
    // Descriptors that are not connected sockets fail here and are skipped, including the one held
    // open by this directory listing.
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peer_len) != 0) continue;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&self), &self_len) != 0) continue;
    // Only IPv4 connections accepted on this server's port qualify. The client's port and its
    // address text must both match, so that a single connection is picked.
    if (peer.sin_family != AF_INET || ntohs(self.sin_port) != local_port) continue;
    if (ntohs(peer.sin_port) != req.remote_port) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    if (req.remote_addr != text) continue;
    // The socket is shut down rather than closed, so the descriptor stays valid for the server
    // thread, which still owns it.
    shutdown(static_cast<int>(fd), SHUT_RDWR);
  }
  closedir(dir);
}

// Returns two lowercase hex characters per random byte. For example, 8 bytes give 16 characters,
// so new_id("user-") yields "user-" followed by 16 hex digits.
std::string random_hex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : raw) {
    out += kHex[static_cast<unsigned char>(ch) >> 4];
    out += kHex[static_cast<unsigned char>(ch) & 15];
  }
  return out;
}

std::string domain_of(const std::string& email) {
  const auto at = email.rfind('@');
  return at == std::string::npos ? "" : lower_ascii(email.substr(at + 1));
}

}  // namespace

// Only ASCII A–Z are folded; other bytes, including the bytes of UTF-8 characters, pass through
// unchanged.
std::string lower_ascii(std::string text) {
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return text;
}

// Returns UTC time to the second in the form YYYY-MM-DDTHH:MM:SSZ.
std::string iso_now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// --- State helpers ---------------------------------------------------------------------

Account* StandInServer::State::find_email(const std::string& email) {
  // The lookup ignores case because by_email keys are lower-cased. It returns null if the mapped
  // id has no account.
  const auto it = by_email.find(lower_ascii(email));
  return it == by_email.end() ? nullptr : find_id(it->second);
}

Account* StandInServer::State::find_id(const std::string& id) {
  const auto it = accounts.find(id);
  return it == accounts.end() ? nullptr : &it->second;
}

std::string StandInServer::State::new_id(const std::string& prefix) const { return prefix + random_hex(8); }

// Stores both tokens, each naming the other as its partner. Expiry is fixed from the lifetimes
// current at issue time, so changing a lifetime later leaves existing tokens alone. Earlier tokens
// of the account are kept.
TokenPair StandInServer::State::issue(const Account& account) {
  const auto now = Clock::now();
  TokenPair pair{"at_" + random_hex(24), "rt_" + random_hex(24)};
  tokens[pair.access_token] = Token{account.id, now + access_lifetime, false, pair.refresh_token};
  tokens[pair.refresh_token] = Token{account.id, now + refresh_lifetime, true, pair.access_token};
  return pair;
}

// Does not look for an existing account; callers look the address up first. The returned reference
// stays valid across later insertions because the store is a std::map.
Account& StandInServer::State::create_account(const std::string& email) {
  Account a;
  a.id = new_id("user-");
  a.email = email;
  by_email[lower_ascii(email)] = a.id;
  return accounts.emplace(a.id, std::move(a)).first->second;
}

// Tenant policies replace the server-wide ones whole rather than merging with them. The
// server-wide policies apply when there is no account, no tenant, an unknown tenant, or null
// tenant policies.
nlohmann::json StandInServer::State::policies_for(const Account* account) const {
  if (account != nullptr && !account->tenant_id.empty()) {
    const auto it = tenants.find(account->tenant_id);
    if (it != tenants.end() && !it->second.policies.is_null()) return it->second.policies;
  }
  return policies;
}

std::optional<SsoDomain> StandInServer::State::sso_for(const std::string& email) const {
  const auto it = sso_domains.find(domain_of(email));
  if (it == sso_domains.end()) return std::nullopt;
  return it->second;
}

// Returns "" when the domain has no SSO entry, the entry is disabled, or the address lacks '@'.
// The '@' check stops an address with no domain from matching an entry stored under "". The first
// use for an address creates its account; an existing account is left unchanged. Each code is
// valid for five minutes.
std::string StandInServer::State::make_exchange_code(const std::string& email) {
  const auto sso = sso_for(email);
  if (!sso || !sso->enabled || email.find('@') == std::string::npos) return "";
  Account* a = find_email(email);
  if (a == nullptr) {
    a = &create_account(email);
    a->sso_only = sso->required;
    // The tenant is attached only if it exists; otherwise the new account has no tenant.
    if (tenants.count(sso->tenant_id) != 0) a->tenant_id = sso->tenant_id;
  }
  const auto code = "x" + random_hex(16);
  exchange_codes[code] = ExchangeCode{a->id, Clock::now() + std::chrono::minutes(5)};
  return code;
}

// Creates the item if it is absent. Each store bumps the item's version, and each store also takes
// the next value of one counter shared by all vaults. For example, a store into a user vault and
// then one into a folder vault get seq 1 and 2. A deleted item keeps a tombstone with an empty
// blob.
std::int64_t StandInServer::State::store_item(Vault& vault, const std::string& id, const std::string& blob,
                                              bool deleted) {
  auto& item = vault.items[id];
  item.id = id;
  item.blob = deleted ? "" : blob;
  item.deleted = deleted;
  item.version += 1;
  item.seq = ++seq;
  return item.version;
}

// --- StandInServer -------------------------------------------------------------------------

StandInServer::StandInServer() : state_(std::make_unique<State>()) {
  // libsodium must be initialised before randombytes_buf is used by random_hex below.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  state_->secret = random_hex(32);
  const auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
  // The catch-all pattern sends every path for each of these methods to handle, which does its own
  // routing.
  http_.Get(".*", handler);
  http_.Post(".*", handler);
  http_.Put(".*", handler);
  http_.Delete(".*", handler);
  http_.Patch(".*", handler);
  // Idle keep-alive connections and injected delays each hold a worker; a roomy pool
  // keeps a test with several clients from starving.
  http_.new_task_queue = [] { return new httplib::ThreadPool(32); };
  http_.set_keep_alive_max_count(100);
  // Replies go out as head and body writes; without this the body waits for the
  // client's delayed acknowledgement (about 40 ms per request on loopback).
  http_.set_tcp_nodelay(true);
}

StandInServer::~StandInServer() { stop(); }

// Returns false if the server is already running, or if binding fails. Port 0 lets the OS pick a
// free port, which port() then reports. The server binds to loopback only.
bool StandInServer::start(std::uint16_t port) {
  if (thread_.joinable()) return false;
  if (port == 0) {
    const int bound = http_.bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    port_ = static_cast<std::uint16_t>(bound);
  } else {
    if (!http_.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
  }
  thread_ = std::thread([this] { http_.listen_after_bind(); });
  // The socket is already listening, so connections made before the loop runs wait
  // in the backlog; still, wait (bounded) until the loop has started.
  for (int i = 0; i < 5000 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return http_.is_running();
}

// stopping is set under the lock before notify_all, so a pause that checks its predicate cannot
// miss the wake-up. The joinable check lets stop run twice, as it does when a test stops the
// server and the destructor runs afterwards.
void StandInServer::stop() {
  {
    const std::lock_guard lock(state_->mu);
    state_->stopping = true;
  }
  state_->stop_cv.notify_all();
  http_.stop();
  if (thread_.joinable()) thread_.join();
}

std::uint16_t StandInServer::port() const { return port_; }

std::string StandInServer::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void StandInServer::enable_control_routes() { control_ = true; }

// The target is split at its first '?', and neither part is percent-decoded.
void StandInServer::handle(const httplib::Request& req, httplib::Response& res) {
  const auto q = req.target.find('?');
  const std::string raw_path = req.target.substr(0, q);
  const std::string raw_query = q == std::string::npos ? "" : req.target.substr(q + 1);
  constexpr std::string_view kControl = "/__control/";
  // Control routes exist only after enable_control_routes, and only for POST. They skip the
  // request log and fault injection.
  if (control_ && req.method == "POST" && raw_path.rfind(kControl, 0) == 0) {
    std::string answer;
    const bool ok = run_control(*this, raw_path.substr(kControl.size()), req.body, answer);
    res.status = ok ? 200 : 400;
    res.set_content(answer, ok ? "application/json" : "text/plain");
    return;
  }
  // "/api/v1" alone becomes the empty path. Paths outside the API keep their full raw form, can
  // still match faults, and get a 404.
  const bool in_api = raw_path.rfind(kPrefix, 0) == 0 && (raw_path.size() == kPrefix.size() || raw_path[kPrefix.size()] == '/');
  const std::string path = in_api ? raw_path.substr(kPrefix.size()) : raw_path;

  std::size_t log_index = 0;
  std::optional<Fault> fault;
  {
    const std::lock_guard lock(state_->mu);
    httplib::Headers sent = req.headers;
    // Removes the headers httplib adds for the server's own use, so the log holds what the client
    // sent.
    for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) sent.erase(added);
    state_->log.push_back(
        LoggedRequest{req.method, req.target, std::move(sent), req.body, 0, req.remote_port});
    log_index = state_->log.size() - 1;
    // The first matching fault in insertion order wins. An empty method matches any method. A
    // positive `times` counts down, and the fault is removed when it reaches zero; a fault with
    // zero or fewer times stays until it is cleared.
    for (auto it = state_->faults.begin(); it != state_->faults.end(); ++it) {
      if ((!it->method.empty() && it->method != req.method) || !glob_match(it->path, path)) continue;
      fault = *it;
      // The fault is copied before being erased, and the loop breaks at once, so the invalidated
      // iterator is never used again.
      if (it->times > 0 && --it->times == 0) state_->faults.erase(it);
      break;
    }
  }

  if (fault && fault->after_serving) {
    serve_then_break(req, res, path, raw_query, in_api, log_index, *fault);
    return;
  }
  if (fault) {
    // The delay runs without holding `mu`, so other requests and test helpers go ahead meanwhile.
    pause(fault->delay);
    if (fault->drop) {
      drop_connection(req, port_);
      // The client sees this 500 only if no matching socket was found. The log status stays 0 for
      // a dropped request.
      res.status = 500;
      return;
    }
    // A fault with status 0 and no drop only delays the request, which then falls through to the
    // normal dispatch.
    if (fault->status != 0) {
      res.status = fault->status;
      res.set_content(fault->body, fault->content_type.c_str());
      const std::lock_guard lock(state_->mu);
      state_->log[log_index].status = fault->status;
      return;
    }
  }

  // `mu` is held across dispatch, so API requests are handled one at a time.
  const std::lock_guard lock(state_->mu);
  Reply reply = in_api ? dispatch(*state_, req, path, raw_query) : Reply{404, "no such route", "text/plain", {}};
  res.status = reply.status;
  if (!reply.location.empty()) res.set_header("Location", reply.location);
  res.set_content(reply.body, reply.content_type.c_str());
  state_->log[log_index].status = reply.status;
}

// wait_for releases `mu` while waiting. The predicate ends the wait early once stop sets
// `stopping`, and it also guards against spurious wake-ups.
void StandInServer::pause(std::chrono::milliseconds delay) {
  if (delay.count() <= 0) return;
  std::unique_lock lock(state_->mu);
  state_->stop_cv.wait_for(lock, delay, [this] { return state_->stopping; });
}

// Runs the route first, so its state change takes effect even though the client then sees a late,
// missing or truncated reply.
void StandInServer::serve_then_break(const httplib::Request& req, httplib::Response& res, const std::string& path,
                                     const std::string& raw_query, bool in_api, std::size_t log_index,
                                     const Fault& fault) {
  Reply reply;
  {
    const std::lock_guard lock(state_->mu);
    reply = in_api ? dispatch(*state_, req, path, raw_query) : Reply{404, "no such route", "text/plain", {}};
    state_->log[log_index].status = reply.status;
  }
  // A negative cut sends no partial body. The whole reply is either delayed and then sent, or
  // dropped after the delay.
  if (fault.cut_body_at < 0) {
    pause(fault.delay);
    if (fault.drop) drop_connection(req, port_);
    // The log keeps dispatch's status even when the connection is dropped.
    res.status = fault.drop ? 500 : reply.status;
    if (!fault.drop) res.set_content(reply.body, reply.content_type.c_str());
    return;
  }
  // The head promises the whole body; the provider hands over the first bytes, then
  // waits and gives up, which makes the server close the connection mid-body.
  res.status = reply.status;
  // Clamping keeps the writer inside the body. For example, with a 100-byte body and cut_body_at
  // 30, the first call writes bytes 0–29. The next call arrives at offset 30, pauses, and returns
  // false, which aborts the response.
  const std::size_t cut = std::min(static_cast<std::size_t>(fault.cut_body_at), reply.body.size());
  const std::chrono::milliseconds delay = fault.delay;
  const std::size_t length = reply.body.size();  // taken before the body moves into the provider
  res.set_content_provider(
      length, reply.content_type,
      [this, body = std::move(reply.body), cut, delay](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset < cut) return sink.write(body.data() + offset, cut - offset);
        pause(delay);
        return false;
      });
}

// --- test helpers ------------------------------------------------------------------------------

namespace {

// Copies every account field the view exposes; devices, unlock methods and vault are left out.
AccountView view_of(const Account& a) {
  return AccountView{a.id,         a.email,           a.auth_key,  a.kdf,      a.wrapped_vault_key,
                     a.public_key, a.enc_private_key, a.tenant_id, a.is_admin, a.sso_only,
                     a.escrowed_to, a.escrowed_key};
}

// Items come out ordered by item id, the key of the vault map.
std::vector<ItemView> items_of(const Vault& v) {
  std::vector<ItemView> out;
  for (const auto& [_, item] : v.items) out.push_back(item);
  return out;
}

}  // namespace

// Creates or overwrites the account for this address, matched without regard to case. Devices,
// unlock methods, vault and escrow are kept. A tenant id that names no tenant is stored as "".
std::string StandInServer::add_account(const AccountSpec& spec) {
  const std::lock_guard lock(state_->mu);
  Account* a = state_->find_email(spec.email);
  if (a == nullptr) a = &state_->create_account(spec.email);
  a->email = spec.email;
  a->auth_key = spec.auth_key;
  a->kdf = spec.kdf;
  a->wrapped_vault_key = spec.wrapped_vault_key;
  a->sso_only = spec.sso_only;
  a->is_admin = spec.is_admin;
  a->tenant_id = state_->tenants.count(spec.tenant_id) != 0 ? spec.tenant_id : "";
  a->public_key = spec.public_key;
  a->enc_private_key = spec.enc_private_key;
  return a->id;
}

std::optional<AccountView> StandInServer::account(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return std::nullopt;
  return view_of(*a);
}

void StandInServer::set_sso_only(const std::string& email, bool sso_only) {
  const std::lock_guard lock(state_->mu);
  if (Account* a = state_->find_email(email)) a->sso_only = sso_only;
}

void StandInServer::set_admin(const std::string& email, bool is_admin) {
  const std::lock_guard lock(state_->mu);
  if (Account* a = state_->find_email(email)) a->is_admin = is_admin;
}

std::optional<TokenPair> StandInServer::issue_tokens(const std::string& email) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return std::nullopt;
  return state_->issue(*a);
}

void StandInServer::set_access_token_lifetime(std::chrono::seconds lifetime) {
  const std::lock_guard lock(state_->mu);
  state_->access_lifetime = lifetime;
}

void StandInServer::set_refresh_token_lifetime(std::chrono::seconds lifetime) {
  const std::lock_guard lock(state_->mu);
  state_->refresh_lifetime = lifetime;
}

// Moves expiry one second into the past so the next check treats the access tokens as expired.
// Refresh tokens are not affected.
void StandInServer::expire_access_tokens(const std::string& email) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return;
  for (auto& [_, t] : state_->tokens) {
    if (t.user_id == a->id && !t.refresh) t.expires = Clock::now() - std::chrono::seconds(1);
  }
}

void StandInServer::revoke_all_tokens(const std::string& email) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return;
  // Removes both the access and the refresh tokens of the account.
  std::erase_if(state_->tokens, [&](const auto& entry) { return entry.second.user_id == a->id; });
}

void StandInServer::set_policies(const nlohmann::json& policies) {
  const std::lock_guard lock(state_->mu);
  state_->policies = policies;
}

std::string StandInServer::add_tenant(const std::string& name) {
  const std::lock_guard lock(state_->mu);
  // A new tenant is not a family, uses the server-wide policies (null), and has recovery turned
  // off.
  Tenant t{state_->new_id("org-"), name, false, nullptr, ""};
  const auto id = t.id;
  state_->tenants.emplace(id, std::move(t));
  return id;
}

void StandInServer::set_tenant_policies(const std::string& tenant_id, const nlohmann::json& policies) {
  const std::lock_guard lock(state_->mu);
  const auto it = state_->tenants.find(tenant_id);
  if (it != state_->tenants.end()) it->second.policies = policies;
}

// Does nothing if the account or the tenant is unknown.
void StandInServer::add_tenant_member(const std::string& tenant_id, const std::string& email, bool is_admin) {
  const std::lock_guard lock(state_->mu);
  Account* a = state_->find_email(email);
  if (a == nullptr || state_->tenants.count(tenant_id) == 0) return;
  a->tenant_id = tenant_id;
  a->is_admin = is_admin;
}

// Only records who the recovery administrator is. Unlike set_recovery_administrator, it makes no
// key pair, so issue_recovery_code cannot open escrows aimed at this administrator.
void StandInServer::set_tenant_recovery(const std::string& tenant_id, const std::string& admin_email) {
  const std::lock_guard lock(state_->mu);
  const Account* admin = state_->find_email(admin_email);
  const auto it = state_->tenants.find(tenant_id);
  if (admin == nullptr || it == state_->tenants.end()) return;
  it->second.recovery_admin_id = admin->id;
}

void StandInServer::plant_recovery(const std::string& email, const std::string& ticket, const Kdf& kdf,
                                   const std::string& wrapped_vault_key) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return;
  state_->recovery[a->id] = RecoveryPackage{ticket, kdf, wrapped_vault_key, false};
}

// `vault_key` is base64. The call returns false for bad base64, a failed package, or an unknown
// address. On success it replaces any pending package with an unclaimed one.
bool StandInServer::plant_recovery_code(const std::string& email, const std::string& code, const std::string& vault_key,
                                        const Kdf& kdf) {
  const auto raw = base64_decode(vault_key);
  if (!raw) return false;
  // Argon2id runs outside the state lock.
  const auto parts = make_recovery_package(code, *raw, kdf);
  if (!parts) return false;
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return false;
  state_->recovery[a->id] = RecoveryPackage{parts->ticket, parts->kdf, parts->wrapped_vault_key, false};
  return true;
}

void StandInServer::set_recovery_administrator(const std::string& tenant_id, const std::string& admin_email) {
  // The key pair is made before taking the lock. Only the public key goes on the account, as
  // base64; the raw pair stays in admin_keys for issue_recovery_code.
  auto pair = new_box_keypair();
  const std::lock_guard lock(state_->mu);
  Account* admin = state_->find_email(admin_email);
  const auto it = state_->tenants.find(tenant_id);
  if (admin == nullptr || it == state_->tenants.end()) return;
  admin->tenant_id = tenant_id;
  admin->is_admin = true;
  admin->public_key = base64_encode(pair.first);
  state_->admin_keys[admin->id] = std::move(pair);
  it->second.recovery_admin_id = admin->id;
}

std::optional<std::string> StandInServer::issue_recovery_code(const std::string& email) {
  std::optional<std::string> sealed;
  std::pair<std::string, std::string> admin;
  {
    const std::lock_guard lock(state_->mu);
    const Account* a = state_->find_email(email);
    if (a == nullptr || a->escrowed_to.empty()) return std::nullopt;
    const auto it = state_->admin_keys.find(a->escrowed_to);
    if (it == state_->admin_keys.end()) return std::nullopt;
    sealed = base64_decode(a->escrowed_key);
    admin = it->second;
  }
  if (!sealed) return std::nullopt;
  auto vault_key = open_sealed_box(*sealed, admin.first, admin.second);
  sodium_memzero(admin.second.data(), admin.second.size());
  if (!vault_key) return std::nullopt;
  const std::string code = new_recovery_code();
  // plant_recovery_code takes `mu` itself, so the scope above must release it first; std::mutex is
  // not recursive.
  const bool planted = plant_recovery_code(email, code, base64_encode(*vault_key));
  sodium_memzero(vault_key->data(), vault_key->size());
  if (!planted) return std::nullopt;
  return code;
}

bool StandInServer::recovery_pending(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  return a != nullptr && state_->recovery.count(a->id) != 0;
}

void StandInServer::set_sso_domain(const std::string& domain, const SsoDomain& config) {
  const std::lock_guard lock(state_->mu);
  state_->sso_domains[lower_ascii(domain)] = config;
}

// An empty error clears any pending SSO failure.
void StandInServer::fail_next_sso(const std::string& error) {
  const std::lock_guard lock(state_->mu);
  if (error.empty()) {
    state_->sso_error.reset();
  } else {
    state_->sso_error = error;
  }
}

// Returns nullopt wherever make_exchange_code returns "". It can create the account as a side
// effect.
std::optional<std::string> StandInServer::sso_code_for(const std::string& email) {
  const std::lock_guard lock(state_->mu);
  auto code = state_->make_exchange_code(email);
  if (code.empty()) return std::nullopt;
  return code;
}

std::vector<ItemView> StandInServer::items(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  return a == nullptr ? std::vector<ItemView>{} : items_of(a->vault);
}

std::vector<ItemView> StandInServer::folder_items(const std::string& folder_id) const {
  const std::lock_guard lock(state_->mu);
  const auto it = state_->folders.find(folder_id);
  return it == state_->folders.end() ? std::vector<ItemView>{} : items_of(it->second.vault);
}

std::int64_t StandInServer::plant_item(const std::string& email, const std::string& id, const std::string& blob,
                                       bool deleted) {
  const std::lock_guard lock(state_->mu);
  Account* a = state_->find_email(email);
  // Returns 0 when the address has no account.
  return a == nullptr ? 0 : state_->store_item(a->vault, id, blob, deleted);
}

std::int64_t StandInServer::plant_folder_item(const std::string& folder_id, const std::string& id,
                                              const std::string& blob, bool deleted) {
  const std::lock_guard lock(state_->mu);
  const auto it = state_->folders.find(folder_id);
  return it == state_->folders.end() ? 0 : state_->store_item(it->second.vault, id, blob, deleted);
}

std::int64_t StandInServer::latest_seq() const {
  const std::lock_guard lock(state_->mu);
  return state_->seq;
}

std::vector<FolderView> StandInServer::folders() const {
  const std::lock_guard lock(state_->mu);
  std::vector<FolderView> out;
  for (const auto& [id, f] : state_->folders) {
    FolderView v{id, f.name, f.tenant_id, {}};
    for (const auto& m : f.members) {
      const Account* a = state_->find_id(m.user_id);
      // A member whose account no longer exists is listed with an empty e-mail.
      v.members.push_back(FolderMemberView{m.user_id, a == nullptr ? "" : a->email, m.role, m.wrapped_folder_key});
    }
    out.push_back(std::move(v));
  }
  return out;
}

std::string StandInServer::add_folder(const std::string& name, const std::string& manager_email,
                                      const std::string& wrapped_folder_key) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(manager_email);
  if (a == nullptr) return "";
  // The new folder takes the manager's tenant, and the manager is its first member with role
  // "manager". The call returns "" for an unknown address.
  Folder f{state_->new_id("fold-"), name, a->tenant_id, {{a->id, "manager", wrapped_folder_key}}, {}};
  const auto id = f.id;
  state_->folders.emplace(id, std::move(f));
  return id;
}

// Updates the role and key if the user is already a member, otherwise appends the user. The call
// does nothing for an unknown address or folder.
void StandInServer::set_folder_member(const std::string& folder_id, const std::string& email, const std::string& role,
                                      const std::string& wrapped_folder_key) {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  const auto it = state_->folders.find(folder_id);
  if (a == nullptr || it == state_->folders.end()) return;
  for (auto& m : it->second.members) {
    if (m.user_id == a->id) {
      m.role = role;
      m.wrapped_folder_key = wrapped_folder_key;
      return;
    }
  }
  it->second.members.push_back(FolderMember{a->id, role, wrapped_folder_key});
}

std::vector<DeviceView> StandInServer::devices(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  std::vector<DeviceView> out;
  if (const Account* a = state_->find_email(email)) {
    for (const auto& d : a->devices) out.push_back(DeviceView{d.id, d.name, d.public_key, d.sealed_vault_key});
  }
  return out;
}

std::string StandInServer::add_device(const std::string& email, const std::string& name, const std::string& public_key,
                                      bool approved) {
  std::string sealed;
  // An approved device gets 80 random bytes as its sealed vault key, not a box sealed to
  // `public_key`. An unapproved device keeps an empty one.
  if (approved) {
    std::string raw(80, '\0');
    randombytes_buf(raw.data(), raw.size());
    sealed = base64_encode(raw);
  }
  const std::lock_guard lock(state_->mu);
  Account* a = state_->find_email(email);
  if (a == nullptr) return "";
  a->devices.push_back(Device{state_->new_id("dev-"), name, public_key, sealed});
  return a->devices.back().id;
}

bool StandInServer::set_device_key(const std::string& email, const std::string& device_id,
                                   const std::string& public_key) {
  const std::lock_guard lock(state_->mu);
  Account* a = state_->find_email(email);
  if (a == nullptr) return false;
  for (auto& d : a->devices) {
    if (d.id == device_id) {
      d.public_key = public_key;
      return true;
    }
  }
  return false;
}

// Returns nullopt for an unknown account, an unknown or unapproved device, bad base64, or a box
// that does not open with the given secret key. Otherwise it returns the pair (items opened, live
// items) for the account's vault.
std::optional<std::pair<int, int>> StandInServer::device_opens_items(const std::string& email,
                                                                   const std::string& device_id,
                                                                   const std::string& secret_key) const {
  std::string public_key;
  std::string sealed;
  std::vector<ItemView> items;
  {
    const std::lock_guard lock(state_->mu);
    const Account* a = state_->find_email(email);
    if (a == nullptr) return std::nullopt;
    for (const auto& d : a->devices) {
      if (d.id == device_id) {
        public_key = d.public_key;
        sealed = d.sealed_vault_key;
      }
    }
    items = items_of(a->vault);
  }
  const auto pk = base64_decode(public_key);
  const auto box = base64_decode(sealed);
  if (sealed.empty() || !pk || !box) return std::nullopt;
  auto vault_key = open_sealed_box(*box, *pk, secret_key);
  if (!vault_key) return std::nullopt;
  int opened = 0;
  int live = 0;
  for (const auto& item : items) {
    if (item.deleted) continue;
    ++live;
    const auto blob = base64_decode(item.blob);
    // A live item with an undecodable blob counts as live but not opened. Each blob is checked
    // with aead_opens against the item's id.
    if (blob && aead_opens(*vault_key, item.id, *blob)) ++opened;
  }
  // The opened vault key is wiped once the count is done.
  sodium_memzero(vault_key->data(), vault_key->size());
  return std::make_pair(opened, live);
}

std::vector<UnlockMethodView> StandInServer::unlock_methods(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  return a == nullptr ? std::vector<UnlockMethodView>{} : a->methods;
}

std::vector<AuditEventView> StandInServer::audit_events() const {
  const std::lock_guard lock(state_->mu);
  return state_->audit;
}

// Returns null when the account is unknown, has no tenant, or its tenant is not a family.
// Otherwise it returns {"id", "name"}.
nlohmann::json StandInServer::family_of(const std::string& email) const {
  const std::lock_guard lock(state_->mu);
  const Account* a = state_->find_email(email);
  if (a == nullptr) return nullptr;
  const auto it = state_->tenants.find(a->tenant_id);
  if (it == state_->tenants.end() || !it->second.family) return nullptr;
  return nlohmann::json{{"id", it->first}, {"name", it->second.name}};
}

void StandInServer::inject(const Fault& fault) {
  // Only serve_then_break honours cut_body_at, so a cut without after_serving is rejected before
  // it is queued.
  if (fault.cut_body_at >= 0 && !fault.after_serving) throw std::invalid_argument("cut_body_at needs after_serving");
  const std::lock_guard lock(state_->mu);
  state_->faults.push_back(fault);
}

void StandInServer::clear_faults() {
  const std::lock_guard lock(state_->mu);
  state_->faults.clear();
}

// Returns a copy, so later requests do not change what the test holds.
std::vector<LoggedRequest> StandInServer::requests() const {
  const std::lock_guard lock(state_->mu);
  return state_->log;
}

void StandInServer::clear_requests() {
  const std::lock_guard lock(state_->mu);
  state_->log.clear();
}

}  // namespace tarnwell::test_server
