// The endpoints of the stand-in server: request checks, then the work on State.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include <sodium.h>

#include "tests/server/server_state.h"
#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

using nlohmann::json;

// --- reply helpers -----------------------------------------------------------------

Reply ok_json(const json& value, int status = 200) { return Reply{status, value.dump(), "application/json", {}}; }
Reply refuse(int status, std::string why) { return Reply{status, std::move(why), "text/plain", {}}; }
Reply ok_empty() { return ok_json(json::object()); }

// --- request shapes --------------------------------------------------------------------

const ObjectShape kKdfShape{{{"algorithm", FieldKind::kString},
                             {"iterations", FieldKind::kUint32},
                             {"memoryKiB", FieldKind::kUint32},
                             {"parallelism", FieldKind::kUint32},
                             {"salt", FieldKind::kBase64}}};
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kWrappedKeyBytes = 72;  // nonce 24 + key 32 + tag 16
constexpr std::size_t kSealedKeyBytes = 80;   // ephemeral key 32 + tag 16 + key 32

const ObjectShape kEmailShape{{{"email", FieldKind::kString}}};
const ObjectShape kLoginShape{{{"authKey", FieldKind::kBase64, false, kKeyBytes}, {"email", FieldKind::kString}}};
const ObjectShape kRegisterShape{{{"authKey", FieldKind::kBase64, false, kKeyBytes},
                                  {"email", FieldKind::kString},
                                  {"kdf", FieldKind::kObject, false, 0, &kKdfShape},
                                  {"wrappedVaultKey", FieldKind::kBase64, false, kWrappedKeyBytes}}};
const ObjectShape kRefreshShape{{{"refreshToken", FieldKind::kString}}};
const ObjectShape kClaimShape{{{"email", FieldKind::kString}, {"ticket", FieldKind::kBase64, false, kKeyBytes}}};
const ObjectShape kCompleteShape{{{"email", FieldKind::kString},
                                  {"kdf", FieldKind::kObject, false, 0, &kKdfShape},
                                  {"newAuthKey", FieldKind::kBase64, false, kKeyBytes},
                                  {"ticket", FieldKind::kBase64, false, kKeyBytes},
                                  {"wrappedVaultKey", FieldKind::kBase64, false, kWrappedKeyBytes}}};
const ObjectShape kCodeShape{{{"code", FieldKind::kString}}};
const ObjectShape kPasswordShape{{{"currentAuthKey", FieldKind::kBase64, false, kKeyBytes},
                                  {"kdf", FieldKind::kObject, false, 0, &kKdfShape},
                                  {"newAuthKey", FieldKind::kBase64, false, kKeyBytes},
                                  {"wrappedVaultKey", FieldKind::kBase64, false, kWrappedKeyBytes}}};
const ObjectShape kSsoVaultShape{{{"authKey", FieldKind::kBase64, false, kKeyBytes},
                                  {"kdf", FieldKind::kObject, false, 0, &kKdfShape},
                                  {"wrappedVaultKey", FieldKind::kBase64, false, kWrappedKeyBytes}}};
const ObjectShape kMeKeysShape{{{"encPrivateKey", FieldKind::kBase64, false, kWrappedKeyBytes},
                                {"publicKey", FieldKind::kBase64, false, kKeyBytes}}};
const ObjectShape kEscrowShape{{{"adminId", FieldKind::kString},
                                {"sealedVaultKey", FieldKind::kBase64, false, kSealedKeyBytes}}};
// baseVersion is compared by push with the item's current version, which is 0 for an id the vault
// does not hold.
const ObjectShape kPushItemShape{{{"baseVersion", FieldKind::kInt64},
                                  {"blob", FieldKind::kBase64},
                                  {"deleted", FieldKind::kBool},
                                  {"id", FieldKind::kString}}};
const ObjectShape kPushShape{{{"items", FieldKind::kObjectList, false, 0, &kPushItemShape}}};
const ObjectShape kDeviceShape{{{"name", FieldKind::kString}, {"publicKey", FieldKind::kBase64, false, kKeyBytes}}};
const ObjectShape kApproveShape{{{"sealedVaultKey", FieldKind::kBase64, false, kSealedKeyBytes}}};
const ObjectShape kUnlockMethodShape{{{"credentialId", FieldKind::kBase64},
                                      {"name", FieldKind::kString},
                                      {"prfSalt", FieldKind::kBase64, false, kKeyBytes},
                                      {"transports", FieldKind::kString},
                                      {"type", FieldKind::kString},
                                      {"wrappedVaultKey", FieldKind::kBase64, false, kWrappedKeyBytes}}};
const ObjectShape kCreateFolderShape{{{"name", FieldKind::kString},
                                      {"wrappedFolderKey", FieldKind::kBase64, false, kSealedKeyBytes}}};
// This is the only field flagged true in these shapes; set_member tests whether the body contains
// it and demands it only when adding a new member.
const ObjectShape kMemberShape{{{"role", FieldKind::kString},
                                {"wrappedFolderKey", FieldKind::kBase64, true, kSealedKeyBytes}}};
const ObjectShape kNameShape{{{"name", FieldKind::kString}}};
// A body is still required for routes using this shape: a JSON object with no fields. This differs
// from a nullptr shape, which forbids any body.
const ObjectShape kEmptyShape{};
const ObjectShape kAuditShape{{{"action", FieldKind::kString},
                               {"targetId", FieldKind::kString},
                               {"targetName", FieldKind::kString},
                               {"targetType", FieldKind::kString}}};

// --- routing -----------------------------------------------------------------------------

enum class Auth {
  kPublic,  // one of the eight unauthenticated POSTs: an Authorization header is refused
  kOpen,    // the header, if any, is ignored
  kBearer   // a valid access token is required
};

// Built afresh by dispatch for each request. user is set only on kBearer routes, so handlers of
// public or open routes must not dereference it.
struct Ctx {
  StandInServer::State& st;
  const httplib::Request& req;
  std::vector<std::string> args;           // the decoded "*" segments, in order
  std::map<std::string, std::string> query;
  json body;
  Account* user = nullptr;
};

using Handler = std::function<Reply(Ctx&)>;

