// The control routes: the test helpers of StandInServer over HTTP, for tests that
// run the server as a separate process. See StandInServer::enable_control_routes.
#include "tests/server/control.h"

#include <chrono>
#include <functional>
#include <map>

#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

using nlohmann::json;

// Answers the value under key only when it is present and a JSON string; any other type falls
// back, so {"email": 5} gives "".
std::string text(const json& in, const char* key, const std::string& fallback = "") {
  return in.contains(key) && in[key].is_string() ? in[key].get<std::string>() : fallback;
}

// Only a JSON boolean counts: {"value": "false"} is a string and yields the fallback, which is
// true for the sso-only and admin operations.
bool flag(const json& in, const char* key, bool fallback = false) {
  return in.contains(key) && in[key].is_boolean() ? in[key].get<bool>() : fallback;
}

// Only integer JSON numbers count; 1.5 or "30" yields the fallback. Callers cast the result to the
// narrower type their field needs.
long long number(const json& in, const char* key, long long fallback = 0) {
  return in.contains(key) && in[key].is_number_integer() ? in[key].get<long long>() : fallback;
}

// One object per item, in the order the server returned them.
json items_json(const std::vector<ItemView>& items) {
  json out = json::array();
  for (const auto& i : items) {
    out.push_back({{"id", i.id}, {"blob", i.blob}, {"version", i.version}, {"seq", i.seq}, {"deleted", i.deleted}});
  }
  return out;
}

// A missing or non-object "kdf" becomes an empty object, so every field takes its own default: an
// empty salt with 65536, 3 and 4. Defaults apply field by field: {"kdf":{"iterations":5}} gives an
// empty salt with 65536, 5 and 4.
Kdf kdf_of(const json& in) {
  const json k = in.contains("kdf") && in["kdf"].is_object() ? in["kdf"] : json::object();
  return Kdf{text(k, "salt"), static_cast<std::uint32_t>(number(k, "memoryKiB", 65536)),
             static_cast<std::uint32_t>(number(k, "iterations", 3)), static_cast<std::uint32_t>(number(k, "parallelism", 4))};
}

using Op = std::function<json(StandInServer&, const json&)>;

