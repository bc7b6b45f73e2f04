// Drives the stand-in server with raw HTTP, as a client would, through the main
// road (register, login, push, pull, conflict, refresh) and the server's refusals.
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "tests/server/stand_in_server.h"
#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

using nlohmann::json;

// Encodes `bytes` copies of `fill` as base64, so a test gets a value whose decoded length is
// exact. For example, b64(32, 'k') encodes 32 bytes as 44 characters ending in one '=' pad,
// because 32 mod 3 leaves 2 bytes.
std::string b64(std::size_t bytes, char fill) { return base64_encode(std::string(bytes, fill)); }

// These are the key-derivation parameters each test registers with. Prelogin and SSO replies are
// compared against this exact object. The salt decodes to 16 bytes.
json kdf_body() {
  return json{{"algorithm", "argon2id"}, {"iterations", 3}, {"memoryKiB", 65536}, {"parallelism", 4},
              {"salt", b64(16, 's')}};
}

// Each test gets a freshly started server and a client bound to its host and port, so no accounts,
// faults or logs carry over between tests.
class ServerSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT here ends the test before any request is made if the server cannot start, so `http`
    // is never used unset.
    ASSERT_TRUE(server.start());
    http = std::make_unique<httplib::Client>(server.host(), server.port());
    // Both timeouts are ten seconds, so a request the server never answers ends in a failed Result
    // instead of blocking the test.
    http->set_read_timeout(10, 0);
    http->set_connection_timeout(10, 0);
  }

  // Every path gets the /api/v1 prefix. An empty token sends no Authorization header at all. The
  // "no token" case relies on this, while other cases pass a token on purpose to trip the header
  // check.
  httplib::Result post(const std::string& path, const std::string& body, const std::string& token = "") {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return http->Post(("/api/v1" + path).c_str(), headers, body, "application/json");
  }
  // dump() with no indent emits compact JSON, and nlohmann's default object keeps keys sorted. So
  // bodies built as json pass the server's format checks, while the string overload lets tests
  // send malformed text unchanged.
  httplib::Result post(const std::string& path, const json& body, const std::string& token = "") {
    return post(path, body.dump(), token);
  }
  // Unlike post, get always sends a bearer header, even when `token` is empty.
  httplib::Result get(const std::string& path, const std::string& token) {
    return http->Get(("/api/v1" + path).c_str(), httplib::Headers{{"Authorization", "Bearer " + token}});
  }

  // Registers and logs in; answers the login reply.
  json sign_up(const std::string& email, char key = 'k') {
    // A distinct `key` character per account gives each signed-up user its own 32-byte auth key,
    // so tests can log in as several users.
    const json reg{{"authKey", b64(32, key)}, {"email", email}, {"kdf", kdf_body()},
                   {"wrappedVaultKey", b64(72, 'w')}};
    auto r = post("/auth/register", reg);
    // EXPECT rather than ASSERT keeps a failure visible while still letting the helper return a
    // value. The reply body, or "no reply", is printed to explain the failure.
    EXPECT_TRUE(r && r->status == 200) << (r ? r->body : "no reply");
    r = post("/auth/login", json{{"authKey", b64(32, key)}, {"email", email}});
    EXPECT_TRUE(r && r->status == 200);
    // Without a reply this returns an empty json, so the failed EXPECTs above are what report the
    // problem.
    return r ? json::parse(r->body) : json();
  }

  // The server lives as long as the fixture; its helpers (items, account, inject, requests)
  // inspect and steer it directly, bypassing HTTP.
  StandInServer server;
  std::unique_ptr<httplib::Client> http;
};