// Routes are tried in table order; the first whose path and method both match wins.
struct Route {
  std::string method;
  std::vector<std::string> pattern;  // literal segments, "*" = one id
  Auth auth;
  const ObjectShape* shape;  // request body shape; nullptr = no body allowed
  Handler handler;
};

// Throws when the key is missing or not a string; handlers call it only on fields the route's
// shape has already checked.
const std::string& str(const json& j, const char* key) { return j.at(key).get_ref<const std::string&>(); }

// The Kdf is built as salt, memory, iterations, parallelism; kdf_json writes the same values back
// under their JSON names, with the algorithm fixed to "argon2id".
Kdf kdf_from(const json& j) {
  return Kdf{str(j, "salt"), j.at("memoryKiB").get<std::uint32_t>(), j.at("iterations").get<std::uint32_t>(),
             j.at("parallelism").get<std::uint32_t>()};
}

json kdf_json(const Kdf& k) {
  return json{{"algorithm", "argon2id"},
              {"iterations", k.iterations},
              {"memoryKiB", k.memory_kib},
              {"parallelism", k.parallelism},
              {"salt", k.salt}};
}

// The parameters a client may send for its own accounts.
std::string check_kdf(const json& k) {
  // Returns the empty string when acceptable, otherwise the message to refuse with; for example
  // 65536 KiB, 3 iterations, 4 lanes and a 16-byte salt pass.
  if (str(k, "algorithm") != "argon2id") return "field `kdf.algorithm` must be \"argon2id\"";
  const Kdf v = kdf_from(k);
  if (v.memory_kib < 16384 || v.memory_kib > 1048576) return "field `kdf.memoryKiB` is outside 16384..1048576";
  if (v.iterations < 2 || v.iterations > 100) return "field `kdf.iterations` is outside 2..100";
  if (v.parallelism < 1 || v.parallelism > 16) return "field `kdf.parallelism` is outside 1..16";
  // Dereferencing is sound because the shape check has already accepted the salt as base64.
  if (base64_decode(v.salt)->size() < 8) return "field `kdf.salt` must hold at least 8 bytes";
  return "";
}

bool same_secret(const std::string& a, const std::string& b) {
  // Compares in constant time with sodium_memcmp. A length mismatch or an empty stored value never
  // matches, so an account without an auth key cannot be entered at all.
  return a.size() == b.size() && !a.empty() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

json login_data(StandInServer::State& st, const Account& a) {
  // Each call issues a fresh token pair, so every successful login, recovery or password change
  // hands out new tokens.
  const auto pair = st.issue(a);
  return json{{"userId", a.id},
              {"email", a.email},
              {"accessToken", pair.access_token},
              {"refreshToken", pair.refresh_token},
              {"wrappedVaultKey", a.wrapped_vault_key}};
}

bool has_vault(const Account& a) { return !a.auth_key.empty() && !a.wrapped_vault_key.empty(); }

bool vault_established(const Account& a) {
  // A vault counts as established when the account has its own wrapped key, or when any device
  // already holds a sealed vault key.
  return has_vault(a) || std::any_of(a.devices.begin(), a.devices.end(),
                                     [](const Device& d) { return !d.sealed_vault_key.empty(); });
}

json device_json(const Account& a, const Device& d) {
  // approved and sealedVaultKey both follow sealed_vault_key: an unapproved device reports false
  // and null.
  return json{{"id", d.id},
              {"name", d.name},
              {"approved", !d.sealed_vault_key.empty()},
              {"publicKey", d.public_key},
              {"sealedVaultKey", d.sealed_vault_key.empty() ? json(nullptr) : json(d.sealed_vault_key)},
              {"vaultEstablished", vault_established(a)}};
}

json method_json(const UnlockMethodView& m) {
  return json{{"id", m.id},
              {"type", m.type},
              {"name", m.name},
              {"credentialId", m.credential_id},
              {"prfSalt", m.prf_salt},
              {"transports", m.transports},
              {"wrappedVaultKey", m.wrapped_vault_key}};
}

// The returned pointer points into f.members and becomes invalid as soon as that list changes.
const FolderMember* member_of(const Folder& f, const std::string& user_id) {
  for (const auto& m : f.members) {
    if (m.user_id == user_id) return &m;
  }
  return nullptr;
}

bool valid_role(const std::string& role) { return role == "read" || role == "write" || role == "manager"; }

// --- sync --------------------------------------------------------------------------------

std::int64_t vault_latest(const Vault& v) {
  // Highest seq in the vault, 0 when it is empty; replies report it no matter which items a pull
  // returns.
  std::int64_t latest = 0;
  for (const auto& [_, item] : v.items) latest = std::max(latest, item.seq);
  return latest;
}

Reply pull(const Vault& v, const std::map<std::string, std::string>& query) {
  // Exactly one query key, since, is accepted; "?since=5&x=1" and an empty query are both refused.
  if (query.size() != 1 || query.count("since") == 0) return refuse(400, "the query must be exactly `since`");
  const std::string& text = query.at("since");
  std::int64_t since = 0;
  try {
    std::size_t used = 0;
    since = std::stoll(text, &used, 10);
    // std::stoll accepts leading whitespace, a plus sign and trailing text, so these are rejected
    // by hand. "5", "-1" and "007" pass, while "+5", " 5" and "5x" fail.
    if (used != text.size() || text.empty() || text[0] == '+' || text[0] == ' ') throw std::invalid_argument(text);
  } catch (const std::exception&) {
    return refuse(400, "`since` is not a decimal signed 64-bit integer");
  }
  std::vector<const ItemView*> changed;
  for (const auto& [_, item] : v.items) {
    if (item.seq > since) changed.push_back(&item);
  }
  // The map is ordered by id, so items are re-sorted by seq; a client can then resume from the
  // last seq it saw.
  std::sort(changed.begin(), changed.end(), [](const ItemView* a, const ItemView* b) { return a->seq < b->seq; });
  json items = json::array();
  for (const auto* item : changed) {
    items.push_back(json{{"id", item->id},
                         {"blob", item->blob},
                         {"version", item->version},
                         {"deleted", item->deleted},
                         {"seq", item->seq}});
  }
  return ok_json(json{{"items", items}, {"latestSeq", vault_latest(v)}});
}

constexpr std::size_t kMaxBatchItems = 200;
constexpr std::size_t kMaxBatchBlobText = 4'194'304;

Reply push(StandInServer::State& st, Vault& v, const json& body) {
  const auto& items = body.at("items");
  // Every item is validated before anything is stored, so one bad item refuses the whole batch and
  // nothing is written.
  if (items.size() > kMaxBatchItems) return refuse(400, "a push batch holds at most 200 items");
  std::size_t blob_text = 0;
  for (const auto& item : items) {
    const auto& blob = str(item, "blob");
    blob_text += blob.size();
    if (str(item, "id").empty()) return refuse(400, "an item id is empty");
    if (item.at("deleted").get<bool>() && !blob.empty()) return refuse(400, "a deleted item must carry an empty blob");
    if (!item.at("deleted").get<bool>() && blob.empty()) return refuse(400, "a live item must carry a blob");
  }
  // The byte limit applies only to batches of two or more items, so a single item may carry a
  // larger blob.
  if (items.size() > 1 && blob_text > kMaxBatchBlobText) {
    return refuse(400, "a push batch of more than one item holds at most 4194304 bytes of blob text");
  }
  json results = json::array();
  for (const auto& item : items) {
    const auto& id = str(item, "id");
    const auto it = v.items.find(id);
    // An unknown id has current version 0, so a new item must be pushed with baseVersion 0.
    const std::int64_t current = it == v.items.end() ? 0 : it->second.version;
    // Items are handled one at a time: a conflicting item is reported with the server's copy, and
    // the other items are still stored. A duplicate id later in the batch is checked against the
    // version just written.
    if (item.at("baseVersion").get<std::int64_t>() != current) {
      json r{{"id", id}, {"status", "conflict"}, {"version", current}};
      if (it != v.items.end()) {
        r["serverBlob"] = it->second.blob;
        r["serverDeleted"] = it->second.deleted;
        r["seq"] = it->second.seq;
      }
      results.push_back(r);
      continue;
    }
    const auto version = st.store_item(v, id, str(item, "blob"), item.at("deleted").get<bool>());
    // The seq is read back from the vault after storing, because store_item returns only the
    // version.
    results.push_back(json{{"id", id}, {"status", "ok"}, {"version", version}, {"seq", v.items.at(id).seq}});
  }
  return ok_json(json{{"results", results}, {"latestSeq", vault_latest(v)}});
}

// --- endpoints -------------------------------------------------------------------------------

Reply prelogin(Ctx& c) {
  const auto& email = str(c.body, "email");
  // Accounts that exist but hold no auth key are treated like unknown addresses and get the
  // made-up parameters.
  if (const Account* a = c.st.find_email(email); a != nullptr && !a->auth_key.empty()) {
    return ok_json(json{{"kdf", kdf_json(a->kdf)}, {"policies", c.st.policies_for(a)}});
  }
  // Unknown addresses get made-up parameters that stay the same for the address, so
  // a prelogin does not tell who has an account.
  unsigned char salt[16];
  // The address is lower-cased first, so "A@x" and "a@x" get the same salt. The salt is a 16-byte
  // keyed hash of the address under the server secret.
  const auto key = lower_ascii(email);
  crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                     reinterpret_cast<const unsigned char*>(c.st.secret.data()), c.st.secret.size());
  const Kdf fake{base64_encode(std::string_view(reinterpret_cast<const char*>(salt), sizeof salt)), 65536, 3, 4};
  const Account* tenant_hint = nullptr;
  return ok_json(json{{"kdf", kdf_json(fake)}, {"policies", c.st.policies_for(tenant_hint)}});
}

