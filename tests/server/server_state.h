// The state behind StandInServer and the routes that work on it. Internal to the
// stand-in server: tests use stand_in_server.h.
//
// Thread-safety: every member of State is guarded by `mu`; `dispatch` and the
// helpers below expect the caller to hold it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tests/server/stand_in_server.h"

namespace tarnwell::test_server {

using Clock = std::chrono::steady_clock;

struct Vault {
  std::map<std::string, ItemView> items;  // by item id
};

struct Device {
  std::string id, name, public_key, sealed_vault_key;
};

struct Account {
  std::string id;
  std::string email;
  std::string auth_key;  // base64; "" = no master password yet
  Kdf kdf;
  std::string wrapped_vault_key;
  bool sso_only = false;
  bool is_admin = false;
  std::string tenant_id;
  std::string public_key, enc_private_key;
  std::string escrowed_to, escrowed_key;
  std::vector<Device> devices;
  std::vector<UnlockMethodView> methods;
  Vault vault;
};

struct Token {
  std::string user_id;
  Clock::time_point expires;
  bool refresh = false;
  std::string partner;  // the other token of the pair
};

struct FolderMember {
  std::string user_id, role, wrapped_folder_key;
};

struct Folder {
  std::string id, name, tenant_id;
  std::vector<FolderMember> members;
  Vault vault;
};

struct Tenant {
  std::string id, name;
  bool family = false;
  nlohmann::json policies;  // null = the server-wide policies
  std::string recovery_admin_id;  // "" = recovery off
};

struct RecoveryPackage {
  std::string ticket;
  Kdf kdf;
  std::string wrapped_vault_key;
  bool claimed = false;
};

struct ExchangeCode {
  std::string user_id;
  Clock::time_point expires;
};

struct StandInServer::State {
  mutable std::mutex mu;
  std::string secret;  // keys the made-up prelogin parameters of unknown addresses

  std::map<std::string, Account> accounts;   // by user id
  std::map<std::string, std::string> by_email;  // lower-cased e-mail -> user id
  std::map<std::string, Token> tokens;
  std::map<std::string, Folder> folders;
  std::map<std::string, Tenant> tenants;
  std::map<std::string, RecoveryPackage> recovery;  // by user id
  // The X25519 pairs (raw public key, raw secret key) the stand-in holds as the devices
  // of recovery administrators it made, by the administrator's user id.
  std::map<std::string, std::pair<std::string, std::string>> admin_keys;
  std::map<std::string, SsoDomain> sso_domains;     // by lower-cased domain
  std::optional<std::string> sso_error;
  std::map<std::string, ExchangeCode> exchange_codes;
  std::map<std::string, std::string> invites;  // code -> tenant id
  std::vector<AuditEventView> audit;
  nlohmann::json policies;  // null by default
  std::chrono::seconds access_lifetime{900};
  std::chrono::seconds refresh_lifetime{30 * 24 * 3600};
  std::int64_t seq = 0;

  std::vector<Fault> faults;
  std::vector<LoggedRequest> log;
  bool stopping = false;            // set by stop(); ends injected delays early
  std::condition_variable stop_cv;  // waits on `mu`

  // Helpers; the caller holds `mu`.
  Account* find_email(const std::string& email);
  Account* find_id(const std::string& id);
  std::string new_id(const std::string& prefix) const;
  TokenPair issue(const Account& account);
  Account& create_account(const std::string& email);
  nlohmann::json policies_for(const Account* account) const;
  std::optional<SsoDomain> sso_for(const std::string& email) const;
  std::string make_exchange_code(const std::string& email);  // "" when SSO is off
  std::int64_t store_item(Vault& vault, const std::string& id, const std::string& blob, bool deleted);
};

// A reply of a route.
struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::string location;
};

// Routes one request below "/api/v1" (`raw_path` and `raw_query` not decoded).
// The caller holds `state.mu`.
Reply dispatch(StandInServer::State& state, const httplib::Request& req, const std::string& raw_path,
               const std::string& raw_query);

std::string lower_ascii(std::string text);
std::string iso_now();

}  // namespace tarnwell::test_server