// Registration uses mixed case, while server-side lookups below use the lower-case form. Replies
// echo the address as first registered.
TEST_F(ServerSmoke, RegisterLoginPushPullConflictRefresh) {
  const json session = sign_up("Ada@example.test");
  EXPECT_EQ(session["email"], "Ada@example.test");
  EXPECT_EQ(session["wrappedVaultKey"], b64(72, 'w'));
  // This access token authorises the pushes and pulls until the refresh step rotates it.
  const std::string token = session["accessToken"];

  // The same address in other letter case is already registered.
  auto r = post("/auth/register", json{{"authKey", b64(32, 'k')}, {"email", "ada@EXAMPLE.test"},
                                       {"kdf", kdf_body()}, {"wrappedVaultKey", b64(72, 'w')}});
  ASSERT_TRUE(r);
  // 409 shows that duplicate detection ignores letter case in the address.
  EXPECT_EQ(r->status, 409);

  // Prelogin answers the stored parameters; an unknown address gets made-up ones that stay put.
  r = post("/auth/prelogin", json{{"email", "ada@example.test"}});
  ASSERT_TRUE(r);
  // A known address gets back exactly the kdf object it registered with.
  EXPECT_EQ(json::parse(r->body)["kdf"], kdf_body());
  const auto unknown1 = post("/auth/prelogin", json{{"email", "nobody@example.test"}});
  const auto unknown2 = post("/auth/prelogin", json{{"email", "nobody@example.test"}});
  ASSERT_TRUE(unknown1 && unknown2);
  // An unknown address answers 200 just like a known one.
  EXPECT_EQ(unknown1->status, 200);
  EXPECT_EQ(unknown1->body, unknown2->body);

  r = post("/auth/login", json{{"authKey", b64(32, 'x')}, {"email", "Ada@example.test"}});
  ASSERT_TRUE(r);
  // Only the auth-key character differs from the registered one, and that alone is enough for 401.
  EXPECT_EQ(r->status, 401);

  // Push two items, then a tombstone; pull from 0 answers every change in order.
  r = post("/sync/push",
           json{{"items", {{{"baseVersion", 0}, {"blob", b64(60, '1')}, {"deleted", false}, {"id", "a"}},
                           {{"baseVersion", 0}, {"blob", b64(60, '2')}, {"deleted", false}, {"id", "b"}}}}},
           token);
  ASSERT_TRUE(r);
  // Each item gets its own entry in "results", in request order. A new item pushed with
  // baseVersion 0 comes back at version 1.
  ASSERT_EQ(r->status, 200) << r->body;
  auto pushed = json::parse(r->body);
  EXPECT_EQ(pushed["results"][0]["status"], "ok");
  EXPECT_EQ(pushed["results"][1]["version"], 1);
  // This is the sequence after the first push; the tombstone below must move it further.
  const std::int64_t after_push = pushed["latestSeq"];

  // baseVersion 1 matches b's current version, so the delete is accepted and bumps b to version 2.
  // A deleted item carries an empty blob.
  r = post("/sync/push", json{{"items", {{{"baseVersion", 1}, {"blob", ""}, {"deleted", true}, {"id", "b"}}}}}, token);
  ASSERT_TRUE(r);
  EXPECT_EQ(json::parse(r->body)["results"][0]["version"], 2);

  r = get("/sync?since=0", token);
  ASSERT_TRUE(r);
  auto pulled = json::parse(r->body);
  // Three changes were made but two items come back: each item appears once at its latest state,
  // so b shows up as the tombstone, not as its first blob.
  ASSERT_EQ(pulled["items"].size(), 2u);
  EXPECT_EQ(pulled["items"][0]["id"], "a");
  EXPECT_EQ(pulled["items"][1]["deleted"], true);
  EXPECT_EQ(pulled["items"][1]["blob"], "");
  // latestSeq after the tombstone is strictly greater than after the first push, so it can serve
  // as a pull cursor.
  EXPECT_GT(pulled["latestSeq"].get<std::int64_t>(), after_push);
  // Pulling from the latest cursor answers an empty list; nothing changed since then.
  r = get("/sync?since=" + std::to_string(pulled["latestSeq"].get<std::int64_t>()), token);
  ASSERT_TRUE(r);
  EXPECT_TRUE(json::parse(r->body)["items"].empty());

  // A stale base version is a per-item conflict inside a 200, carrying the server's copy.
  r = post("/sync/push", json{{"items", {{{"baseVersion", 0}, {"blob", b64(60, '3')}, {"deleted", false}, {"id", "a"}}}}},
           token);
  ASSERT_TRUE(r);
  // The conflict is reported inside a 200 reply, not as an HTTP error.
  ASSERT_EQ(r->status, 200);
  const auto conflict = json::parse(r->body)["results"][0];
  EXPECT_EQ(conflict["status"], "conflict");
  // The reply carries the server's current version (1) and its blob, so the client can merge.
  EXPECT_EQ(conflict["version"], 1);
  EXPECT_EQ(conflict["serverBlob"], b64(60, '1'));
  // The stored copy still holds the first blob, so the conflicting write was not applied.
  EXPECT_EQ(server.items("ada@example.test").front().blob, b64(60, '1'));

  // Refresh rotates the pair: the old refresh and access tokens stop working.
  r = post("/auth/refresh", json{{"refreshToken", session["refreshToken"]}});
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200);
  const auto pair = json::parse(r->body);
  // Replaying the old refresh token is refused, so each refresh token works once.
  EXPECT_EQ(post("/auth/refresh", json{{"refreshToken", session["refreshToken"]}})->status, 401);
  // The previous access token is revoked together with its refresh token.
  EXPECT_EQ(get("/me", token)->status, 401);
  r = get("/me", pair["accessToken"]);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // /me reports the address with the letter case it was registered with.
  EXPECT_EQ(json::parse(r->body)["email"], "Ada@example.test");

  // An expired access token answers 401 until the pair is refreshed.
  server.expire_access_tokens("ada@example.test");
  EXPECT_EQ(get("/me", pair["accessToken"])->status, 401);
  EXPECT_EQ(post("/auth/refresh", json{{"refreshToken", pair["refreshToken"]}})->status, 200);
}