// Only checks for an @ that is neither first nor last and for no control or space characters:
// "a@b" passes, while "@b", "a@" and "a b@c" fail.
bool plausible_email(const std::string& email) {
  const auto at = email.find('@');
  return at != std::string::npos && at > 0 && at + 1 < email.size() &&
         std::none_of(email.begin(), email.end(), [](char ch) { return static_cast<unsigned char>(ch) <= ' '; });
}

Reply register_account(Ctx& c) {
  const auto& email = str(c.body, "email");
  if (!plausible_email(email)) return refuse(400, "`email` is not an e-mail address");
  if (auto e = check_kdf(c.body.at("kdf")); !e.empty()) return refuse(400, e);
  // Duplicates are detected through find_email, so whatever matching find_email does also decides
  // what counts as the same address.
  if (c.st.find_email(email) != nullptr) return refuse(409, "email already registered");
  Account& a = c.st.create_account(email);
  a.auth_key = str(c.body, "authKey");
  a.kdf = kdf_from(c.body.at("kdf"));
  a.wrapped_vault_key = str(c.body, "wrappedVaultKey");
  // An address whose SSO domain points at an existing tenant joins that organisation at
  // registration.
  if (auto sso = c.st.sso_for(email); sso && !sso->tenant_id.empty() && c.st.tenants.count(sso->tenant_id) != 0) {
    a.tenant_id = sso->tenant_id;
  }
  return ok_json(json{{"userId", a.id}});
}

Reply login(Ctx& c) {
  Account* a = c.st.find_email(str(c.body, "email"));
  // An unknown address and a wrong key get the same 401, so the reply does not reveal which one
  // failed.
  if (a == nullptr || !same_secret(a->auth_key, str(c.body, "authKey"))) {
    return refuse(401, "invalid email or auth key");
  }
  // Checked after the key, so the 403 appears only to a caller who already knows the right auth
  // key.
  if (a->sso_only) return refuse(403, "this account signs in only by single sign-on");
  return ok_json(login_data(c.st, *a));
}

Reply refresh(Ctx& c) {
  const auto& rt = str(c.body, "refreshToken");
  const auto it = c.st.tokens.find(rt);
  if (it == c.st.tokens.end() || !it->second.refresh || it->second.expires <= Clock::now()) {
    return refuse(401, "unknown or expired refresh token");
  }
  Account* a = c.st.find_id(it->second.user_id);
  // The paired access token is erased before rt itself, because erasing rt first would invalidate
  // the iterator whose partner field is read here.
  c.st.tokens.erase(it->second.partner);
  c.st.tokens.erase(rt);
  // Both tokens are already gone by this point, so a refresh for a deleted account also consumes
  // the old pair.
  if (a == nullptr) return refuse(401, "account is gone");
  const auto pair = c.st.issue(*a);
  return ok_json(json{{"accessToken", pair.access_token}, {"refreshToken", pair.refresh_token}});
}

