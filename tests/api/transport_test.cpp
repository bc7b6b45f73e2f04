// Status mapping, reply reading, token handling, deadlines and redirects of ApiClient.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "core/api/client.h"
#include "tests/api/capture_server.h"

namespace tarnwell {
namespace {

using testing::CapturedRequest;
using testing::CaptureServer;

// A fixed 32-byte key argument. The servers here send canned replies, so no assertion depends on
// what the client sends.
const std::array<std::uint8_t, 32> kKey{};

std::string message_of(const ApiError& e) { return e.message(); }

// One reply for every request.
CaptureServer::Responder always(std::string raw) {
  // Captures the reply by value, so the responder keeps its own copy after always returns.
  return [raw](const CapturedRequest&) { return raw; };
}

// Each reply goes both to login, which decodes a record, and to revoke_device, which ignores the
// body. A 2xx with an empty, non-JSON or two-value body fails only login; whitespace around one
// value is fine. 401, 409 and 429 map to fixed sentences whatever the body. Any other status, a
// 302 without Location included, becomes "server error: HTTP <code>: " plus the body verbatim,
// with invalid UTF-8 replaced.
TEST(StatusMapping, StatusesAndBodiesBecomeTheseOutcomes) {
  const std::string login_ok = R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"})";
  const struct {
    const char* name;
    std::string raw;
    std::string read_outcome;  // get_me-like: read a record (LoginData via login)
    std::string drop_outcome;  // revoke_device: reply dropped
  } cases[] = {
      {"200 record", CaptureServer::reply(200, login_ok), "ok", "ok"},
      {"204 empty", CaptureServer::reply(204, ""), "server error: error decoding response body", "ok"},
      {"200 junk", CaptureServer::reply(200, "not json"), "server error: error decoding response body", "ok"},
      {"200 second value", CaptureServer::reply(200, login_ok + " {}"), "server error: error decoding response body",
       "ok"},
      {"200 white space around", CaptureServer::reply(200, " \r\n\t" + login_ok + "\n "), "ok", "ok"},
      {"401", CaptureServer::reply(401, "denied"), "unauthorized", "unauthorized"},
      {"409", CaptureServer::reply(409, "taken"), "email already registered", "email already registered"},
      {"429", CaptureServer::reply(429, ""), "rate limited, try again shortly", "rate limited, try again shortly"},
      {"403", CaptureServer::reply(403, "no"), "server error: HTTP 403: no", "server error: HTTP 403: no"},
      {"418", CaptureServer::reply(418, " tea \n"), "server error: HTTP 418:  tea \n", "server error: HTTP 418:  tea \n"},
      {"500 invalid UTF-8", CaptureServer::reply(500, "bad\xFF!"), "server error: HTTP 500: bad\xEF\xBF\xBD!",
       "server error: HTTP 500: bad\xEF\xBF\xBD!"},
      {"502 empty", CaptureServer::reply(502, ""), "server error: HTTP 502: ", "server error: HTTP 502: "},
      {"302 without location", CaptureServer::reply(302, "moved"), "server error: HTTP 302: moved",
       "server error: HTTP 302: moved"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh server per row keeps each row's reply and request log separate.
    CaptureServer server(always(c.raw));
    ApiClient api(server.base());
    auto read = api.login("e", kKey);
    EXPECT_EQ(read.ok() ? std::string("ok") : message_of(read.error()), c.read_outcome);
    auto dropped = api.revoke_device("d");
    EXPECT_EQ(dropped.ok() ? std::string("ok") : message_of(dropped.error()), c.drop_outcome);
  }
}

TEST(StatusMapping, ConnectionRefusedNamesTheRequestAddress) {
  int port = 0;
  {
    // The server lives only in this block, so its port is closed by the time the client connects
    // and the connection is refused. The error names the whole request address, path included.
    CaptureServer gone(always(""));
    port = gone.port();
  }
  ApiClient api("http://127.0.0.1:" + std::to_string(port));
  auto r = api.prelogin("e");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), "network error: error sending request for url (http://127.0.0.1:" +
                                     std::to_string(port) + "/api/v1/auth/prelogin)");
}

// Token handling: replaced by login, refresh, password change and recovery completion
// after a reply that decoded, and only then.
TEST(TokenHandling, ReplacedOnlyAfterASuccessfulReply) {
  // Each row pairs a call with a reply, and the token changes only when that reply decoded. A
  // missing wrappedVaultKey, or a duplicated userId key made by inserting one before login_ok's
  // own fields, leaves "old". sso_exchange succeeds without touching the token.
  const std::string login_ok =
      R"({"userId":"u","email":"e","accessToken":"new","refreshToken":"r","wrappedVaultKey":"w"})";
  const std::string login_short = R"({"userId":"u","email":"e","accessToken":"new","refreshToken":"r"})";
  const std::string pair_ok = R"({"accessToken":"new","refreshToken":"r2"})";
  const KdfObject kdf{65536, 3, 4, {}};
  const struct {
    const char* name;
    std::string raw;
    std::function<bool(ApiClient&)> call;  // answers whether the call succeeded
    const char* token_after;
    bool succeeds;
  } cases[] = {
      {"login ok", CaptureServer::reply(200, login_ok), [](ApiClient& a) { return a.login("e", kKey).ok(); }, "new", true},
      {"login lacking wrappedVaultKey", CaptureServer::reply(200, login_short),
       [](ApiClient& a) { return a.login("e", kKey).ok(); }, "old", false},
      {"login 401", CaptureServer::reply(401, ""), [](ApiClient& a) { return a.login("e", kKey).ok(); }, "old", false},
      {"refresh ok", CaptureServer::reply(200, pair_ok), [](ApiClient& a) { return a.refresh_tokens("r").ok(); },
       "new", true},
      {"refresh 401", CaptureServer::reply(401, ""), [](ApiClient& a) { return a.refresh_tokens("r").ok(); }, "old", false},
      {"password change ok", CaptureServer::reply(200, login_ok),
       [&kdf](ApiClient& a) { return a.change_password(kKey, kKey, kdf, {}).ok(); }, "new", true},
      {"password change duplicate key", CaptureServer::reply(200, R"({"userId":"u",)" + login_ok.substr(1)),
       [&kdf](ApiClient& a) { return a.change_password(kKey, kKey, kdf, {}).ok(); }, "old", false},
      {"recovery ok", CaptureServer::reply(200, login_ok),
       [&kdf](ApiClient& a) { return a.complete_recovery("e", kKey, kKey, kdf, {}).ok(); }, "new", true},
      {"recovery 500", CaptureServer::reply(500, ""),
       [&kdf](ApiClient& a) { return a.complete_recovery("e", kKey, kKey, kdf, {}).ok(); }, "old", false},
      {"sso exchange leaves it", CaptureServer::reply(200, R"({"userId":"u","email":"e","accessToken":"new",)"
                                                          R"("refreshToken":"r","hasVault":true})"),
       [](ApiClient& a) { return a.sso_exchange("c").ok(); }, "old", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureServer server(always(c.raw));
    ApiClient api(server.base());
    api.set_token("old");
    const bool ok = c.call(api);
    EXPECT_EQ(ok, c.succeeds);
    (void)api.get_me();  // the next authenticated request shows the token in use
    EXPECT_EQ(server.requests().back().header("authorization"), std::string("Bearer ") + c.token_after);
  }
}

TEST(Deadlines, NoReplyHeadInTimeIsASendingError) {
  // The responder returns nothing for the request. With 300 ms deadlines, get_me fails with the
  // same sending error as a refused connection.
  CaptureServer server([](const CapturedRequest&) { return std::nullopt; });
  ApiClient api(server.base(), ClientOptions{std::chrono::milliseconds(300), std::chrono::milliseconds(300), {}});
  auto r = api.get_me();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), "network error: error sending request for url (" + server.base() + "/api/v1/me)");
}