// A table of malformed requests, each with the status and a substring of the reason the server
// must put in its body.
TEST_F(ServerSmoke, RefusesMalformedRequestsWithTheReason) {
  const std::string token = sign_up("bob@example.test")["accessToken"];
  const std::string key = b64(32, 'k');
  // `what` labels failures; an empty `token` means no Authorization header. An empty `reason`
  // matches any body, since find("") returns 0.
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    std::string token;
    int status;
    const char* reason;
  };
  // The keys in these bodies are deliberately out of order: "email" before "authKey", and inside
  // kdf "iterations" before "algorithm". Another body has a space after ':' and ','. The unpadded
  // case drops the final '=' of the 44-character key; the short case sends 31 bytes where 32 are
  // needed. Error paths such as `items[0].blob` name the offending element.
  const Case cases[] = {
      {"unsorted keys", "/auth/login", R"({"email":"bob@example.test","authKey":")" + key + R"("})", "", 400,
       "ascending byte order"},
      {"unsorted nested keys", "/auth/register",
       R"({"authKey":")" + key + R"(","email":"c@example.test","kdf":{"iterations":3,"algorithm":"argon2id","memoryKiB":65536,"parallelism":4,"salt":"c2FsdHNhbHQ="},"wrappedVaultKey":")" +
           b64(72, 'w') + R"("})",
       "", 400, "ascending byte order"},
      {"white space", "/auth/login", R"({"authKey": ")" + key + R"(", "email": "bob@example.test"})", "", 400,
       "not compact"},
      {"repeated key", "/auth/prelogin", R"({"email":"a","email":"b"})", "", 400, "twice"},
      {"unknown field", "/auth/prelogin", R"({"email":"bob@example.test","extra":1})", "", 400, "unknown field `extra`"},
      {"missing field", "/auth/login", R"({"email":"bob@example.test"})", "", 400, "missing field `authKey`"},
      {"wrong type", "/auth/prelogin", R"({"email":5})", "", 400, "field `email` must be a string"},
      {"unpadded base64", "/auth/login", R"({"authKey":")" + key.substr(0, key.size() - 1) + R"(","email":"b"})", "",
       400, "base64"},
      {"short key", "/auth/login", R"({"authKey":")" + b64(31, 'k') + R"(","email":"b"})", "", 400, "32 bytes"},
      {"not json", "/auth/prelogin", "email=bob", "", 400, "not valid JSON"},
      {"authorization on an unauthenticated post", "/auth/prelogin", R"({"email":"bob@example.test"})", token, 400,
       "Authorization"},
      {"push item without a blob", "/sync/push", R"({"items":[{"baseVersion":0,"deleted":false,"id":"a"}]})", token,
       400, "missing field `items[0].blob`"},
      {"no token", "/sync/push", R"({"items":[]})", "", 401, ""},
      {"unknown token", "/sync/push", R"({"items":[]})", "nope", 401, ""},
  };
  // ASSERT stops the loop at the first case that gets no reply at all.
  for (const auto& c : cases) {
    const auto r = post(c.path, c.body, c.token);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, c.status) << c.what << ": " << r->body;
    // The reason must appear in the body, so a refusal has to say why, not just give a status.
    EXPECT_NE(r->body.find(c.reason), std::string::npos) << c.what << ": " << r->body;
  }

  // Ids in paths must be percent-encoded as one segment; "." and ".." never reach a route.
  for (const char* path : {"/devices/a@b/approve", "/devices/%2e%2e/approve", "/devices/../approve"}) {
    // The body and token are valid, so a 400 can come only from the path itself: a raw '@' in the
    // id, an encoded "..", or a literal "..".
    const auto r = post(path, json{{"sealedVaultKey", b64(80, 'v')}}, token);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << path;
  }
  // An encoded id reaches its route decoded: an unknown device, not a malformed path.
  EXPECT_EQ(http->Delete("/api/v1/devices/a%40b", httplib::Headers{{"Authorization", "Bearer " + token}})->status, 404);
  // The client's empty bearer on the availability query is accepted.
  const auto r = http->Get("/api/v1/auth/sso/config?email=bob%40example.test", httplib::Headers{{"Authorization", "Bearer "}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // No SSO domain is configured in this test, so both flags are false.
  EXPECT_EQ(json::parse(r->body), (json{{"enabled", false}, {"required", false}}));
}

// Injected faults are matched by method and path, used up after their count, and every request,
// including faulted ones, is logged.
TEST_F(ServerSmoke, FaultsApplyToTheirRouteForTheirCountAndAreLogged) {
  const std::string token = sign_up("cy@example.test")["accessToken"];
  // Clearing the log here leaves out the sign-up requests, so the log indices below start at the
  // GET /devices.
  server.clear_requests();
  // This fault answers GET /me with 503 and body "maintenance" for two requests, as the loop below
  // checks.
  server.inject(Fault{"GET", "/me", 503, "maintenance", "text/plain", 2});
  // The '*' segment lets this fault match /folders/f1/members. It fires once; afterwards the real
  // route answers 404 for the unknown folder.
  server.inject(Fault{"", "/folders/*/members", 429, "", "text/plain", 1});

  // A route with no matching fault is served normally while other faults wait.
  EXPECT_EQ(get("/devices", token)->status, 200);  // another route is untouched
  for (int i = 0; i < 2; ++i) {
    const auto r = get("/me", token);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 503);
    EXPECT_EQ(r->body, "maintenance");
  }
  // The third GET /me is served because the fault's count of two is used up.
  EXPECT_EQ(get("/me", token)->status, 200);
  EXPECT_EQ(get("/folders/f1/members", token)->status, 429);
  EXPECT_EQ(get("/folders/f1/members", token)->status, 404);

  // A drop fault closes the connection without any reply, so the client's Result is false.
  Fault drop{"POST", "/sync/push", 0, "", "text/plain", 1};
  drop.drop = true;
  server.inject(drop);
  const auto dropped = post("/sync/push", json{{"items", json::array()}}, token);
  EXPECT_FALSE(dropped);
  // The drop fired once, so the next identical push is served.
  EXPECT_EQ(post("/sync/push", json{{"items", json::array()}}, token)->status, 200);

  const auto log = server.requests();
  // The eight entries are: devices, three /me, two folder-member calls, the dropped push and the
  // final push.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0].target, "/api/v1/devices");
  EXPECT_EQ(log[1].status, 503);
  EXPECT_EQ(log[6].method, "POST");
  // The dropped request is logged with status 0, since nothing was sent back.
  EXPECT_EQ(log[6].status, 0);
  EXPECT_EQ(log[6].headers.find("Authorization")->second, "Bearer " + token);
  // The log keeps the client's headers, including Authorization, but not REMOTE_ADDR, which
  // cpp-httplib adds on the server side.
  EXPECT_EQ(log[6].headers.count("REMOTE_ADDR"), 0u);
  // The logged body is the exact compact text the client sent.
  EXPECT_EQ(log[7].body, R"({"items":[]})");
}

