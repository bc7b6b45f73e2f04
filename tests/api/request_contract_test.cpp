// What goes on the wire for every endpoint: method, raw target, Authorization, body bytes.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/api/client.h"
#include "tests/api/capture_server.h"

namespace tarnwell {
namespace {

using testing::CapturedRequest;
using testing::CaptureServer;

// Fixed 32-byte keys. kOnes is filled by an immediately invoked lambda because std::array has no
// fill constructor.
const std::array<std::uint8_t, 32> kZeros{};
const std::array<std::uint8_t, 32> kOnes = [] {
  std::array<std::uint8_t, 32> a{};
  a.fill(0xFF);
  return a;
}();
// Every byte-vector argument built from kShort appears in the expected bodies as "AQID".
const std::vector<std::uint8_t> kShort{1, 2, 3};
// These salt bytes encode to "+/8=" in kKdfJson. This pins the standard base64 alphabet with its
// "+" and "/", not the URL-safe one.
const std::vector<std::uint8_t> kSalt{0xFB, 0xFF};

constexpr const char* kZerosB64 = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
constexpr const char* kOnesB64 = "//////////////////////////////////////////8=";
// Keys are in alphabetical order, as in every expected body here, and not in KdfObject's field
// order. The algorithm is never passed in through KdfObject, yet "argon2id" is expected on the
// wire.
const std::string kKdfJson = R"({"algorithm":"argon2id","iterations":3,"memoryKiB":65536,"parallelism":4,"salt":"+/8="})";

// Matching against kKdfJson shows the positional order: memoryKiB 65536, iterations 3, parallelism
// 4, then the salt bytes.
KdfObject kdf() { return KdfObject{65536, 3, 4, kSalt}; }

enum class Auth { None, Bearer };

// One endpoint's expected request. `call` discards the result because only what reached the server
// is checked.
struct ContractCase {
  const char* name;
  std::function<void(ApiClient&)> call;
  const char* method;
  std::string target;
  Auth auth;
  // An empty string also means no content-type header is expected.
  std::string body;  // "" = no body
};

// These return std::string so the table can join them to raw literals with "+"; two `const char*`
// values cannot be added.
std::string z() { return kZerosB64; }
std::string o() { return kOnesB64; }

// Bodies are compact, with keys sorted at every level. A path segment percent-encodes "/", space
// and "?", so "a/b c" becomes "a%2Fb%20c". The query percent-encodes "+", "&" and "@". Non-ASCII
// email bytes pass through unescaped. sso_config is a bearer GET, family_invite sends "{}", and
// set_folder_member leaves out wrappedFolderKey when given nullopt.
const std::vector<ContractCase>& contract_cases() {
  static const std::vector<ContractCase> cases = {
      {"prelogin", [](ApiClient& a) { (void)a.prelogin("a@b"); }, "POST", "/api/v1/auth/prelogin", Auth::None,
       R"({"email":"a@b"})"},
      {"login", [](ApiClient& a) { (void)a.login("a@b", kZeros); }, "POST", "/api/v1/auth/login", Auth::None,
       R"({"authKey":")" + z() + R"(","email":"a@b"})"},
      {"register", [](ApiClient& a) { (void)a.register_account("a@b", kZeros, kdf(), kShort); }, "POST",
       "/api/v1/auth/register", Auth::None,
       R"({"authKey":")" + z() + R"(","email":"a@b","kdf":)" + kKdfJson + R"(,"wrappedVaultKey":"AQID"})"},
      {"refresh", [](ApiClient& a) { (void)a.refresh_tokens("r"); }, "POST", "/api/v1/auth/refresh", Auth::None,
       R"({"refreshToken":"r"})"},
      {"logout", [](ApiClient& a) { (void)a.logout("r"); }, "POST", "/api/v1/auth/logout", Auth::None,
       R"({"refreshToken":"r"})"},
      {"change_password", [](ApiClient& a) { (void)a.change_password(kZeros, kOnes, kdf(), kShort); }, "POST",
       "/api/v1/auth/password", Auth::Bearer,
       R"({"currentAuthKey":")" + z() + R"(","kdf":)" + kKdfJson + R"(,"newAuthKey":")" + o() +
           R"(","wrappedVaultKey":"AQID"})"},
      {"recovery_claim", [](ApiClient& a) { (void)a.recovery_claim("\xC3\xA9@x", kOnes); }, "POST",
       "/api/v1/auth/recovery/claim", Auth::None, "{\"email\":\"\xC3\xA9@x\",\"ticket\":\"" + o() + "\"}"},
      {"complete_recovery", [](ApiClient& a) { (void)a.complete_recovery("a@b", kOnes, kZeros, kdf(), kShort); },
       "POST", "/api/v1/auth/recovery/complete", Auth::None,
       R"({"email":"a@b","kdf":)" + kKdfJson + R"(,"newAuthKey":")" + z() + R"(","ticket":")" + o() +
           R"(","wrappedVaultKey":"AQID"})"},
      {"sso_config", [](ApiClient& a) { (void)a.sso_config("a+b&c@d"); }, "GET",
       "/api/v1/auth/sso/config?email=a%2Bb%26c%40d", Auth::Bearer, ""},
      {"sso_exchange", [](ApiClient& a) { (void)a.sso_exchange("x y"); }, "POST", "/api/v1/auth/sso/exchange",
       Auth::None, R"({"code":"x y"})"},
      {"setup_sso_vault", [](ApiClient& a) { (void)a.setup_sso_vault(kZeros, kdf(), kShort); }, "POST",
       "/api/v1/auth/sso/vault", Auth::Bearer,
       R"({"authKey":")" + z() + R"(","kdf":)" + kKdfJson + R"(,"wrappedVaultKey":"AQID"})"},
      {"get_me", [](ApiClient& a) { (void)a.get_me(); }, "GET", "/api/v1/me", Auth::Bearer, ""},
      {"upload_keys", [](ApiClient& a) { (void)a.upload_keys(kOnes, kShort); }, "POST", "/api/v1/me/keys",
       Auth::Bearer, R"({"encPrivateKey":"AQID","publicKey":")" + o() + R"("})"},
      {"recovery_escrow", [](ApiClient& a) { (void)a.set_recovery_escrow("", kShort); }, "PUT",
       "/api/v1/recovery/escrow", Auth::Bearer, R"({"adminId":"","sealedVaultKey":"AQID"})"},
      {"list_devices", [](ApiClient& a) { (void)a.list_devices(); }, "GET", "/api/v1/devices", Auth::Bearer, ""},
      {"register_device", [](ApiClient& a) { (void)a.register_device(" My PC ", kShort); }, "POST",
       "/api/v1/devices", Auth::Bearer, R"({"name":" My PC ","publicKey":"AQID"})"},
      {"approve_device", [](ApiClient& a) { (void)a.approve_device("a/b c", kShort); }, "POST",
       "/api/v1/devices/a%2Fb%20c/approve", Auth::Bearer, R"({"sealedVaultKey":"AQID"})"},
      {"revoke_device", [](ApiClient& a) { (void)a.revoke_device("a/b c"); }, "DELETE", "/api/v1/devices/a%2Fb%20c",
       Auth::Bearer, ""},
      {"list_unlock_methods", [](ApiClient& a) { (void)a.list_unlock_methods(); }, "GET", "/api/v1/me/unlock-methods",
       Auth::Bearer, ""},
      {"add_unlock_method", [](ApiClient& a) { (void)a.add_unlock_method("", {}, kZeros, kShort); }, "POST",
       "/api/v1/me/unlock-methods", Auth::Bearer,
       R"({"credentialId":"","name":"","prfSalt":")" + z() +
           R"(","transports":"ctap-hmac","type":"webauthn-roaming","wrappedVaultKey":"AQID"})"},
      {"delete_unlock_method", [](ApiClient& a) { (void)a.delete_unlock_method("a/b c"); }, "DELETE",
       "/api/v1/me/unlock-methods/a%2Fb%20c", Auth::Bearer, ""},
      {"create_folder", [](ApiClient& a) { (void)a.create_folder("Team A", kShort); }, "POST", "/api/v1/folders",
       Auth::Bearer, R"({"name":"Team A","wrappedFolderKey":"AQID"})"},
      {"delete_folder", [](ApiClient& a) { (void)a.delete_folder("a/b c"); }, "DELETE", "/api/v1/folders/a%2Fb%20c",
       Auth::Bearer, ""},
      {"list_folder_members", [](ApiClient& a) { (void)a.list_folder_members("a/b c"); }, "GET",
       "/api/v1/folders/a%2Fb%20c/members", Auth::Bearer, ""},
      {"set_folder_member_key", [](ApiClient& a) { (void)a.set_folder_member("f", "u?", "write", Bytes(kShort)); },
       "PUT", "/api/v1/folders/f/members/u%3F", Auth::Bearer, R"({"role":"write","wrappedFolderKey":"AQID"})"},
      {"set_folder_member_role", [](ApiClient& a) { (void)a.set_folder_member("f", "u", "read", std::nullopt); },
       "PUT", "/api/v1/folders/f/members/u", Auth::Bearer, R"({"role":"read"})"},
      {"remove_folder_member", [](ApiClient& a) { (void)a.remove_folder_member("f", "a/b c"); }, "DELETE",
       "/api/v1/folders/f/members/a%2Fb%20c", Auth::Bearer, ""},
      {"list_tenant_members", [](ApiClient& a) { (void)a.list_tenant_members(); }, "GET", "/api/v1/tenant/members",
       Auth::Bearer, ""},
      {"family_create", [](ApiClient& a) { (void)a.family_create("Smiths"); }, "POST", "/api/v1/family",
       Auth::Bearer, R"({"name":"Smiths"})"},
      {"family_invite", [](ApiClient& a) { (void)a.family_invite(); }, "POST", "/api/v1/family/invite",
       Auth::Bearer, "{}"},
      {"family_join", [](ApiClient& a) { (void)a.family_join("C0DE"); }, "POST", "/api/v1/family/join",
       Auth::Bearer, R"({"code":"C0DE"})"},
      {"record_audit_event", [](ApiClient& a) { (void)a.record_audit_event("secret.copy", "item", "i1", "N"); },
       "POST", "/api/v1/audit", Auth::Bearer,
       R"({"action":"secret.copy","targetId":"i1","targetName":"N","targetType":"item"})"},
      {"audit_item", [](ApiClient& a) { (void)a.audit_item("a/b c"); }, "GET", "/api/v1/audit/item/a%2Fb%20c",
       Auth::Bearer, ""},
      {"pull_personal", [](ApiClient& a) { (void)pull_changes(a, std::nullopt, 0); }, "GET", "/api/v1/sync?since=0",
       Auth::Bearer, ""},
      {"pull_folder", [](ApiClient& a) { (void)pull_changes(a, "a/b c", -5); }, "GET",
       "/api/v1/folders/a%2Fb%20c/sync?since=-5", Auth::Bearer, ""},
      {"push_personal",
       [](ApiClient& a) { (void)push_changes(a, std::nullopt, {WirePushItem{"a", "", 3, true}}); }, "POST",
       "/api/v1/sync/push", Auth::Bearer, R"({"items":[{"baseVersion":3,"blob":"","deleted":true,"id":"a"}]})"},
      {"push_folder_empty", [](ApiClient& a) { (void)push_changes(a, "f1", {}); }, "POST", "/api/v1/folders/f1/push",
       Auth::Bearer, R"({"items":[]})"},
  };
  return cases;
}

