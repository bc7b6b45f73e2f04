// Server addresses, policies from the server's JSON, salts, and the loopback helpers of
// single sign-on.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include "core/api/client.h"
#include "core/api/policies.h"
#include "core/api/server_url.h"
#include "core/api/sso.h"

namespace tarnwell {
namespace {

// Each marker starts with '!', which no canonical address in the tables does, so the test loop can
// tell an error row from a result by its first character.
constexpr const char* kEmpty = "!empty";
constexpr const char* kInvalid = "!invalid";
constexpr const char* kScheme = "!scheme";

// Folds canonical_server's result into one string, so one table column holds both outcomes: the
// canonical text on success, or the marker for the error kind. The final "?" is reached only when
// the kind matches none of the three cases.
std::string canonical_or_kind(std::string_view typed) {
  auto r = canonical_server(typed);
  if (r) return r.value();
  switch (r.error().kind) {
    case ServerAddressError::Kind::Empty: return kEmpty;
    case ServerAddressError::Kind::Invalid: return kInvalid;
    case ServerAddressError::Kind::UnsupportedScheme: return kScheme;
  }
  return "?";
}

TEST(ServerAddress, CanonicalTable) {
  const struct {
    const char* typed;
    const char* canonical;
    const char* connection;  // normalize_server_url of the canonical text
  } cases[] = {
      {"", kEmpty, ""},
      {" \t\n", kEmpty, ""},
      {"\xE3\x80\x80\xC2\xA0", kEmpty, ""},  // U+3000, U+00A0
      {"ftp://x", kScheme, ""},
      {"ftp://", kScheme, ""},
      {"://x", kScheme, ""},
      {"example.com/a://b", kScheme, ""},
      {"https://", kInvalid, ""},
      {"http:///", kInvalid, ""},
      {"///", kInvalid, ""},
      {"https:///path", kInvalid, ""},
      {":8080", kInvalid, ""},
      {"a b.com", kInvalid, ""},
      {"a\tb", kInvalid, ""},
      {"a.com/x\xC2\xA0y", kInvalid, ""},
      {"evil.com#.localhost", kInvalid, ""},
      {"http://evil.com#.localhost:80", kInvalid, ""},
      {"user@localhost", kInvalid, ""},
      {"evil.com?.localhost", kInvalid, ""},
      {"evil.com\\.localhost", kInvalid, ""},
      // An empty port: the canonical text would start like another address.
      {"https://http://localhost.evil.com", kInvalid, ""},
      {"http://localhost:TP://Sub.L\xb0" "8080", kInvalid, ""},
      {"vault.example.com:/team", kInvalid, ""},
      {"HTTP://LOCALHOST:8080", "localhost:8080", "http://localhost:8080"},
      {"localhost:8080/", "localhost:8080", "http://localhost:8080"},
      {"https://localhost:8443", "localhost:8443", "http://localhost:8443"},
      {"http://127.0.0.1", "127.0.0.1", "http://127.0.0.1"},
      {"http://127.0.0.2", "http://127.0.0.2", "http://127.0.0.2"},
      {"127.0.0.2", "127.0.0.2", "https://127.0.0.2"},
      {"[::1]:8080", "[::1]:8080", "http://[::1]:8080"},
      {"http://[::1]:8080", "[::1]:8080", "http://[::1]:8080"},
      {"http://App.LocalHost:3000/x", "app.localhost:3000/x", "http://app.localhost:3000/x"},
      {"  https://Vault.Example.COM/Team///  ", "vault.example.com/Team", "https://vault.example.com/Team"},
      {"Vault.Example.com/Team", "vault.example.com/Team", "https://vault.example.com/Team"},
      {"http://vault.example.com/Team//", "http://vault.example.com/Team", "http://vault.example.com/Team"},
      {"https://x.com/p://q", "x.com/p://q", "https://x.com/p://q"},
      {"localhost.evil.com", "localhost.evil.com", "https://localhost.evil.com"},
      {"http://localhost.evil.com", "http://localhost.evil.com", "http://localhost.evil.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string canonical = canonical_or_kind(c.typed);
    EXPECT_EQ(canonical, c.canonical);
    if (canonical.starts_with('!')) continue;
    EXPECT_EQ(normalize_server_url(canonical), c.connection);
    if (canonical.find("://", canonical.starts_with("http://") ? 7 : 0) == std::string::npos) {
      EXPECT_EQ(canonical_or_kind(canonical), canonical) << "not idempotent";
    }
  }
}

// Pins the exact user-facing sentence for each of the three error kinds.
TEST(ServerAddress, ErrorSentences) {
  EXPECT_EQ(ServerAddressError{ServerAddressError::Kind::Empty}.message(),
            "enter your server address, for example vault.example.com");
  EXPECT_EQ(ServerAddressError{ServerAddressError::Kind::Invalid}.message(), "that doesn't look like a server address");
  EXPECT_EQ(ServerAddressError{ServerAddressError::Kind::UnsupportedScheme}.message(),
            "only http and https addresses are supported");
}

TEST(ServerAddress, LoopbackHosts) {
  const struct {
    const char* authority;
    bool loopback;
  } cases[] = {
      {"localhost", true},        {"localhost:1", true},     {"127.0.0.1:80", true},
      {"[::1]", true},            {"[::1]:8", true},         {"::1", true},
      {".localhost", true},       {"a-b.localhost:9", true}, {"127.0.0.2", false},
      {"LOCALHOST", false},       {"[::2]", false},          {"localhost.evil.com", false},
      {"evil.com#.localhost", false}, {"a_b.localhost", false}, {"[::1]x", false},
      {"x@localhost", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_loopback_host(c.authority), c.loopback) << c.authority;
}

// Rows expecting {} get the defaults; the single-field rows show the other fields at 10, 8, 0 and
// "admins". Whole numbers are clamped: the master length to 8..128 (5 gives 8, 500 gives 128) and
// the generator length to 4..128. Auto-lock is capped at 1440 with 0 kept. A negative, fractional
// or 12.0 number, a string, null, a non-string folder value, a non-object document or a key in
// other case gives the defaults.
TEST(Policies, FromServerJson) {
  const struct {
    const char* json;
    Policies expect;
  } cases[] = {
      {"null", {}},
      {"[1]", {}},
      {"\"x\"", {}},
      {"{}", {}},
      {R"({"minMasterPasswordLength":5})", {8, 8, 0, "admins"}},
      {R"({"minMasterPasswordLength":12})", {12, 8, 0, "admins"}},
      {R"({"minMasterPasswordLength":500})", {128, 8, 0, "admins"}},
      {R"({"minMasterPasswordLength":-3})", {}},
      {R"({"minMasterPasswordLength":12.5})", {}},
      {R"({"minMasterPasswordLength":12.0})", {}},
      {R"({"minMasterPasswordLength":"12"})", {}},
      {R"({"minMasterPasswordLength":null})", {}},
      {R"({"minMasterPasswordLength":18446744073709551615})", {128, 8, 0, "admins"}},
      {R"({"minMasterPasswordLength":18446744073709551616})", {}},
      {R"({"generatorMinLength":2})", {10, 4, 0, "admins"}},
      {R"({"generatorMinLength":300})", {10, 128, 0, "admins"}},
      {R"({"maxAutoLockMinutes":5000})", {10, 8, 1440, "admins"}},
      {R"({"maxAutoLockMinutes":0})", {10, 8, 0, "admins"}},
      {R"({"maxAutoLockMinutes":30})", {10, 8, 30, "admins"}},
      {R"({"sharedFolderCreation":""})", {10, 8, 0, ""}},
      {R"({"sharedFolderCreation":"Managers "})", {10, 8, 0, "Managers "}},
      {R"({"sharedFolderCreation":1})", {}},
      {R"({"MinMasterPasswordLength":20})", {}},
  };
  // nlohmann::json parses the number past 2^64-1 as floating point, so that row falls back like
  // 12.0 does. Folder strings pass through untouched, empty or with trailing space.
  for (const auto& c : cases) EXPECT_EQ(policies_from_json(nlohmann::json::parse(c.json)), c.expect) << c.json;
}

// Only padded standard base64 is accepted: a missing "==", nonzero leftover bits ("Dx" instead of
// "Dw"), a space, or '-' and '_' all fail. Empty text decodes to zero bytes. For 16 bytes: five
// 3-byte groups take 20 characters and the last byte takes 4 with "==", 24 in all.
TEST(Salt, StrictBase64) {
  const struct {
    const char* text;
    bool ok;
    std::size_t size;
  } cases[] = {
      {"", true, 0},
      {"AAECAwQFBgcICQoLDA0ODw==", true, 16},
      {"AAECAwQFBgcICQoLDA0ODw", false, 0},
      {"AAECAwQFBgcICQoLDA0ODx==", false, 0},  // stray bits
      {"AAEC AwQF", false, 0},
      {"AA-_", false, 0},
  };
  for (const auto& c : cases) {
    auto r = decode_salt(c.text);
    EXPECT_EQ(r.ok(), c.ok) << c.text;
    if (r) {
      EXPECT_EQ(r->size(), c.size) << c.text;
    } else {
      EXPECT_EQ(r.error().message(), "server error: bad salt encoding");
    }
  }
}

// Only letters, digits and "-._~" pass through. Every other byte, space and '+' included, becomes
// %XX in upper-case hex, so a two-byte UTF-8 character becomes two escapes.
TEST(Loopback, PercentEncodeQuery) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c", "a%20b%2Bc"},
      {"x@y.com&z", "x%40y.com%26z"},
      {"http://127.0.0.1:5/cb", "http%3A%2F%2F127.0.0.1%3A5%2Fcb"},
      {"\xC3\xA9", "%C3%A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode_query(c.in), c.out) << c.in;
}

// '+' becomes a space and hex may be lower-case. A '%' not followed by two hex digits stays
// literal, so "%%41" keeps the first '%' and decodes the rest to "%A". A decoded byte that is not
// valid UTF-8, like %FF, comes out as the replacement character.
TEST(Loopback, DecodeQueryValue) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"a+b", "a b"},
      {"%2B", "+"},
      {"%41%42", "AB"},
      {"%4a", "J"},
      {"%C3%A9", "\xC3\xA9"},
      {"%", "%"},
      {"a%4", "a%4"},
      {"%zz1", "%zz1"},
      {"%4g", "%4g"},
      {"%%41", "%A"},
      {"x%FFy", "x\xEF\xBF\xBDy"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_query_value(c.in), c.out) << c.in;
}

// Reads until read returns 0 at end of stream or -1 on error. End of stream comes only once the
// other end is closed, which is why the test closes the writing socket first.
std::string read_all(int fd) {
  std::string out;
  char buf[512];
  ssize_t n = 0;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

// The reply must match byte for byte: status line, UTF-8 HTML type, a Content-Length equal to the
// page's byte size, Connection: close, then the page.
TEST(Loopback, CallbackReplyBytes) {
  const std::string page_head =
      "<!doctype html><meta charset=\"utf-8\"><title>Tarnwell</title><body style=\"font-family:system-ui;"
      "background:#0b1020;color:#e8edfa;display:grid;place-items:center;height:100vh;margin:0\">"
      "<p style=\"font-size:1.05rem\">";
  for (const std::string sentence : {"Waiting for sign-in\xE2\x80\xA6", "Sign-in failed. You can close this window.",
                                     "Signed in. You can close this window and return to Tarnwell."}) {
    const std::string page = page_head + sentence + "</p>";
    const std::string expected = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                 std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    write_callback_response(fds[0], sentence);
    ::close(fds[0]);
    EXPECT_EQ(read_all(fds[1]), expected);
    ::close(fds[1]);
  }
  // The ellipsis counts three bytes: 212 + 4 bytes of markup and 22 of sentence.
  EXPECT_NE(callback_response("Waiting for sign-in\xE2\x80\xA6").find("Content-Length: 238\r\n"), std::string::npos);
}

TEST(Loopback, StartAddressEncodesItsValues) {
  ApiClient api("https://vault.example.com/t/");
  EXPECT_EQ(api.sso_start_url(5123, "a+b&c@d"),
            "https://vault.example.com/t/api/v1/auth/sso/start?redirect=http%3A%2F%2F127.0.0.1%3A5123%2Fcb"
            "&email=a%2Bb%26c%40d");
}

}  // namespace
}  // namespace tarnwell