TEST_F(ServerSmoke, FaultsAfterServingKeepTheChangeAndBreakTheReply) {
  const std::string token = sign_up("cz@example.test")["accessToken"];
  server.clear_requests();
  const json push{{"items", json::array({json{{"baseVersion", 0}, {"blob", b64(40, 'b')}, {"deleted", false},
                                              {"id", "x"}}})}};

  // With after_serving, the handler runs first and the fault applies only to the reply. Here the
  // reply is dropped after the push has been stored.
  Fault lost{"POST", "/sync/push", 0, "", "text/plain", 1};
  lost.after_serving = true;
  lost.drop = true;
  server.inject(lost);
  EXPECT_FALSE(post("/sync/push", push, token));  // no reply …
  const auto items = server.items("cz@example.test");
  // The server kept the change even though the client got no answer.
  ASSERT_EQ(items.size(), 1u);  // … but the push took effect
  EXPECT_EQ(items[0].version, 1);

  Fault cut{"GET", "/sync", 0, "", "text/plain", 1};
  cut.after_serving = true;
  // cut_body_at truncates the served reply after 10 bytes, so the client's read fails.
  cut.cut_body_at = 10;
  server.inject(cut);
  EXPECT_FALSE(get("/sync?since=0", token));  // the body stops after 10 of its bytes
  // The cut fault fired once; this pull gets the whole body with the stored item.
  const auto whole = get("/sync?since=0", token);
  ASSERT_TRUE(whole);
  EXPECT_EQ(json::parse(whole->body)["items"].size(), 1u);

  const auto log = server.requests();
  // The three entries are the lost push, the cut pull and the whole pull; both served-then-broken
  // requests log status 200.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].status, 200);  // served before its reply was lost
  EXPECT_EQ(log[1].status, 200);

  Fault bad{"GET", "/sync", 0, "", "text/plain", 1};
  bad.cut_body_at = 10;  // a cut needs a served reply
  // inject refuses a cut without after_serving, throwing std::invalid_argument before the fault is
  // stored.
  EXPECT_THROW(server.inject(bad), std::invalid_argument);
}