// One server serves every row, so its log keeps growing. Each row builds a fresh client with token
// "t" and must add exactly one request.
TEST(RequestContract, EveryEndpointSendsItsMethodTargetAuthorizationAndBody) {
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, "{}"); });
  for (const ContractCase& c : contract_cases()) {
    SCOPED_TRACE(c.name);
    // The log size is taken before the call because earlier rows' requests remain in the shared
    // log.
    const std::size_t before = server.requests().size();
    ApiClient api(server.base());
    api.set_token("t");
    c.call(api);
    const auto requests = server.requests();
    // An ASSERT here ends the whole test, since the checks that follow index the newest request.
    ASSERT_EQ(requests.size(), before + 1);
    const CapturedRequest& r = requests.back();
    EXPECT_EQ(r.method, c.method);
    EXPECT_EQ(r.target, c.target);
    // The token is set for every row, yet endpoints marked Auth::None must send no Authorization
    // header at all. Bearer rows must send exactly "Bearer t".
    EXPECT_EQ(r.header("authorization"), c.auth == Auth::Bearer ? std::optional<std::string>("Bearer t") : std::nullopt);
    EXPECT_EQ(r.body, c.body);
    // Content-Type is application/json exactly when a body is sent. Bodiless GET and DELETE
    // requests carry none.
    EXPECT_EQ(r.header("content-type"),
              c.body.empty() ? std::nullopt : std::optional<std::string>("application/json"));
    EXPECT_EQ(r.header("accept"), "*/*");
    EXPECT_EQ(r.header("user-agent"), std::nullopt);
    // The request must carry no User-Agent and no Expect header, so nothing beyond the listed
    // headers varies between runs.
    EXPECT_EQ(r.header("expect"), std::nullopt);
  }
}

