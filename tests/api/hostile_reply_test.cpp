// Replies a hostile or broken server can send to a pull: truncated, deeply nested, of
// the wrong type, with invalid UTF-8, with a Content-Length that lies, that never
// finish, or that are larger than the client takes in. Each ends in one clear sentence
// within the deadlines, and nothing hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/api/client.h"
#include "tests/api/capture_server.h"

namespace tarnwell {
namespace {

using testing::CapturedRequest;
using testing::CaptureServer;
using namespace std::chrono_literals;

// The cap, 65536 bytes, is passed as the last ClientOptions field.
constexpr std::size_t kCap = 64 * 1024;  // the reply cap these tests give the client
// The head and body timeouts bound the silent cases, so those cases end in a sentence rather than
// hanging.
constexpr auto kHeadTimeout = 1000ms;
constexpr auto kBodyTimeout = 300ms;

const std::string kDecode = "server error: error decoding response body";
const std::string kTransfer = "server error: request or response body error";
const std::string kTooLarge = "server error: response body too large";

std::string ok_head(const std::string& headers) { return "HTTP/1.1 200 OK\r\n" + headers + "\r\n"; }

// For example, nested(3) gives "[[[]]]": depth opening brackets followed by as many closing ones.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The marker makes CaptureServer send the bytes before it and then stay silent on the connection.
std::string stall(std::string raw) { return raw + std::string(CaptureServer::kStall); }

struct Case {
  const char* what;
  std::string raw;       // the whole reply as sent (CaptureServer::kStall at the end: then silence)
  std::string sentence;  // "" = the pull succeeds
};

TEST(HostileReplies, EachEndsInOneSentenceWithinTheDeadlines) {
  const std::string good = R"({"items":[],"latestSeq":7})";
  // Pads the good reply with spaces to exactly kCap bytes, so a body equal to the cap must still
  // be accepted.
  std::string at_cap = good + std::string(kCap - good.size(), ' ');
  // Bad JSON, a too-short Content-Length and silence after a partial body all end in the decode
  // sentence. A too-long length followed by a close is a transfer error. A body announced or
  // growing past the cap is too large. A 500 whose body passes the cap gives the HTTP sentence
  // with nothing after the colon.
  const std::vector<Case> cases = {
      {"a good reply", CaptureServer::reply(200, good), ""},
      {"a good reply exactly at the cap", CaptureServer::reply(200, at_cap), ""},
      {"truncated JSON", CaptureServer::reply(200, R"({"items":[{"id":"a","blob":")"), kDecode},
      {"an empty body", CaptureServer::reply(200, ""), kDecode},
      {"items of the wrong type", CaptureServer::reply(200, R"({"items":{},"latestSeq":7})"), kDecode},
      {"a cursor that is text", CaptureServer::reply(200, R"({"items":[],"latestSeq":"7"})"), kDecode},
      {"a cursor with a fraction", CaptureServer::reply(200, R"({"items":[],"latestSeq":7.5})"), kDecode},
      {"an item that is null", CaptureServer::reply(200, R"({"items":[null],"latestSeq":7})"), kDecode},
      {"a top-level array", CaptureServer::reply(200, "[" + good + "]"), kDecode},
      {"30,000 levels of nesting in a known key",
       CaptureServer::reply(200, R"({"latestSeq":7,"items":)" + nested(30'000) + "}"), kDecode},
      {"30,000 levels of nesting in a key that is skipped",
       CaptureServer::reply(200, R"({"latestSeq":7,"items":[],"x":)" + nested(30'000) + "}"), kDecode},
      {"nesting the reader still takes, in a key that is skipped",
       CaptureServer::reply(200, R"({"latestSeq":7,"items":[],"x":)" + nested(100) + "}"), ""},
      {"nesting that never closes", CaptureServer::reply(200, std::string(60'000, '[')), kDecode},
      {"invalid UTF-8 inside a string",
       CaptureServer::reply(200, "{\"items\":[],\"latestSeq\":7,\"x\":\"\xC3\x28\"}"), kDecode},
      {"an overlong UTF-8 form of a quote",
       CaptureServer::reply(200, "{\"items\":[],\"latestSeq\":7,\"x\":\"\xC0\xA2\"}"), kDecode},
      {"a byte-order mark before the value", CaptureServer::reply(200, "\xEF\xBB\xBF" + good), kDecode},
      {"a second value after the first", CaptureServer::reply(200, good + good), kDecode},
      {"Content-Length shorter than the body",
       ok_head("Content-Length: 5\r\nConnection: close\r\n") + good, kDecode},
      {"Content-Length longer than the body, then closed",
       ok_head("Content-Length: 1000\r\nConnection: close\r\n") + good, kTransfer},
      {"Content-Length longer than the body, then silence",
       stall(ok_head("Content-Length: 1000\r\n") + good), kDecode},
      {"a chunked body that never ends", stall(ok_head("Transfer-Encoding: chunked\r\n") + "5\r\n{\"ite\r\n"),
       kDecode},
      {"a body announced beyond the cap",
       ok_head("Content-Length: " + std::to_string(kCap + 1) + "\r\nConnection: close\r\n"), kTooLarge},
      {"a chunked body that grows beyond the cap",
       ok_head("Transfer-Encoding: chunked\r\nConnection: close\r\n") + "10000\r\n" + std::string(0x10000, ' ') +
           "\r\n10\r\n" + std::string(16, ' ') + "\r\n0\r\n\r\n",
       kTooLarge},
      {"a body beyond the cap without a length",
       ok_head("Connection: close\r\n") + std::string(kCap + 100, ' '), kTooLarge},
      {"an error status whose body passes the cap",
       "HTTP/1.1 500 X\r\nConnection: close\r\n\r\n" + std::string(kCap + 100, 'e'), "server error: HTTP 500: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own server, which answers every request with the same raw bytes; the
    // lambda captures raw by value.
    CaptureServer server([raw = c.raw](const CapturedRequest&) { return raw; });
    // The options are the head timeout, the body timeout, an empty third field and the cap.
    ApiClient api(server.base(), ClientOptions{kHeadTimeout, kBodyTimeout, {}, kCap});
    const auto start = std::chrono::steady_clock::now();
    // These arguments produce the target /api/v1/sync?since=0, as the sentence in the next test
    // shows.
    auto pulled = pull_changes(api, std::nullopt, 0);
    // No hang: the deadlines bound every case (with room for a loaded machine).
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    if (c.sentence.empty()) {
      ASSERT_TRUE(pulled.ok()) << pulled.error().message();
      // Every succeeding case carries latestSeq 7 and no items.
      EXPECT_EQ(pulled->latestSeq, 7);
      EXPECT_TRUE(pulled->items.empty());
    } else {
      ASSERT_FALSE(pulled.ok());
      EXPECT_EQ(pulled.error().message(), c.sentence);
    }
  }
}

// A status line and headers that never complete are reported as a network sending error naming the
// full sync URL, not as a decode error; both timeouts are 300 ms here.
TEST(HostileReplies, AHeadThatNeverEndsIsASendingError) {
  CaptureServer server([](const CapturedRequest&) { return stall("HTTP/1.1 200 OK\r\nContent-Le"); });
  ApiClient api(server.base(), ClientOptions{300ms, 300ms, {}, kCap});
  auto pulled = pull_changes(api, std::nullopt, 0);
  ASSERT_FALSE(pulled.ok());
  EXPECT_EQ(pulled.error().message(),
            "network error: error sending request for url (" + server.base() + "/api/v1/sync?since=0)");
}

}  // namespace
}  // namespace tarnwell