TEST_F(ServerSmoke, SharedFolderRolesAreEnforced) {
  // add_tenant returns the tenant id that members and SSO domains are bound to.
  const auto org = server.add_tenant("Acme");
  const std::string boss = sign_up("boss@acme.test", 'b')["accessToken"];
  const std::string reader = sign_up("reader@acme.test", 'r')["accessToken"];
  sign_up("outsider@other.test", 'o');
  // The third argument makes this member a tenant admin; the reader is added as a plain member.
  server.add_tenant_member(org, "boss@acme.test", true);
  server.add_tenant_member(org, "reader@acme.test");
  // The reader publishes a public key and an encrypted private key before being shared into a
  // folder.
  ASSERT_EQ(post("/me/keys", json{{"encPrivateKey", b64(72, 'e')}, {"publicKey", b64(32, 'p')}}, reader)->status, 200);

  // A member cannot create folders under the default policy; the admin can.
  EXPECT_EQ(post("/folders", json{{"name", "Ops"}, {"wrappedFolderKey", b64(80, 'f')}}, reader)->status, 403);
  // The admin's create answers 201 with the new folder id, which the member and sync paths below
  // use.
  auto r = post("/folders", json{{"name", "Ops"}, {"wrappedFolderKey", b64(80, 'f')}}, boss);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 201) << r->body;
  const std::string folder = json::parse(r->body)["id"];
  // Member routes are keyed by user id, not email, so the ids are read from the server.
  const auto reader_id = server.account("reader@acme.test")->user_id;
  const auto outsider_id = server.account("outsider@other.test")->user_id;

  // PUT /folders/{folder}/members/{user} with the bearer of `as`; the folder is captured by
  // reference.
  const auto put = [&](const std::string& user, const json& body, const std::string& as) {
    return http->Put(("/api/v1/folders/" + folder + "/members/" + user).c_str(),
                     httplib::Headers{{"Authorization", "Bearer " + as}}, body.dump(), "application/json");
  };
  // Adding a member without a wrappedFolderKey is a malformed request (400), not a permission
  // error.
  EXPECT_EQ(put(reader_id, json{{"role", "read"}}, boss)->status, 400);  // a new member needs a key copy
  // The outsider's account is not in the tenant, so even a complete body is refused with 403.
  EXPECT_EQ(put(outsider_id, json{{"role", "read"}, {"wrappedFolderKey", b64(80, 'g')}}, boss)->status, 403);
  EXPECT_EQ(put(reader_id, json{{"role", "read"}, {"wrappedFolderKey", b64(80, 'g')}}, boss)->status, 200);

  // The reader sees the folder with its own key copy, may pull but not push or manage.
  r = get("/me", reader);
  // /me lists the folder with the reader's own role and key copy, not the admin's.
  const auto shared = json::parse(r->body)["sharedFolders"];
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]["role"], "read");
  EXPECT_EQ(shared[0]["wrappedFolderKey"], b64(80, 'g'));
  const json push_body{{"items", {{{"baseVersion", 0}, {"blob", b64(60, 'i')}, {"deleted", false}, {"id", "i1"}}}}};
  // A "read" role may not push; the same body from the admin is accepted.
  EXPECT_EQ(post("/folders/" + folder + "/push", push_body, reader)->status, 403);
  EXPECT_EQ(post("/folders/" + folder + "/push", push_body, boss)->status, 200);
  // The reader can pull the folder and sees the one item the admin pushed.
  r = get("/folders/" + folder + "/sync?since=0", reader);
  ASSERT_EQ(r->status, 200);
  EXPECT_EQ(json::parse(r->body)["items"].size(), 1u);
  // A reader cannot change roles, not even its own.
  EXPECT_EQ(put(reader_id, json{{"role", "manager"}}, reader)->status, 403);
  // A newly signed-up account outside the folder is refused the pull with 403.
  EXPECT_EQ(get("/folders/" + folder + "/sync?since=0", sign_up("late@acme.test", 'l')["accessToken"])->status, 403);
}

TEST_F(ServerSmoke, SingleSignOnRedirectsToTheLoopbackWithAOneTimeCode) {
  const auto org = server.add_tenant("Acme");
  // Binds the domain to the tenant for single sign-on, so a start for a matching address is
  // accepted.
  server.set_sso_domain("acme.test", SsoDomain{true, true, "entra", org});
  // Starts SSO without a bearer; the redirect and the email are percent-encoded in the query.
  const auto start = [&](const std::string& redirect) {
    return http->Get(("/api/v1/auth/sso/start?redirect=" + redirect + "&email=sam%40acme.test").c_str());
  };
  // A redirect to a non-loopback host is refused with 400.
  EXPECT_EQ(start("http%3A%2F%2Fevil.test%2Fcb")->status, 400);
  const auto r = start("http%3A%2F%2F127.0.0.1%3A4321%2Fcb");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 302);
  const auto location = r->get_header_value("Location");
  const std::string prefix = "http://127.0.0.1:4321/cb?exchange=";
  // rfind(prefix, 0) == 0 is a starts-with test; everything after the prefix is the exchange code.
  ASSERT_EQ(location.rfind(prefix, 0), 0u) << location;
  const auto code = location.substr(prefix.size());

  // The code is traded for a session without a bearer.
  auto x = post("/auth/sso/exchange", json{{"code", code}});
  ASSERT_TRUE(x);
  ASSERT_EQ(x->status, 200);
  const auto session = json::parse(x->body);
  EXPECT_EQ(session["email"], "sam@acme.test");
  // hasVault is false because this SSO account has never set up a vault.
  EXPECT_EQ(session["hasVault"], false);
  // The same code fails the second time, so each code works once.
  EXPECT_EQ(post("/auth/sso/exchange", json{{"code", code}})->status, 401);
  // The session's /me marks the account as SSO-only.
  EXPECT_TRUE(json::parse(get("/me", session["accessToken"])->body)["ssoOnlyLogin"].get<bool>());

  // Setting up the vault once gives later sessions its parameters; password login stays refused.
  const json vault{{"authKey", b64(32, 'a')}, {"kdf", kdf_body()}, {"wrappedVaultKey", b64(72, 'v')}};
  // The vault can be set up once; the second identical call is refused with 400.
  EXPECT_EQ(post("/auth/sso/vault", vault, session["accessToken"])->status, 200);
  EXPECT_EQ(post("/auth/sso/vault", vault, session["accessToken"])->status, 400);
  // Even with the auth key just set, a password login for an SSO-only account answers 403.
  EXPECT_EQ(post("/auth/login", json{{"authKey", b64(32, 'a')}, {"email", "sam@acme.test"}})->status, 403);
  // sso_code_for hands out a fresh code directly, skipping the redirect.
  x = post("/auth/sso/exchange", json{{"code", *server.sso_code_for("sam@acme.test")}});
  ASSERT_EQ(x->status, 200);
  EXPECT_EQ(json::parse(x->body)["hasVault"], true);
  // Later exchanges report hasVault and the kdf stored by the vault setup.
  EXPECT_EQ(json::parse(x->body)["kdf"], kdf_body());

  // The next start redirects to the loopback with an error parameter instead of a code.
  server.fail_next_sso("access_denied");
  EXPECT_EQ(start("http%3A%2F%2F127.0.0.1%3A4321%2Fcb")->get_header_value("Location"),
            "http://127.0.0.1:4321/cb?error=access_denied");
  // A refusal taken back before any start leaves the next one a code.
  server.fail_next_sso("access_denied");
  // An empty reason clears the pending refusal, so the following start gets a code again.
  server.fail_next_sso("");
  EXPECT_EQ(start("http%3A%2F%2F127.0.0.1%3A4321%2Fcb")->get_header_value("Location").rfind(prefix, 0), 0u);
}