TEST(Deadlines, AStalledBodyFailsReadersButNotDroppedReplies) {
  // Content-Length promises 100 bytes but only the 10 bytes of {"userId": follow, so the body can
  // never be read in full.
  const std::string head_only = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"userId\":";
  const std::string stalled_500 = "HTTP/1.1 500 X\r\nContent-Length: 100\r\n\r\npartial";
  const ClientOptions quick{std::chrono::milliseconds(2000), std::chrono::milliseconds(300), {}};
  {
    // Followed by kStall, the body never completes in time. The reader fails with a decoding
    // error, while revoke_device still succeeds because it drops the body.
    CaptureServer server(always(head_only + std::string(CaptureServer::kStall)));
    ApiClient api(server.base(), quick);
    auto me = api.get_me();
    ASSERT_FALSE(me.ok());
    EXPECT_EQ(me.error().message(), "server error: error decoding response body");
    EXPECT_TRUE(api.revoke_device("d").ok());
  }
  {
    // The connection closes mid-body: a transfer failure, not a decoding one.
    CaptureServer server(always(head_only));
    ApiClient api(server.base(), quick);
    auto me = api.get_me();
    ASSERT_FALSE(me.ok());
    EXPECT_EQ(me.error().message(), "server error: request or response body error");
    EXPECT_TRUE(api.revoke_device("d").ok());
  }
  {
    CaptureServer server(always(stalled_500 + std::string(CaptureServer::kStall)));
    ApiClient api(server.base(), quick);
    auto me = api.get_me();
    ASSERT_FALSE(me.ok());
    // A failing status still reports its code when its body stalls, with the body text empty
    // rather than "partial".
    EXPECT_EQ(me.error().message(), "server error: HTTP 500: ");
  }
}