Reply logout(Ctx& c) {
  const auto& rt = str(c.body, "refreshToken");
  const auto it = c.st.tokens.find(rt);
  // Always replies 200. Unknown tokens and access tokens sent as refreshToken are ignored, so
  // logging out twice is harmless.
  if (it != c.st.tokens.end() && it->second.refresh) {
    c.st.tokens.erase(it->second.partner);
    c.st.tokens.erase(it);
  }
  return ok_empty();
}

Reply recovery_claim(Ctx& c) {
  Account* a = c.st.find_email(str(c.body, "email"));
  if (a == nullptr) return refuse(401, "no recovery is possible with that ticket");
  auto it = c.st.recovery.find(a->id);
  // The same 401 text is used as for an unknown address, so the reply does not show whether an
  // address has a recovery pending.
  if (it == c.st.recovery.end() || !same_secret(it->second.ticket, str(c.body, "ticket"))) {
    return refuse(401, "no recovery is possible with that ticket");
  }
  // claimed is what recovery_complete requires, so complete must follow a successful claim.
  it->second.claimed = true;
  return ok_json(json{{"kdf", kdf_json(it->second.kdf)}, {"wrappedVaultKey", it->second.wrapped_vault_key}});
}

Reply recovery_complete(Ctx& c) {
  Account* a = c.st.find_email(str(c.body, "email"));
  if (a == nullptr) return refuse(401, "no recovery is possible with that ticket");
  auto it = c.st.recovery.find(a->id);
  // The ticket is checked again, and the entry is erased on success, so each recovery package can
  // be completed only once.
  if (it == c.st.recovery.end() || !it->second.claimed || !same_secret(it->second.ticket, str(c.body, "ticket"))) {
    return refuse(401, "no recovery is possible with that ticket");
  }
  if (auto e = check_kdf(c.body.at("kdf")); !e.empty()) return refuse(400, e);
  a->auth_key = str(c.body, "newAuthKey");
  a->kdf = kdf_from(c.body.at("kdf"));
  a->wrapped_vault_key = str(c.body, "wrappedVaultKey");
  c.st.recovery.erase(it);
  return ok_json(login_data(c.st, *a));
}

Reply sso_exchange(Ctx& c) {
  const auto it = c.st.exchange_codes.find(str(c.body, "code"));
  if (it == c.st.exchange_codes.end() || it->second.expires <= Clock::now()) {
    return refuse(401, "unknown or expired sign-in code");
  }
  // user_id is copied first because the map entry, and the reference into it, are gone after the
  // erase on the next line.
  const std::string user_id = it->second.user_id;
  // The code is erased before the account lookup, so each code works at most once even if the
  // account has vanished.
  c.st.exchange_codes.erase(it);
  Account* a = c.st.find_id(user_id);
  if (a == nullptr) return refuse(401, "account is gone");
  const auto pair = c.st.issue(*a);
  json session{{"userId", a->id},
               {"email", a->email},
               {"accessToken", pair.access_token},
               {"refreshToken", pair.refresh_token},
               {"hasVault", has_vault(*a)}};
  // kdf and wrappedVaultKey are sent only when the account has a vault; otherwise the client
  // learns that from hasVault false.
  if (has_vault(*a)) {
    session["wrappedVaultKey"] = a->wrapped_vault_key;
    session["kdf"] = kdf_json(a->kdf);
  }
  return ok_json(session);
}

Reply sso_config(Ctx& c) {
  if (c.query.size() != 1 || c.query.count("email") == 0) return refuse(400, "the query must be exactly `email`");
  const auto sso = c.st.sso_for(c.query.at("email"));
  // An address with no SSO entry and one whose SSO is disabled get identical replies.
  if (!sso || !sso->enabled) return ok_json(json{{"enabled", false}, {"required", false}});
  return ok_json(json{{"enabled", true}, {"required", sso->required}, {"provider", sso->provider}});
}