TEST_F(ServerSmoke, RecoveryNeedsTheClaimedTicketAndWorksOnce) {
  sign_up("rae@example.test");
  const std::string ticket = b64(32, 't');
  // plant_recovery stores a package under this ticket: its own kdf and a 72-byte wrapped key.
  server.plant_recovery("rae@example.test", ticket, Kdf{b64(16, 'q'), 65536, 3, 4}, b64(72, 'r'));
  const json complete{{"email", "rae@example.test"}, {"kdf", kdf_body()}, {"newAuthKey", b64(32, 'n')},
                      {"ticket", ticket}, {"wrappedVaultKey", b64(72, 'z')}};
  // Completing before a claim is refused with 401.
  EXPECT_EQ(post("/auth/recovery/complete", complete)->status, 401);  // not claimed yet
  // A claim with a different ticket is refused and does not unlock completion.
  EXPECT_EQ(post("/auth/recovery/claim", json{{"email", "rae@example.test"}, {"ticket", b64(32, 'u')}})->status, 401);
  // A correct claim answers the planted wrapped key.
  auto r = post("/auth/recovery/claim", json{{"email", "rae@example.test"}, {"ticket", ticket}});
  ASSERT_EQ(r->status, 200);
  EXPECT_EQ(json::parse(r->body)["wrappedVaultKey"], b64(72, 'r'));
  // Completion stores the new auth key and wrapped key, and echoes the new wrapped key back.
  r = post("/auth/recovery/complete", complete);
  ASSERT_EQ(r->status, 200);
  EXPECT_EQ(json::parse(r->body)["wrappedVaultKey"], b64(72, 'z'));
  // After completion the ticket no longer claims, so recovery works once.
  EXPECT_EQ(post("/auth/recovery/claim", json{{"email", "rae@example.test"}, {"ticket", ticket}})->status, 401);
  // The new auth key now logs in.
  EXPECT_EQ(post("/auth/login", json{{"authKey", b64(32, 'n')}, {"email", "rae@example.test"}})->status, 200);
}

}  // namespace
}  // namespace tarnwell::test_server

namespace tarnwell::test_server {
namespace {

TEST_F(ServerSmoke, ControlRoutesReachTheHelpersOnlyWhenEnabled) {
  // Control routes sit outside /api/v1 and are posted with no Authorization header.
  const auto control = [&](const std::string& op, const json& body) {
    return http->Post(("/__control/" + op).c_str(), body.dump(), "application/json");
  };
  // Until enable_control_routes is called, control paths answer 404.
  EXPECT_EQ(control("add-tenant", json{{"name", "Acme"}})->status, 404);

  server.enable_control_routes();
  const std::string token = sign_up("dee@acme.test")["accessToken"];
  auto r = control("add-tenant", json{{"name", "Acme"}});
  ASSERT_EQ(r->status, 200);
  const std::string org = json::parse(r->body)["id"];
  // isAdmin makes this tenant member an administrator, which /me reports below.
  ASSERT_EQ(control("tenant-member", json{{"tenantId", org}, {"email", "dee@acme.test"}, {"isAdmin", true}})->status, 200);
  // Only method, path and status are given. The second GET /me is served normally, so this fault
  // fires once.
  ASSERT_EQ(control("fault", json{{"method", "GET"}, {"path", "/me"}, {"status", 502}})->status, 200);
  EXPECT_EQ(get("/me", token)->status, 502);
  r = get("/me", token);
  ASSERT_EQ(r->status, 200);
  // /me carries the tenant id and admin flag set through the control routes.
  EXPECT_EQ(json::parse(r->body)["tenantId"], org);
  EXPECT_TRUE(json::parse(r->body)["isAdmin"].get<bool>());

  // The request log comes back as a JSON array of entries with fields such as "target".
  r = control("requests", json::object());
  const auto log = json::parse(r->body);
  // The refused control call made while they were off, register, login and two
  // GET /me; control calls served later are not logged.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log.back()["target"], "/api/v1/me");
  // An unknown operation answers 400 once control routes are on.
  EXPECT_EQ(control("no-such-op", json::object())->status, 400);
}

}  // namespace
}  // namespace tarnwell::test_server