// With no set_token call the token is empty, and bearer endpoints still send the header as "Bearer
// " with a trailing space.
TEST(RequestContract, AnEmptyTokenStillSendsTheBearerHeader) {
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, "{}"); });
  ApiClient api(server.base());
  (void)api.sso_config("a@b");
  (void)api.get_me();
  for (const CapturedRequest& r : server.requests()) EXPECT_EQ(r.header("authorization"), "Bearer ");
  // Checking the count after the loop makes sure the loop really checked both requests.
  EXPECT_EQ(server.requests().size(), 2U);
}

// Trailing slashes on the base address collapse, so "///" still gives "/api/v1/me". A path in the
// base address is kept as a prefix, so "/vault/" gives "/vault/api/v1/me".
TEST(RequestContract, BaseAddressSlashesAndPaths) {
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, "{}"); });
  const struct {
    std::string base;
    const char* target;
  } cases[] = {
      {server.base(), "/api/v1/me"},
      {server.base() + "///", "/api/v1/me"},
      {server.base() + "/vault/", "/vault/api/v1/me"},
  };
  for (const auto& c : cases) {
    ApiClient api(c.base);
    (void)api.get_me();
    EXPECT_EQ(server.requests().back().target, c.target) << c.base;
  }
}

// Each call must fail before anything is sent. Empty, "." and ".." ids would be dropped or
// resolved as dot-segments in a path. A line feed, NUL or DEL in the token cannot appear in a
// header value.
TEST(RequestContract, UnsendableRequestsAreBuilderErrorsAndNeverLeave) {
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, "{}"); });
  const struct {
    const char* name;
    std::string token;
    std::function<Status<ApiError>(ApiClient&)> call;
  } cases[] = {
      {"empty id", "t", [](ApiClient& a) { return a.revoke_device(""); }},
      {"dot id", "t", [](ApiClient& a) { return a.delete_folder("."); }},
      {"dot-dot id", "t", [](ApiClient& a) { return a.remove_folder_member("..", "u"); }},
      {"dot-dot user", "t", [](ApiClient& a) { return a.remove_folder_member("f", ".."); }},
      {"line feed in token", "a\nb", [](ApiClient& a) { return a.del("/x"); }},
      {"NUL in token", std::string("a\0b", 3), [](ApiClient& a) { return a.del("/x"); }},
      {"DEL in token", "a\x7f", [](ApiClient& a) { return a.del("/x"); }},
  };
  for (const auto& c : cases) {
    ApiClient api(server.base());
    api.set_token(c.token);
    const auto s = c.call(api);
    ASSERT_FALSE(s.ok()) << c.name;
    EXPECT_EQ(s.error().message(), "network error: builder error") << c.name;
  }
  // The log stays empty across all seven rows, so no refused request produced any traffic.
  EXPECT_TRUE(server.requests().empty());

  // A tab is allowed in a token; dotted ids with more characters are ordinary ids.
  ApiClient api(server.base());
  // Tab is a legal header-value character, so it is sent as is. "..." is not a dot-segment, so it
  // goes into the path unencoded.
  api.set_token("a\tb");
  EXPECT_TRUE(api.revoke_device("...").ok());
  EXPECT_EQ(server.requests().back().target, "/api/v1/devices/...");
  EXPECT_EQ(server.requests().back().header("authorization"), "Bearer a\tb");
}

}  // namespace
}  // namespace tarnwell

namespace tarnwell {
namespace {

// The empty base, the base without a scheme and the base with a space in the host all fail with
// the bare message. Only the empty-host case names the URL, with the endpoint path already
// appended.
TEST(RequestContract, UnparsableAddressesAreBuilderErrors) {
  const struct {
    const char* base;
    const char* message;
  } cases[] = {
      {"", "network error: builder error"},
      {"vault.example.com", "network error: builder error"},
      {"http://:80", "network error: builder error for url (http://:80/api/v1/me)"},
      {"https://exa mple.com", "network error: builder error"},
  };
  for (const auto& c : cases) {
    ApiClient api(c.base);
    auto r = api.get_me();
    ASSERT_FALSE(r.ok()) << c.base;
    EXPECT_EQ(r.error().message(), c.message) << c.base;
  }
}

}  // namespace
}  // namespace tarnwell
