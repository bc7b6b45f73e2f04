// The single-sign-on loopback listener: what a request line means, and a wait that
// survives stray, silent, oversized and malformed connections.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/api/loopback_listener.h"
#include "core/api/sso.h"

namespace tarnwell {
namespace {

using namespace std::chrono_literals;

TEST(CallbackLine, WhatARequestLineCarries) {
  struct Row {
    const char* line;
    bool callback;
    std::optional<std::string> error, exchange;
  };
  const std::vector<Row> rows = {
      {"GET /favicon.ico HTTP/1.1\r\n", false, {}, {}},
      {"", false, {}, {}},
      {"GET\r\n", false, {}, {}},
      {"GET /cb HTTP/1.1\r\n", true, {}, {}},
      {"GET /cb?exchange=abc HTTP/1.1\r\n", true, {}, "abc"},
      {"POST /cbextra?exchange=abc HTTP/1.1", true, {}, "abc"},
      {"GET /cb?exchange=%2B+x HTTP/1.1", true, {}, "+ x"},
      {"GET /cb?exchange=first&exchange=second", true, {}, "second"},
      {"GET /cb?Exchange=abc", true, {}, {}},
      {"GET /cb?exchange&x=1", true, {}, {}},
      {"GET /cb?exchange=", true, {}, ""},
      {"GET /cb?exchange=abc&error=access%20denied", true, "access denied", "abc"},
      {"GET /cb?error=", true, "", {}},
      {"GET /cb?exchange=%zz%4", true, {}, "%zz%4"},
      {"GET\t/cb?exchange=tab HTTP/1.1", true, {}, "tab"},
  };
  for (const Row& r : rows) {
    const auto got = parse_callback_line(r.line);
    ASSERT_EQ(got.has_value(), r.callback) << r.line;
    if (!got) continue;
    EXPECT_EQ(got->error, r.error) << r.line;
    EXPECT_EQ(got->exchange, r.exchange) << r.line;
  }
}

// A client of the listener: connects, sends `bytes` (and half-closes when asked),
// and keeps what came back until the listener closed or reset the connection.
struct Client {
  struct Reply {
    std::string bytes;
    int read_error = 0;  // errno of the read that ended the reply (ECONNRESET), 0 at a clean end
  };

  static Reply talk(std::uint16_t port, const std::string& bytes, bool close_after = false,
                    std::chrono::milliseconds linger = 0ms) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      return {"<no connection>", 0};
    }
    if (!bytes.empty()) static_cast<void>(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (close_after) ::shutdown(fd, SHUT_WR);
    std::this_thread::sleep_for(linger);
    Reply reply;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reply.bytes.append(buf, static_cast<std::size_t>(n));
    if (n < 0) reply.read_error = errno;
    ::close(fd);
    return reply;
  }

  static std::string exchange(std::uint16_t port, const std::string& bytes, bool close_after = false,
                              std::chrono::milliseconds linger = 0ms) {
    return talk(port, bytes, close_after, linger).bytes;
  }
};

class Listener : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = LoopbackListener::open();
    ASSERT_TRUE(opened.ok()) << opened.error().message();
    listener_.emplace(std::move(opened).value());
    timings_.wait_limit = 5s;
    timings_.poll_interval = 10ms;
    timings_.read_limit = 200ms;
  }
  void TearDown() override {
    if (client_.joinable()) client_.join();
  }
  // Runs the browser's part on a thread while the test waits.
  template <class F>
  void browser(F&& f) {
    client_ = std::thread(std::forward<F>(f));
  }

  std::optional<LoopbackListener> listener_;
  LoopbackTimings timings_;
  std::thread client_;
};