namespace tarnwell::test_server {
namespace {

TEST_F(ServerSmoke, RecoveryAdministratorTurnsTheEscrowIntoACode) {
  // Each call must answer 200, and its body is parsed; a body of JSON null compares equal to
  // nullptr.
  const auto control = [&](const std::string& op, const json& body) {
    auto r = http->Post(("/__control/" + op).c_str(), body.dump(), "application/json");
    EXPECT_EQ(r->status, 200) << op << ": " << r->body;
    return json::parse(r->body);
  };
  server.enable_control_routes();
  const std::string token = sign_up("ula@acme.test")["accessToken"];
  sign_up("boss@acme.test", 'b');
  const std::string org = control("add-tenant", json{{"name", "Acme"}})["id"];
  control("tenant-member", json{{"tenantId", org}, {"email", "ula@acme.test"}});
  control("recovery-administrator", json{{"tenantId", org}, {"email", "boss@acme.test"}});
  // With nothing escrowed yet, recovery-code answers null.
  EXPECT_EQ(control("recovery-code", json{{"email", "ula@acme.test"}}), nullptr) << "nothing escrowed yet";

  // The client's part: the vault key sealed to the administrator's public key.
  const json recovery = json::parse(get("/me", token)->body)["recovery"];
  // Once the account is a tenant member with a recovery administrator, /me reports recovery as
  // enabled.
  ASSERT_EQ(recovery["enabled"], true);
  const auto admin_key = base64_decode(recovery["adminPublicKey"].get<std::string>());
  ASSERT_TRUE(admin_key.has_value());
  // The administrator key must be 32 bytes, the size of a crypto_box public key.
  ASSERT_EQ(admin_key->size(), 32u);
  const std::string vault_key(32, 'k');
  // 80 bytes is the 32-byte vault key plus crypto_box_SEALBYTES (48).
  std::string sealed(80, '\0');
  ASSERT_EQ(crypto_box_seal(reinterpret_cast<unsigned char*>(sealed.data()),
                            reinterpret_cast<const unsigned char*>(vault_key.data()), vault_key.size(),
                            reinterpret_cast<const unsigned char*>(admin_key->data())),
            0);
  // The escrow names the administrator and carries the sealed key in base64.
  auto put = http->Put("/api/v1/recovery/escrow", httplib::Headers{{"Authorization", "Bearer " + token}},
                       json{{"adminId", recovery["adminId"]}, {"sealedVaultKey", base64_encode(sealed)}}.dump(),
                       "application/json");
  ASSERT_EQ(put->status, 200) << put->body;

  // With an escrow present, recovery-code answers an object carrying a code.
  const json code = control("recovery-code", json{{"email", "ula@acme.test"}});
  ASSERT_TRUE(code.is_object());
  // Four groups of four from an alphabet without look-alikes.
  const std::string text = code["code"];
  // 19 characters is four groups of four plus three dashes.
  ASSERT_EQ(text.size(), 19u) << text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Positions 4, 9 and 14 are the dashes; every other character must come from the alphabet
    // below, which leaves out I, O, 0 and 1.
    if (i % 5 == 4) {
      EXPECT_EQ(text[i], '-') << text;
    } else {
      EXPECT_NE(std::string_view("ABCDEFGHJKLMNPQRSTUVWXYZ23456789").find(text[i]), std::string_view::npos) << text;
    }
  }
  // Issuing the code leaves a recovery pending for the account.
  EXPECT_TRUE(server.recovery_pending("ula@acme.test"));

  // A package for a known code: its ticket is HKDF-SHA256 of the normalised code
  // ("ABCD1234"; value computed with another HKDF implementation).
  EXPECT_EQ(control("plant-recovery-code", json{{"email", "ula@acme.test"}, {"code", "abcd-1234"},
                                                {"vaultKey", base64_encode(vault_key)}}),
            (json{{"planted", true}}));
  // Claiming with the ticket derived from the planted code answers the planted package.
  auto claim = post("/auth/recovery/claim",
                    json{{"email", "ula@acme.test"}, {"ticket", "M16576apY5c1UrYw5fIVXGreVc7g4B/7lPPJN5Ehf5E="}});
  ASSERT_EQ(claim->status, 200) << claim->body;
  const json answer = json::parse(claim->body);
  // The claim reports the package's own kdf parameters, which differ from those the account
  // registered with.
  EXPECT_EQ(answer["kdf"]["memoryKiB"], 16384);
  EXPECT_EQ(answer["kdf"]["iterations"], 2);
  EXPECT_EQ(answer["kdf"]["parallelism"], 1);
  // The wrapped vault key decodes to 72 bytes.
  EXPECT_EQ(base64_decode(answer["wrappedVaultKey"].get<std::string>())->size(), 72u);
  // A vault key of 31 bytes is not planted, and the route answers planted false.
  EXPECT_EQ(control("plant-recovery-code", json{{"email", "ula@acme.test"}, {"code", "x"},
                                                {"vaultKey", base64_encode(std::string(31, 'k'))}}),
            (json{{"planted", false}}));
}

TEST_F(ServerSmoke, ControlRoutesPlantAndSwapDevices) {
  const auto control = [&](const std::string& op, const json& body) {
    auto r = http->Post(("/__control/" + op).c_str(), body.dump(), "application/json");
    EXPECT_EQ(r->status, 200) << op << ": " << r->body;
    return json::parse(r->body);
  };
  server.enable_control_routes();
  const std::string token = sign_up("dev@example.test")["accessToken"];
  // add-device answers the new device as an object that includes its id.
  const json added = control("add-device", json{{"email", "dev@example.test"}, {"name", "Other (linux)"},
                                                {"publicKey", b64(32, 'p')}});
  ASSERT_TRUE(added.is_object());
  // An unknown account gets null instead of a device.
  EXPECT_EQ(control("add-device", json{{"email", "nobody@example.test"}, {"publicKey", b64(32, 'p')}}), nullptr);
  auto listed = json::parse(get("/devices", token)->body);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], added["id"]);
  // A device added this way is listed unapproved, with the public key it was given.
  EXPECT_EQ(listed[0]["approved"], false);
  EXPECT_EQ(listed[0]["publicKey"], b64(32, 'p'));

  // device-key replaces a device's public key; an unknown device id answers changed false.
  EXPECT_EQ(control("device-key", json{{"email", "dev@example.test"}, {"deviceId", added["id"]}, {"publicKey", b64(32, 'q')}}),
            (json{{"changed", true}}));
  EXPECT_EQ(control("device-key", json{{"email", "dev@example.test"}, {"deviceId", "dev-none"}, {"publicKey", b64(32, 'q')}}),
            (json{{"changed", false}}));
  listed = json::parse(get("/devices", token)->body);
  // The listing shows the replaced key.
  EXPECT_EQ(listed[0]["publicKey"], b64(32, 'q'));
}