// The table is a function-local static, built once on the first call; the language makes that
// first build happen once even when callers race. Each entry gets the server and the parsed object
// and returns the answer, where json() is null.
const std::map<std::string, Op>& ops() {
  static const std::map<std::string, Op> table = {
      {"add-account",
       [](StandInServer& s, const json& in) {
         // The fields are filled by position, so their order here must follow AccountSpec's
         // members; absent keys give empty text and false.
         AccountSpec spec{text(in, "email"),     text(in, "authKey"),         kdf_of(in),
                          text(in, "wrappedVaultKey"), flag(in, "ssoOnly"), flag(in, "isAdmin"),
                          text(in, "tenantId"),  text(in, "publicKey"),       text(in, "encPrivateKey")};
         return json{{"userId", s.add_account(spec)}};
       }},
      {"account",
       [](StandInServer& s, const json& in) -> json {
         const auto a = s.account(text(in, "email"));
         // An unknown email answers null rather than an error.
         if (!a) return nullptr;
         return json{{"userId", a->user_id},       {"email", a->email},
                     {"authKey", a->auth_key},     {"wrappedVaultKey", a->wrapped_vault_key},
                     {"publicKey", a->public_key}, {"encPrivateKey", a->enc_private_key},
                     {"tenantId", a->tenant_id},   {"isAdmin", a->is_admin},
                     {"ssoOnly", a->sso_only},     {"escrowedTo", a->escrowed_to},
                     {"kdf", {{"salt", a->kdf.salt}, {"memoryKiB", a->kdf.memory_kib},
                              {"iterations", a->kdf.iterations}, {"parallelism", a->kdf.parallelism}}}};
       }},
      {"sso-only", [](StandInServer& s, const json& in) { s.set_sso_only(text(in, "email"), flag(in, "value", true)); return json(); }},
      {"admin", [](StandInServer& s, const json& in) { s.set_admin(text(in, "email"), flag(in, "value", true)); return json(); }},
      {"issue-tokens",
       [](StandInServer& s, const json& in) -> json {
         const auto pair = s.issue_tokens(text(in, "email"));
         // When the server issues no tokens for the email, the answer is null.
         if (!pair) return nullptr;
         return json{{"accessToken", pair->access_token}, {"refreshToken", pair->refresh_token}};
       }},
      {"access-token-lifetime",
       [](StandInServer& s, const json& in) { s.set_access_token_lifetime(std::chrono::seconds(number(in, "seconds", 900))); return json(); }},
      {"refresh-token-lifetime",
       [](StandInServer& s, const json& in) { s.set_refresh_token_lifetime(std::chrono::seconds(number(in, "seconds", 2592000))); return json(); }},
      {"expire-access-tokens", [](StandInServer& s, const json& in) { s.expire_access_tokens(text(in, "email")); return json(); }},
      {"revoke-tokens", [](StandInServer& s, const json& in) { s.revoke_all_tokens(text(in, "email")); return json(); }},
      {"policies", [](StandInServer& s, const json& in) { s.set_policies(in.value("policies", json())); return json(); }},
      {"add-tenant", [](StandInServer& s, const json& in) { return json{{"id", s.add_tenant(text(in, "name", "Organisation"))}}; }},
      {"tenant-policies",
       [](StandInServer& s, const json& in) { s.set_tenant_policies(text(in, "tenantId"), in.value("policies", json())); return json(); }},
      {"tenant-member",
       [](StandInServer& s, const json& in) { s.add_tenant_member(text(in, "tenantId"), text(in, "email"), flag(in, "isAdmin")); return json(); }},
      {"tenant-recovery",
       [](StandInServer& s, const json& in) { s.set_tenant_recovery(text(in, "tenantId"), text(in, "adminEmail")); return json(); }},
      {"plant-recovery",
       [](StandInServer& s, const json& in) {
         s.plant_recovery(text(in, "email"), text(in, "ticket"), kdf_of(in), text(in, "wrappedVaultKey"));
         return json();
       }},
      {"plant-recovery-code",
       [](StandInServer& s, const json& in) {
         // With a "kdf" key present, its missing fields take kdf_of's defaults (65536, 3, 4), not
         // these; only a wholly absent "kdf" gives the empty salt with 16384, 2 and 1.
         const Kdf kdf = in.contains("kdf") ? kdf_of(in) : Kdf{"", 16384, 2, 1};
         return json{{"planted", s.plant_recovery_code(text(in, "email"), text(in, "code"), text(in, "vaultKey"), kdf)}};
       }},
      {"recovery-administrator",
       [](StandInServer& s, const json& in) {
         s.set_recovery_administrator(text(in, "tenantId"), text(in, "email"));
         return json();
       }},
      {"recovery-code",
       [](StandInServer& s, const json& in) -> json {
         const auto code = s.issue_recovery_code(text(in, "email"));
         // An empty optional is answered as JSON null.
         return code ? json{{"code", *code}} : json(nullptr);
       }},
      {"sso-domain",
       [](StandInServer& s, const json& in) {
         // Enabled defaults to true and provider to "okta"; required defaults to false.
         s.set_sso_domain(text(in, "domain"), SsoDomain{flag(in, "enabled", true), flag(in, "required"),
                                                         text(in, "provider", "okta"), text(in, "tenantId")});
         return json();
       }},
      {"fail-next-sso", [](StandInServer& s, const json& in) { s.fail_next_sso(text(in, "error", "access_denied")); return json(); }},
      {"sso-code",
       [](StandInServer& s, const json& in) -> json {
         const auto code = s.sso_code_for(text(in, "email"));
         return code ? json{{"code", *code}} : json(nullptr);
       }},
      {"items", [](StandInServer& s, const json& in) { return items_json(s.items(text(in, "email"))); }},
      {"folder-items", [](StandInServer& s, const json& in) { return items_json(s.folder_items(text(in, "folderId"))); }},
      {"plant-item",
       [](StandInServer& s, const json& in) {
         return json{{"version", s.plant_item(text(in, "email"), text(in, "id"), text(in, "blob"), flag(in, "deleted"))}};
       }},
      {"folders",
       [](StandInServer& s, const json&) {
         // Each folder is flattened with its member list nested inside.
         json out = json::array();
         for (const auto& f : s.folders()) {
           json members = json::array();
           for (const auto& m : f.members) {
             members.push_back({{"userId", m.user_id}, {"email", m.email}, {"role", m.role},
                                {"wrappedFolderKey", m.wrapped_folder_key}});
           }
           out.push_back({{"id", f.id}, {"name", f.name}, {"tenantId", f.tenant_id}, {"members", members}});
         }
         return out;
       }},
      {"devices",
       [](StandInServer& s, const json& in) {
         json out = json::array();
         for (const auto& d : s.devices(text(in, "email"))) {
           out.push_back({{"id", d.id}, {"name", d.name}, {"publicKey", d.public_key}, {"sealedVaultKey", d.sealed_vault_key}});
         }
         return out;
       }},
      {"add-device",
       [](StandInServer& s, const json& in) -> json {
         const auto id = s.add_device(text(in, "email"), text(in, "name", "Waiting device"), text(in, "publicKey"),
                                      flag(in, "approved"));
         // The server returns an empty id when it adds no device, and that is answered as null.
         return id.empty() ? json(nullptr) : json{{"id", id}};
       }},
      {"device-key",
       [](StandInServer& s, const json& in) {
         return json{{"changed", s.set_device_key(text(in, "email"), text(in, "deviceId"), text(in, "publicKey"))}};
       }},
      {"device-opens-items",
       [](StandInServer& s, const json& in) -> json {
         // A secretKey that is not valid base64 answers null before the server is asked anything.
         const auto secret = base64_decode(text(in, "secretKey"));
         if (!secret) return nullptr;
         const auto counts = s.device_opens_items(text(in, "email"), text(in, "deviceId"), *secret);
         // The first count is reported as "opened" and the second as "of".
         return counts ? json{{"opened", counts->first}, {"of", counts->second}} : json(nullptr);
       }},
      {"audit",
       [](StandInServer& s, const json&) {
         json out = json::array();
         for (const auto& e : s.audit_events()) {
           out.push_back({{"email", e.email}, {"action", e.action}, {"targetType", e.target_type},
                          {"targetId", e.target_id}, {"targetName", e.target_name}, {"createdAt", e.created_at}});
         }
         return out;
       }},
      {"fault",
       [](StandInServer& s, const json& in) {
         // Built by position in Fault's member order. Defaults: status 500, contentType
         // "text/plain", times 1, no delay, no drop, cutBodyAt -1. A string status such as "404"
         // is not an integer, so it becomes 500.
         Fault f{text(in, "method"), text(in, "path"), static_cast<int>(number(in, "status", 500)), text(in, "body"),
                 text(in, "contentType", "text/plain"), static_cast<int>(number(in, "times", 1)),
                 std::chrono::milliseconds(number(in, "delayMs")), flag(in, "drop"), flag(in, "afterServing"),
                 static_cast<long>(number(in, "cutBodyAt", -1))};
         s.inject(f);
         return json();
       }},
      {"clear-faults", [](StandInServer& s, const json&) { s.clear_faults(); return json(); }},
      {"requests",
       [](StandInServer& s, const json&) {
         json out = json::array();
         for (const auto& r : s.requests()) {
           json headers = json::object();
           // Headers are folded into an object, so if one name appears twice the later value
           // replaces the earlier.
           for (const auto& [name, value] : r.headers) headers[name] = value;
           out.push_back({{"method", r.method},
                          {"target", r.target},
                          {"headers", headers},
                          {"body", r.body},
                          {"status", r.status},
                          {"remotePort", r.remote_port}});
         }
         return out;
       }},
      {"clear-requests", [](StandInServer& s, const json&) { s.clear_requests(); return json(); }},
  };
  return table;
}

}  // namespace

// The operation is looked up before the body is parsed, so an unknown name is reported even with a
// malformed body. An empty body counts as {} and every key takes its default; a body that parses
// to anything but an object, such as [1] or 3, is refused.
bool run_control(StandInServer& server, const std::string& op, const std::string& body, std::string& answer) {
  const auto it = ops().find(op);
  if (it == ops().end()) {
    answer = "unknown control operation " + op;
    return false;
  }
  json in = json::object();
  if (!body.empty()) {
    try {
      in = json::parse(body);
    } catch (const json::exception&) {
      answer = "control body is not JSON";
      return false;
    }
    if (!in.is_object()) {
      answer = "control body must be a JSON object";
      return false;
    }
  }
  // The answer is compact JSON; operations that return nothing answer the text "null".
  answer = it->second(server, in).dump();
  return true;
}

}  // namespace tarnwell::test_server