TEST_F(Listener, StrayRequestsGetTheWaitingPageAndTheCallbackWins) {
  const std::uint16_t port = listener_->port();
  EXPECT_EQ(listener_->redirect_url(), "http://127.0.0.1:" + std::to_string(port) + "/cb");
  std::string icon, done;
  browser([&] {
    icon = Client::exchange(port, "GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n");
    done = Client::exchange(port, "GET /cb?exchange=code-1 HTTP/1.1\r\n\r\n");
  });
  auto code = listener_->wait_for_code(timings_);
  client_.join();
  ASSERT_TRUE(code.ok()) << code.error().message();
  EXPECT_EQ(*code, "code-1");
  EXPECT_NE(icon.find("Waiting for sign-in…"), std::string::npos);
  EXPECT_EQ(icon.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  EXPECT_NE(done.find("Signed in. You can close this window and return to Tarnwell."), std::string::npos);
  // The listener is gone once the code is in.
  EXPECT_EQ(Client::exchange(port, "GET /cb?exchange=late\r\n"), "<no connection>");
}

TEST_F(Listener, SilentOversizedAndMalformedConnectionsDoNotEndTheWait) {
  const std::uint16_t port = listener_->port();
  std::vector<std::string> replies;
  browser([&] {
    replies.push_back(Client::exchange(port, "", false, 400ms));                          // silent
    replies.push_back(Client::exchange(port, std::string(9000, 'A'), true));             // endless line
    replies.push_back(Client::exchange(port, "GET /cb?exchange=\xFF\xFE HTTP/1.1\r\n"));  // not UTF-8
    replies.push_back(Client::exchange(port, "", true));                                 // closes at once
    replies.push_back(Client::exchange(port, "GET /cb?exchange=good\r\n"));
  });
  auto code = listener_->wait_for_code(timings_);
  client_.join();
  ASSERT_TRUE(code.ok()) << code.error().message();
  EXPECT_EQ(*code, "good");
  ASSERT_EQ(replies.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(replies[static_cast<std::size_t>(i)], "") << i;
  EXPECT_NE(replies[3].find("Waiting for sign-in…"), std::string::npos);  // an empty line is no callback
}

// A browser sends its whole request head at once (cookies, client hints): the listener
// takes all of it before answering, so closing the connection afterwards leaves
// nothing unread and the browser gets the page instead of a reset. A head past 8 KiB
// is read only that far, and its callback still counts.
TEST_F(Listener, ACallbackWithLargeHeadersGetsTheWholePage) {
  struct Row {
    std::size_t header_bytes;
    bool whole_page;  // the head fits in 8 KiB: the page arrives and the connection ends cleanly
  };
  for (const Row& r : {Row{6 * 1024, true}, Row{12 * 1024, false}}) {
    auto opened = LoopbackListener::open();
    ASSERT_TRUE(opened.ok());
    LoopbackListener listener = std::move(opened).value();
    std::string head =
        "GET /cb?exchange=big-head HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(listener.port()) + "\r\n";
    for (int i = 0; head.size() < r.header_bytes; ++i) {
      head += "Cookie: c" + std::to_string(i) + "=" + std::string(100, 'v') + "\r\n";
    }
    head += "\r\n";
    Client::Reply reply;
    std::thread t([&, port = listener.port()] { reply = Client::talk(port, head); });
    auto code = listener.wait_for_code(timings_);
    t.join();
    ASSERT_TRUE(code.ok()) << r.header_bytes << ": " << code.error().message();
    EXPECT_EQ(*code, "big-head") << r.header_bytes;
    if (!r.whole_page) continue;
    ASSERT_LT(head.size(), 8u * 1024);
    EXPECT_EQ(reply.read_error, 0) << std::strerror(reply.read_error);
    EXPECT_EQ(reply.bytes, callback_response("Signed in. You can close this window and return to Tarnwell."));
  }
}

TEST_F(Listener, ProviderErrorAndMissingCodeFailWithTheFailedPage) {
  struct Row {
    std::string request, sentence;
  };
  const std::vector<Row> rows = {
      {"GET /cb?error=access_denied&exchange=x\r\n", "the identity provider reported: access_denied"},
      {"GET /cb?error=\r\n", "the identity provider reported: "},
      {"GET /cb\r\n", "the browser callback did not include a sign-in code"},
      {"GET /cb?exchange=\r\n", "the browser callback did not include a sign-in code"},
  };
  for (const Row& r : rows) {
    auto opened = LoopbackListener::open();
    ASSERT_TRUE(opened.ok());
    LoopbackListener listener = std::move(opened).value();
    std::string page;
    std::thread t([&, port = listener.port()] { page = Client::exchange(port, r.request); });
    auto code = listener.wait_for_code(timings_);
    t.join();
    ASSERT_FALSE(code.ok()) << r.request;
    EXPECT_EQ(code.error().message(), r.sentence);
    EXPECT_NE(page.find("Sign-in failed. You can close this window."), std::string::npos) << r.request;
  }
}

TEST_F(Listener, NobodyComesBack) {
  timings_.wait_limit = 150ms;
  auto code = listener_->wait_for_code(timings_);
  ASSERT_FALSE(code.ok());
  EXPECT_EQ(code.error().message(), "sign-in was cancelled or timed out");
}

}  // namespace
}  // namespace tarnwell