// device-opens-items answers what an approved device could read: its sealed vault key
// opened with its own secret key, tried on the account's item blobs.
TEST_F(ServerSmoke, ControlRouteOpensAnApprovedDevicesItems) {
  const auto control = [&](const std::string& op, const json& body) {
    auto r = http->Post(("/__control/" + op).c_str(), body.dump(), "application/json");
    EXPECT_EQ(r->status, 200) << op << ": " << r->body;
    return json::parse(r->body);
  };
  // Builds nonce || ciphertext || tag, with a random 24-byte nonce and the item id as associated
  // data, so a blob opens only under its own id. For "{}" the result is 24 + 2 + 16 = 42 bytes.
  const auto seal_item = [](const std::string& key, const std::string& id, const std::string& plain) {
    std::string out(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(bytes, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    // The ciphertext is written right after the nonce, and the nonce at the start of the buffer is
    // passed as the public nonce.
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr,
                                               reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                                               reinterpret_cast<const unsigned char*>(id.data()), id.size(), nullptr,
                                               bytes, reinterpret_cast<const unsigned char*>(key.data()));
    return base64_encode(out);
  };
  server.enable_control_routes();
  const std::string email = "seal@example.test";
  const std::string token = sign_up(email)["accessToken"];
  const std::string vault_key(32, 'v');
  server.plant_item(email, "item-1", seal_item(vault_key, "item-1", "{}"));
  server.plant_item(email, "item-2", seal_item(vault_key, "item-2", "{}"));
  // item-3 is sealed under a different key, so it cannot be opened with the vault key.
  server.plant_item(email, "item-3", seal_item(std::string(32, 'x'), "item-3", "{}"));  // another key
  // The final true marks a tombstone with an empty blob.
  server.plant_item(email, "item-4", "", true);                                           // a tombstone

  std::string pk(crypto_box_PUBLICKEYBYTES, '\0');
  std::string sk(crypto_box_SECRETKEYBYTES, '\0');
  // The device's key pair; only the public half goes to the server, and the secret half is given
  // to device-opens-items.
  crypto_box_keypair(reinterpret_cast<unsigned char*>(pk.data()), reinterpret_cast<unsigned char*>(sk.data()));
  const std::string id = control("add-device", json{{"email", email}, {"publicKey", base64_encode(pk)}})["id"];
  const json ask{{"email", email}, {"deviceId", id}, {"secretKey", base64_encode(sk)}};
  // Before approval the device has no sealed vault key, so the route answers null.
  EXPECT_EQ(control("device-opens-items", ask), nullptr) << "not approved yet";

  // The sealed vault key is crypto_box_SEALBYTES plus 32 bytes, sealed to the device's public key.
  std::string sealed(crypto_box_SEALBYTES + vault_key.size(), '\0');
  crypto_box_seal(reinterpret_cast<unsigned char*>(sealed.data()), reinterpret_cast<const unsigned char*>(vault_key.data()),
                  vault_key.size(), reinterpret_cast<const unsigned char*>(pk.data()));
  // Approval goes through the ordinary API route, carrying the sealed key.
  auto r = post("/devices/" + id + "/approve", json{{"sealedVaultKey", base64_encode(sealed)}}, token);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200) << r->body;

  // Three non-deleted items are tried and the tombstone is skipped. Two open under the vault key;
  // item-3 does not.
  EXPECT_EQ(control("device-opens-items", ask), (json{{"opened", 2}, {"of", 3}}));
  json wrong = ask;
  // A secret key that cannot open the sealed vault key answers null.
  wrong["secretKey"] = b64(32, 'z');
  EXPECT_EQ(control("device-opens-items", wrong), nullptr);
  wrong = ask;
  // An unknown device id also answers null.
  wrong["deviceId"] = "dev-none";
  EXPECT_EQ(control("device-opens-items", wrong), nullptr);
}

}  // namespace
}  // namespace tarnwell::test_server