// Redirects: "/api/v1/me" -> "/hop/1" -> … -> "/hop/n" -> 200.
CaptureServer::Responder redirect_chain(int hops) {
  // The hop number is read after the 5 characters of "/hop/". The first request counts as hop 0,
  // and each hop below the limit redirects to the next.
  return [hops](const CapturedRequest& r) -> std::optional<std::string> {
    int at = 0;
    if (r.target.starts_with("/hop/")) at = std::stoi(r.target.substr(5));
    if (at < hops) return CaptureServer::reply(302, "", "Location: /hop/" + std::to_string(at + 1) + "\r\n");
    return CaptureServer::reply(200, R"({"userId":"u","email":"e"})");
  };
}

// With 10 hops the client makes 11 requests, /api/v1/me and /hop/1 to /hop/10, and the last one
// answers 200. With 11 hops the next redirect is refused.
TEST(Redirects, TenAreFollowedAndTheEleventhIsRefused) {
  {
    CaptureServer server(redirect_chain(10));
    ApiClient api(server.base());
    auto me = api.get_me();
    ASSERT_TRUE(me.ok()) << me.error().message();
    EXPECT_EQ(me->userId, "u");
    EXPECT_EQ(server.requests().size(), 11U);
  }
  {
    CaptureServer server(redirect_chain(11));
    ApiClient api(server.base());
    auto me = api.get_me();
    ASSERT_FALSE(me.ok());
    EXPECT_TRUE(me.error().message().starts_with("network error: error following redirect for url ("))
        << me.error().message();
  }
}

TEST(Redirects, AuthorizationStaysWithTheFirstHost) {
  // other outlives the loop, so both rows can redirect there; it answers every request with a
  // record.
  CaptureServer other([](const CapturedRequest&) { return CaptureServer::reply(200, R"({"userId":"u","email":"e"})"); });
  // A relative Location stays on the first server and keeps the bearer token. An absolute one
  // naming localhost with other's port counts as another host, so the request there carries no
  // Authorization header.
  const struct {
    const char* name;
    std::string location;
    std::optional<std::string> auth_at_target;
  } cases[] = {
      {"same host and port", "/elsewhere", "Bearer t"},
      {"another host name", "http://localhost:" + std::to_string(other.port()) + "/elsewhere", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop because its reply depends on the row; it answers 307 to everything but
    // /elsewhere.
    CaptureServer first([&c](const CapturedRequest& r) -> std::optional<std::string> {
      if (r.target == "/elsewhere") return CaptureServer::reply(200, R"({"userId":"u","email":"e"})");
      return CaptureServer::reply(307, "", "Location: " + c.location + "\r\n");
    });
    ApiClient api(first.base());
    api.set_token("t");
    ASSERT_TRUE(api.get_me().ok());
    // A relative Location means the final request landed on first; an absolute one means it landed
    // on other.
    const CapturedRequest last =
        c.location.starts_with("/") ? first.requests().back() : other.requests().back();
    EXPECT_EQ(last.target, "/elsewhere");
    EXPECT_EQ(last.header("authorization"), c.auth_at_target);
  }
}

}  // namespace
}  // namespace tarnwell

namespace tarnwell {
namespace {

// Proxies come from the environment, upper- or lower-case names. The capture server
// acts as the proxy: a proxied request arrives with the full address as its target.
TEST(Proxies, TakenFromTheEnvironment) {
  // One server plays both proxy and destination, so either way the request lands in its log and
  // only the target differs.
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, R"({"userId":"u","email":"e"})"); });
  const char* const names[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                               "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
  const auto clear = [&names] {
    for (const char* n : names) ::unsetenv(n);
  };
  const std::string proxy = server.base();
  const std::string direct_target = "/api/v1/me";
  const std::string proxied_target = server.base() + "/api/v1/me";
  const struct {
    const char* name;
    std::vector<std::pair<const char*, std::string>> env;
    bool proxied;
  } cases[] = {
      {"none", {}, false},
      {"lower-case http", {{"http_proxy", proxy}}, true},
      {"upper-case http", {{"HTTP_PROXY", proxy}}, true},
      {"lower-case all", {{"all_proxy", proxy}}, true},
      {"upper-case all", {{"ALL_PROXY", proxy}}, true},
      {"https only", {{"HTTPS_PROXY", proxy}}, false},
      {"excluded by NO_PROXY", {{"HTTP_PROXY", proxy}, {"NO_PROXY", "127.0.0.1"}}, false},
      {"excluded by no_proxy", {{"http_proxy", proxy}, {"no_proxy", "127.0.0.1"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every variable is cleared before each row so one row's settings cannot leak into the next.
    // The client is built only after the row's variables are set.
    clear();
    for (const auto& [k, v] : c.env) ::setenv(k, v.c_str(), 1);
    ApiClient api(server.base());
    EXPECT_TRUE(api.get_me().ok());
    EXPECT_EQ(server.requests().back().target, c.proxied ? proxied_target : direct_target);
  }
  // Cleared again so later tests in the same process connect directly.
  clear();
}

}  // namespace
}  // namespace tarnwell
