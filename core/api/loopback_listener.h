// The loopback listener that receives the browser after a single sign-on: a TCP
// socket on 127.0.0.1 with a port the system picks, polled (never blocked on) until a
// callback to "/cb" arrives or the wait's deadline passes.
//
// Each accepted connection's request head (the request line and the headers up to the
// empty line) is read before the answer, with a short time-out and at most 8 KiB, so
// that the connection closes cleanly after the page. A connection that stays silent,
// sends an endless line, a request line that is not UTF-8 or fails to read is closed
// and the wait goes on, so no stray or hostile client can end or hold the sign-in.
// Requests for other paths get the waiting page.
//
// Not thread-safe: one thread owns a listener. The socket is close-on-exec (a browser
// started meanwhile does not inherit it) and closed when the listener is destroyed.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell {

// What the browser's callback carried: each name's last value, decoded.
struct CallbackQuery {
  std::optional<std::string> error;
  std::optional<std::string> exchange;
};

// Reads a request line ("GET /cb?exchange=… HTTP/1.1"): the callback's query when the
// target starts with "/cb", nothing for any other request. Names are compared as
// they stand (case-sensitive, not decoded); pieces without "=" are skipped.
[[nodiscard]] std::optional<CallbackQuery> parse_callback_line(std::string_view line);

// Why a wait ended without a code.
struct LoopbackError {
  enum class Kind { ListenerFailed, TimedOut, ProviderError, MissingCode };
  Kind kind = Kind::ListenerFailed;
  std::string text;  // the system's error text, or the provider's error

  [[nodiscard]] std::string message() const;
};

struct LoopbackTimings {
  std::chrono::milliseconds wait_limit{300'000};  // from the start of the wait
  std::chrono::milliseconds poll_interval{120};   // between accepts while nobody calls
  std::chrono::milliseconds read_limit{2'000};    // for one connection's request head
};

class LoopbackListener final {
 public:
  // Binds 127.0.0.1 port 0 (address reuse on, backlog 128).
  [[nodiscard]] static Result<LoopbackListener, LoopbackError> open();

  LoopbackListener(LoopbackListener&& other) noexcept;
  LoopbackListener& operator=(LoopbackListener&&) = delete;
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  ~LoopbackListener();

  [[nodiscard]] std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:{port}/cb"
  [[nodiscard]] std::string redirect_url() const;

  // Waits for the callback and answers its exchange code (the browser is shown the
  // signed-in page first). The listener is closed when this returns.
  [[nodiscard]] Result<std::string, LoopbackError> wait_for_code(const LoopbackTimings& timings);

 private:
  LoopbackListener(int fd, std::uint16_t port) : fd_(fd), port_(port) {}
  void close_socket();

  int fd_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace tarnwell