// Unreserved characters pass through and every other byte becomes %XX in upper-case hex: "a b"
// becomes "a%20b".
std::string percent_encode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (std::isalnum(b) != 0 || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

bool loopback_redirect(const std::string& url) {
  for (const std::string prefix : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"}) {
    if (url.rfind(prefix, 0) != 0) continue;
    std::size_t i = prefix.size();
    const std::size_t digits_from = i;
    while (i < url.size() && url[i] >= '0' && url[i] <= '9') ++i;
    // A port needs 1 to 5 digits. The numeric value is not range-checked, so 99999 passes.
    if (i == digits_from || i - digits_from > 5) return false;
    // The path must start right after the port and may not contain '#', '@', a backslash or a
    // space anywhere after it.
    return i < url.size() && url[i] == '/' && url.find_first_of("#@\\ ", i) == std::string::npos;
  }
  return false;
}

Reply sso_start(Ctx& c) {
  if (c.query.size() != 2 || c.query.count("redirect") == 0 || c.query.count("email") == 0) {
    return refuse(400, "the query must be exactly `redirect` and `email`");
  }
  const auto& redirect = c.query.at("redirect");
  if (!loopback_redirect(redirect)) return refuse(400, "the redirect must be a plain-http loopback address");
  // '&' is used when the redirect already has a query: "…/cb?s=1" becomes "…/cb?s=1&exchange=…".
  const char joint = redirect.find('?') == std::string::npos ? '?' : '&';
  // An injected sign-in error is used by exactly one start request and then cleared, and it is
  // returned to the client as error=… on the redirect.
  if (c.st.sso_error) {
    std::string error = *c.st.sso_error;
    c.st.sso_error.reset();
    return Reply{302, "", "text/plain", redirect + joint + "error=" + percent_encode(error)};
  }
  const auto code = c.st.make_exchange_code(c.query.at("email"));
  // An empty code from make_exchange_code means the address has no SSO set up, which is refused
  // instead of redirected.
  if (code.empty()) return refuse(400, "single sign-on is not set up for this address");
  return Reply{302, "", "text/plain", redirect + joint + "exchange=" + code};
}

Reply change_password(Ctx& c) {
  // The current key is checked before the KDF, so a wrong current key gets 401 even when the new
  // parameters are also bad.
  if (!same_secret(c.user->auth_key, str(c.body, "currentAuthKey"))) return refuse(401, "current auth key is wrong");
  if (auto e = check_kdf(c.body.at("kdf")); !e.empty()) return refuse(400, e);
  c.user->auth_key = str(c.body, "newAuthKey");
  c.user->kdf = kdf_from(c.body.at("kdf"));
  c.user->wrapped_vault_key = str(c.body, "wrappedVaultKey");
  return ok_json(login_data(c.st, *c.user));
}

Reply sso_vault(Ctx& c) {
  // An account can set up its vault this way only once; after that, changes go through
  // change_password.
  if (has_vault(*c.user)) return refuse(400, "this account already has a vault");
  if (auto e = check_kdf(c.body.at("kdf")); !e.empty()) return refuse(400, e);
  c.user->auth_key = str(c.body, "authKey");
  c.user->kdf = kdf_from(c.body.at("kdf"));
  c.user->wrapped_vault_key = str(c.body, "wrappedVaultKey");
  return ok_empty();
}

Reply get_me(Ctx& c) {
  const Account& a = *c.user;
  json folders = json::array();
  for (const auto& [id, f] : c.st.folders) {
    if (const auto* m = member_of(f, a.id)) {
      folders.push_back(json{{"id", id}, {"name", f.name}, {"role", m->role}, {"wrappedFolderKey", m->wrapped_folder_key}});
    }
  }
  // Without a tenant that has a recovery administrator, recovery is reported as disabled with an
  // empty adminId. adminPublicKey is null until the administrator has a key pair.
  json recovery{{"enabled", false}, {"adminId", ""}};
  if (!a.tenant_id.empty()) {
    const Tenant& t = c.st.tenants.at(a.tenant_id);
    if (!t.recovery_admin_id.empty()) {
      const Account* admin = c.st.find_id(t.recovery_admin_id);
      recovery = json{{"enabled", true},
                      {"adminId", t.recovery_admin_id},
                      {"escrowedTo", a.escrowed_to.empty() ? json(nullptr) : json(a.escrowed_to)},
                      {"adminPublicKey", admin == nullptr || admin->public_key.empty() ? json(nullptr)
                                                                                       : json(admin->public_key)}};
    }
  }
  const auto opt = [](const std::string& s) { return s.empty() ? json(nullptr) : json(s); };
  return ok_json(json{{"userId", a.id},
                      {"email", a.email},
                      {"isAdmin", a.is_admin},
                      {"publicKey", opt(a.public_key)},
                      {"encPrivateKey", opt(a.enc_private_key)},
                      {"policies", c.st.policies_for(&a)},
                      {"sharedFolders", folders},
                      {"tenantId", opt(a.tenant_id)},
                      {"role", a.tenant_id.empty() ? json(nullptr) : json(a.is_admin ? "admin" : "member")},
                      {"recovery", recovery},
                      {"ssoOnlyLogin", a.sso_only}});
}

Reply me_keys(Ctx& c) {
  // A key pair can be set only once per account; a second call is refused, not overwritten.
  if (!c.user->public_key.empty()) return refuse(400, "this account already has a key pair");
  c.user->public_key = str(c.body, "publicKey");
  c.user->enc_private_key = str(c.body, "encPrivateKey");
  return ok_empty();
}

Reply escrow(Ctx& c) {
  const Account& a = *c.user;
  if (a.tenant_id.empty() || c.st.tenants.at(a.tenant_id).recovery_admin_id.empty()) {
    return refuse(400, "organisation recovery is not switched on for this account");
  }
  // Escrow must be addressed to this organisation's recovery administrator specifically, so a
  // sealed key cannot be parked with any other account.
  if (c.st.tenants.at(a.tenant_id).recovery_admin_id != str(c.body, "adminId")) {
    return refuse(400, "`adminId` is not the recovery administrator of this organisation");
  }
  c.user->escrowed_to = str(c.body, "adminId");
  c.user->escrowed_key = str(c.body, "sealedVaultKey");
  return ok_empty();
}

Reply list_devices(Ctx& c) {
  json out = json::array();
  for (const auto& d : c.user->devices) out.push_back(device_json(*c.user, d));
  return ok_json(out);
}

Reply register_device(Ctx& c) {
  const auto& key = str(c.body, "publicKey");
  // Registering the same public key again only renames the existing device and replies 200; a new
  // key creates an unapproved device and replies 201.
  for (auto& d : c.user->devices) {
    if (d.public_key == key) {
      d.name = str(c.body, "name");
      return ok_json(device_json(*c.user, d));
    }
  }
  c.user->devices.push_back(Device{c.st.new_id("dev-"), str(c.body, "name"), key, ""});
  return ok_json(device_json(*c.user, c.user->devices.back()), 201);
}

Device* find_device(Account& a, const std::string& id) {
  for (auto& d : a.devices) {
    if (d.id == id) return &d;
  }
  return nullptr;
}

Reply approve_device(Ctx& c) {
  Device* d = find_device(*c.user, c.args[0]);
  if (d == nullptr) return refuse(404, "no such device");
  // Approval just stores the sealed key; no check is made whether the device was approved before.
  d->sealed_vault_key = str(c.body, "sealedVaultKey");
  return ok_empty();
}

Reply revoke_device(Ctx& c) {
  auto& list = c.user->devices;
  const auto it = std::find_if(list.begin(), list.end(), [&](const Device& d) { return d.id == c.args[0]; });
  if (it == list.end()) return refuse(404, "no such device");
  list.erase(it);
  return ok_empty();
}

Reply list_methods(Ctx& c) {
  json out = json::array();
  for (const auto& m : c.user->methods) out.push_back(method_json(m));
  return ok_json(out);
}

Reply add_method(Ctx& c) {
  const auto& type = str(c.body, "type");
  if (type != "webauthn-roaming" && type != "webauthn-platform") return refuse(400, "unknown unlock-method type");
  if (str(c.body, "transports").empty()) return refuse(400, "`transports` is empty");
  UnlockMethodView m{c.st.new_id("um-"),           type, str(c.body, "name"), str(c.body, "credentialId"),
                     str(c.body, "prfSalt"), str(c.body, "transports"), str(c.body, "wrappedVaultKey")};
  c.user->methods.push_back(m);
  return ok_json(method_json(m), 201);
}

Reply delete_method(Ctx& c) {
  auto& list = c.user->methods;
  const auto it = std::find_if(list.begin(), list.end(), [&](const UnlockMethodView& m) { return m.id == c.args[0]; });
  if (it == list.end()) return refuse(404, "no such unlock method");
  list.erase(it);
  return ok_empty();
}

Reply personal_pull(Ctx& c) { return pull(c.user->vault, c.query); }
Reply personal_push(Ctx& c) { return push(c.st, c.user->vault, c.body); }

// Finds the folder of the request and the caller's membership; `refusal` is set when
// the caller may not go on.
Folder* folder_for(Ctx& c, const FolderMember*& me, std::optional<Reply>& refusal) {
  // On a refusal the folder pointer may still be returned with `me` null, so callers must test
  // refusal before using either.
  const auto it = c.st.folders.find(c.args[0]);
  if (it == c.st.folders.end()) {
    refusal = refuse(404, "no such shared folder");
    return nullptr;
  }
  me = member_of(it->second, c.user->id);
  if (me == nullptr) refusal = refuse(403, "you are not a member of this shared folder");
  return &it->second;
}

Reply folder_pull(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  Folder* f = folder_for(c, me, refusal);
  if (refusal) return *refusal;
  return pull(f->vault, c.query);
}

Reply folder_push(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  Folder* f = folder_for(c, me, refusal);
  if (refusal) return *refusal;
  // Members with the "read" role may pull but not push; "write" and "manager" may both push.
  if (me->role == "read") return refuse(403, "your role in this shared folder is read-only");
  return push(c.st, f->vault, c.body);
}

Reply create_folder(Ctx& c) {
  const auto policies = c.st.policies_for(c.user);
  std::string rule = "admins";
  // The policy defaults to "admins". Any other string lets every signed-in user create folders.
  if (policies.is_object() && policies.contains("sharedFolderCreation") && policies["sharedFolderCreation"].is_string()) {
    rule = policies["sharedFolderCreation"].get<std::string>();
  }
  if (rule == "admins" && !c.user->is_admin) return refuse(403, "only administrators may create shared folders");
  if (str(c.body, "name").empty()) return refuse(400, "a shared folder needs a name");
  // The folder takes the creator's tenant, which may be empty; set_member then refuses to add
  // anyone to such a folder.
  Folder f{c.st.new_id("fold-"), str(c.body, "name"), c.user->tenant_id, {}, {}};
  f.members.push_back(FolderMember{c.user->id, "manager", str(c.body, "wrappedFolderKey")});
  const auto id = f.id;
  c.st.folders.emplace(id, std::move(f));
  return ok_json(json{{"id", id}, {"name", str(c.body, "name")}}, 201);
}

Reply delete_folder(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  folder_for(c, me, refusal);
  if (refusal) return *refusal;
  if (me->role != "manager") return refuse(403, "only a manager may delete this shared folder");
  c.st.folders.erase(c.args[0]);
  return ok_empty();
}

Reply list_members(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  Folder* f = folder_for(c, me, refusal);
  if (refusal) return *refusal;
  json out = json::array();
  for (const auto& m : f->members) {
    const Account* a = c.st.find_id(m.user_id);
    out.push_back(json{{"userId", m.user_id}, {"email", a == nullptr ? "" : a->email}, {"role", m.role}});
  }
  return ok_json(out);
}

Reply set_member(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  Folder* f = folder_for(c, me, refusal);
  if (refusal) return *refusal;
  if (me->role != "manager") return refuse(403, "only a manager may change the members of this shared folder");
  const auto& role = str(c.body, "role");
  if (!valid_role(role)) return refuse(400, "role must be \"read\", \"write\" or \"manager\"");
  Account* target = c.st.find_id(c.args[1]);
  if (target == nullptr) return refuse(404, "no such user");
  // Both folder and target must belong to the same non-empty tenant.
  if (f->tenant_id.empty() || target->tenant_id != f->tenant_id) {
    return refuse(403, "that user is not part of this folder's organisation");
  }
  // An existing member gets the new role, and a new folder key if one is sent. A new member must
  // bring a wrapped key and already have a key pair.
  for (auto& m : f->members) {
    if (m.user_id == target->id) {
      m.role = role;
      if (c.body.contains("wrappedFolderKey")) m.wrapped_folder_key = str(c.body, "wrappedFolderKey");
      return ok_empty();
    }
  }
  if (!c.body.contains("wrappedFolderKey")) return refuse(400, "a new member needs `wrappedFolderKey`");
  if (target->public_key.empty()) return refuse(400, "that user has no key pair yet");
  f->members.push_back(FolderMember{target->id, role, str(c.body, "wrappedFolderKey")});
  return ok_empty();
}

Reply remove_member(Ctx& c) {
  const FolderMember* me = nullptr;
  std::optional<Reply> refusal;
  Folder* f = folder_for(c, me, refusal);
  if (refusal) return *refusal;
  if (me->role != "manager") return refuse(403, "only a manager may change the members of this shared folder");
  auto& list = f->members;
  // Any member can be removed, including the calling manager, even if that leaves the folder with
  // no manager.
  const auto it = std::find_if(list.begin(), list.end(), [&](const FolderMember& m) { return m.user_id == c.args[1]; });
  if (it == list.end()) return refuse(404, "that user is not a member of this shared folder");
  list.erase(it);
  return ok_empty();
}

Reply tenant_members(Ctx& c) {
  json out = json::array();
  // A caller outside any organisation gets an empty list. Otherwise the list includes the caller,
  // with publicKey present only when hasKeys is true.
  if (c.user->tenant_id.empty()) return ok_json(out);
  for (const auto& [id, a] : c.st.accounts) {
    if (a.tenant_id != c.user->tenant_id) continue;
    json m{{"id", id}, {"email", a.email}, {"hasKeys", !a.public_key.empty()}};
    if (!a.public_key.empty()) m["publicKey"] = a.public_key;
    out.push_back(m);
  }
  return ok_json(out);
}

std::string trim_ascii(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

Reply family_create(Ctx& c) {
  // "  " is refused because it trims to empty, but the stored name keeps its surrounding
  // whitespace.
  if (trim_ascii(str(c.body, "name")).empty()) return refuse(400, "a family needs a name");
  if (!c.user->tenant_id.empty()) return refuse(400, "you already belong to an organisation");
  // The creator becomes the family's administrator, which family_invite requires.
  Tenant t{c.st.new_id("fam-"), str(c.body, "name"), true, nullptr, ""};
  c.user->tenant_id = t.id;
  c.user->is_admin = true;
  const json reply{{"id", t.id}, {"name", t.name}};
  c.st.tenants.emplace(t.id, std::move(t));
  return ok_json(reply, 201);
}

Reply family_invite(Ctx& c) {
  const auto it = c.st.tenants.find(c.user->tenant_id);
  if (it == c.st.tenants.end() || !it->second.family || !c.user->is_admin) {
    return refuse(403, "only the organiser of a family may invite");
  }
  static constexpr std::string_view kChars = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  // 10 characters from the same 32-character alphabet as recovery codes. The code maps to the
  // family's tenant id, and a repeated draw would overwrite the older entry.
  for (int i = 0; i < 10; ++i) code += kChars[randombytes_uniform(static_cast<std::uint32_t>(kChars.size()))];
  c.st.invites[code] = it->first;
  return ok_json(json{{"code", code}});
}

Reply family_join(Ctx& c) {
  const auto it = c.st.invites.find(str(c.body, "code"));
  if (it == c.st.invites.end()) return refuse(404, "unknown invite code");
  // Checked after the lookup and before the erase, so an invite used by someone already in an
  // organisation stays valid for another account.
  if (!c.user->tenant_id.empty()) return refuse(400, "you already belong to an organisation");
  const Tenant& t = c.st.tenants.at(it->second);
  c.user->tenant_id = t.id;
  c.user->is_admin = false;
  c.st.invites.erase(it);
  return ok_json(json{{"id", t.id}, {"name", t.name}});
}

Reply audit_record(Ctx& c) {
  static const std::vector<std::string> kActions = {"secret.reveal", "secret.copy", "cert.reveal_key",
                                                    "cert.download", "cert.convert"};
  const auto& action = str(c.body, "action");
  // Only these five actions are recorded, and only against items.
  if (std::find(kActions.begin(), kActions.end(), action) == kActions.end()) return refuse(400, "unknown audit action");
  if (str(c.body, "targetType") != "item") return refuse(400, "`targetType` must be \"item\"");
  if (str(c.body, "targetId").empty()) return refuse(400, "`targetId` is empty");
  c.st.audit.push_back(AuditEventView{c.user->id, c.user->email, action, "item", str(c.body, "targetId"),
                                      str(c.body, "targetName"), iso_now()});
  return ok_empty();
}

Reply audit_item(Ctx& c) {
  json out = json::array();
  // Walks from newest to oldest and stops after 50 visible events, so hidden events do not use up
  // the limit.
  for (auto it = c.st.audit.rbegin(); it != c.st.audit.rend() && out.size() < 50; ++it) {
    if (it->target_id != c.args[0]) continue;
    const Account* author = c.st.find_id(it->user_id);
    // The caller sees their own events and events by accounts in the same organisation.
    const bool visible = it->user_id == c.user->id ||
                         (!c.user->tenant_id.empty() && author != nullptr && author->tenant_id == c.user->tenant_id);
    if (!visible) continue;
    out.push_back(json{{"action", it->action}, {"createdAt", it->created_at}, {"email", it->email},
                       {"targetName", it->target_name}});
  }
  return ok_json(out);
}

const std::vector<Route>& routes() {
  static const std::vector<Route> table = {
      {"POST", {"auth", "prelogin"}, Auth::kPublic, &kEmailShape, prelogin},
      {"POST", {"auth", "login"}, Auth::kPublic, &kLoginShape, login},
      {"POST", {"auth", "register"}, Auth::kPublic, &kRegisterShape, register_account},
      {"POST", {"auth", "refresh"}, Auth::kPublic, &kRefreshShape, refresh},
      {"POST", {"auth", "logout"}, Auth::kPublic, &kRefreshShape, logout},
      {"POST", {"auth", "recovery", "claim"}, Auth::kPublic, &kClaimShape, recovery_claim},
      {"POST", {"auth", "recovery", "complete"}, Auth::kPublic, &kCompleteShape, recovery_complete},
      {"POST", {"auth", "sso", "exchange"}, Auth::kPublic, &kCodeShape, sso_exchange},
      {"GET", {"auth", "sso", "config"}, Auth::kOpen, nullptr, sso_config},
      {"GET", {"auth", "sso", "start"}, Auth::kOpen, nullptr, sso_start},
      {"POST", {"auth", "password"}, Auth::kBearer, &kPasswordShape, change_password},
      {"POST", {"auth", "sso", "vault"}, Auth::kBearer, &kSsoVaultShape, sso_vault},
      {"GET", {"me"}, Auth::kBearer, nullptr, get_me},
      {"POST", {"me", "keys"}, Auth::kBearer, &kMeKeysShape, me_keys},
      {"PUT", {"recovery", "escrow"}, Auth::kBearer, &kEscrowShape, escrow},
      {"GET", {"devices"}, Auth::kBearer, nullptr, list_devices},
      {"POST", {"devices"}, Auth::kBearer, &kDeviceShape, register_device},
      {"POST", {"devices", "*", "approve"}, Auth::kBearer, &kApproveShape, approve_device},
      {"DELETE", {"devices", "*"}, Auth::kBearer, nullptr, revoke_device},
      {"GET", {"me", "unlock-methods"}, Auth::kBearer, nullptr, list_methods},
      {"POST", {"me", "unlock-methods"}, Auth::kBearer, &kUnlockMethodShape, add_method},
      {"DELETE", {"me", "unlock-methods", "*"}, Auth::kBearer, nullptr, delete_method},
      {"GET", {"sync"}, Auth::kBearer, nullptr, personal_pull},
      {"POST", {"sync", "push"}, Auth::kBearer, &kPushShape, personal_push},
      {"GET", {"folders", "*", "sync"}, Auth::kBearer, nullptr, folder_pull},
      {"POST", {"folders", "*", "push"}, Auth::kBearer, &kPushShape, folder_push},
      {"POST", {"folders"}, Auth::kBearer, &kCreateFolderShape, create_folder},
      {"DELETE", {"folders", "*"}, Auth::kBearer, nullptr, delete_folder},
      {"GET", {"folders", "*", "members"}, Auth::kBearer, nullptr, list_members},
      {"PUT", {"folders", "*", "members", "*"}, Auth::kBearer, &kMemberShape, set_member},
      {"DELETE", {"folders", "*", "members", "*"}, Auth::kBearer, nullptr, remove_member},
      {"GET", {"tenant", "members"}, Auth::kBearer, nullptr, tenant_members},
      {"POST", {"family"}, Auth::kBearer, &kNameShape, family_create},
      {"POST", {"family", "invite"}, Auth::kBearer, &kEmptyShape, family_invite},
      {"POST", {"family", "join"}, Auth::kBearer, &kCodeShape, family_join},
      {"POST", {"audit"}, Auth::kBearer, &kAuditShape, audit_record},
      {"GET", {"audit", "item", "*"}, Auth::kBearer, nullptr, audit_item},
  };
  // Literal and "*" segments never overlap for the same method, so the table's order decides only
  // which entry is reported first.
  return table;
}

bool is_json_content_type(const std::string& value) {
  // Parameters after ';' and trailing blanks are dropped, and case is ignored: "Application/JSON;
  // charset=utf-8" is accepted. A missing header gives "" and is refused.
  auto media = lower_ascii(value.substr(0, value.find(';')));
  media.erase(media.find_last_not_of(" \t") + 1);
  return media == "application/json";
}

}  // namespace

// Checks run in a fixed order: route (404, 405), query (400), Authorization (400 or 401), then
// body (400). A request with a bad token and a bad body therefore gets 401.
Reply dispatch(StandInServer::State& st, const httplib::Request& req, const std::string& raw_path,
               const std::string& raw_query) {
  // Split the path into segments and decode each one strictly.
  std::vector<std::string> segments;
  if (raw_path.empty() || raw_path[0] != '/') return refuse(404, "no such route");
  for (std::size_t pos = 1;;) {
    const auto slash = raw_path.find('/', pos);
    // The path is split on raw '/' before decoding, so "%2F" stays inside one segment instead of
    // creating a new one.
    const auto raw = raw_path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    const auto decoded = decode_percent_strict(raw);
    if (!decoded) return refuse(400, "path segment `" + raw + "` is not percent-encoded");
    // "/" and "/me/" both yield an empty segment and are refused, as are "." and ".." after
    // decoding.
    if (decoded->empty() || *decoded == "." || *decoded == "..") {
      return refuse(400, "path segment `" + raw + "` is empty, \".\" or \"..\"");
    }
    segments.push_back(*decoded);
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }

  const Route* route = nullptr;
  bool path_known = false;
  std::vector<std::string> args;
  for (const auto& r : routes()) {
    // Only patterns with exactly as many segments as the path are candidates; "*" captures the
    // decoded segment as an argument.
    if (r.pattern.size() != segments.size()) continue;
    std::vector<std::string> found;
    bool match = true;
    for (std::size_t i = 0; i < segments.size() && match; ++i) {
      if (r.pattern[i] == "*") {
        found.push_back(segments[i]);
      } else {
        match = r.pattern[i] == segments[i];
      }
    }
    if (!match) continue;
    // Any route whose path fits is remembered, so a known path with a wrong method gives 405
    // rather than 404.
    path_known = true;
    if (r.method == req.method) {
      route = &r;
      args = std::move(found);
      break;
    }
  }
  if (route == nullptr) return path_known ? refuse(405, "method not allowed here") : refuse(404, "no such route");

  std::string query_error;
  // The query is parsed before checking whether one is allowed, so a malformed query is always
  // reported as a parse error.
  auto query = parse_query_strict(raw_query, query_error);
  if (!query_error.empty()) return refuse(400, query_error);
  // Queries are allowed only on the two GET sync routes and on GET auth/sso/config and start.
  const bool query_allowed = (route->pattern.back() == "sync" && req.method == "GET") ||
                             (route->pattern.size() == 3 && route->pattern[1] == "sso" && route->auth == Auth::kOpen);
  if (!query_allowed && !raw_query.empty()) return refuse(400, "this route takes no query");

  if (route->auth == Auth::kPublic && req.has_header("Authorization")) {
    return refuse(400, "this request must not carry an Authorization header");
  }

  Ctx c{st, req, std::move(args), std::move(query), json(), nullptr};
  if (route->auth == Auth::kBearer) {
    const auto header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.rfind(prefix, 0) != 0) return refuse(401, "missing bearer token");
    const auto it = st.tokens.find(header.substr(prefix.size()));
    // Refresh tokens are rejected as bearer tokens, and expiry is checked against the current time
    // on every request.
    if (it == st.tokens.end() || it->second.refresh || it->second.expires <= Clock::now()) {
      return refuse(401, "unknown or expired access token");
    }
    c.user = st.find_id(it->second.user_id);
    if (c.user == nullptr) return refuse(401, "account is gone");
  }

  // Routes without a shape refuse any body. Routes with a shape need the JSON content type, a body
  // that parses, and one that matches the shape before the handler runs.
  if (route->shape == nullptr) {
    if (!req.body.empty()) return refuse(400, "this request takes no body");
  } else {
    if (!is_json_content_type(req.get_header_value("Content-Type"))) {
      return refuse(400, "content-type must be application/json");
    }
    if (auto e = parse_strict_body(req.body, c.body); !e.empty()) return refuse(400, e);
    if (auto e = check_shape(c.body, *route->shape); !e.empty()) return refuse(400, e);
  }
  return route->handler(c);
}

}  // namespace tarnwell::test_server
