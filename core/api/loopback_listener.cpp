#include "core/api/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "core/api/sso.h"
#include "core/codec/unicode.h"

namespace tarnwell {
namespace {

constexpr std::size_t kMaxRequestHead = 8 * 1024;
constexpr std::string_view kWaitingPage = "Waiting for sign-in…";
constexpr std::string_view kFailedPage = "Sign-in failed. You can close this window.";
constexpr std::string_view kSignedInPage = "Signed in. You can close this window and return to Tarnwell.";

LoopbackError system_error(int err) { return {LoopbackError::Kind::ListenerFailed, std::strerror(err)}; }

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Where the head of a request ends in `bytes`: just past its first empty line (a line
// feed, an optional carriage return, a line feed), or npos while it has none.
std::size_t head_end(std::string_view bytes) {
  for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n', lf + 1)) {
    std::size_t next = lf + 1;
    if (next < bytes.size() && bytes[next] == '\r') ++next;
    if (next < bytes.size() && bytes[next] == '\n') return next + 1;
  }
  return std::string_view::npos;
}

// The request line of what a connection sends: up to and including the first line
// feed, or all it sent before closing. The rest of the request head (the headers up to
// the empty line) is read too, up to 8 KiB in all, and dropped: closing a connection
// with bytes unread makes the system reset it, and the browser then shows an error
// instead of the page. A connection that sent its request line but not the end of its
// head is answered when the time limit passes or 8 KiB have come. Nothing when it sends
// nothing usable in time: no whole request line before the time limit, a line longer
// than 8 KiB, a read error, or a request line that is not UTF-8.
std::optional<std::string> read_request_line(int fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string head;
  char buf[kMaxRequestHead];
  bool closed = false;
  while (head.size() < kMaxRequestHead && head_end(head) == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return std::nullopt;
    if (ready == 0) break;
    const ssize_t n = ::recv(fd, buf, kMaxRequestHead - head.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) {
      closed = true;  // end of stream: what came is the request
      break;
    }
    head.append(buf, static_cast<std::size_t>(n));
  }
  const std::size_t lf = head.find('\n');
  // Silent, a line cut off by the time limit, or one that does not fit in 8 KiB.
  if (lf == std::string::npos && (!closed || head.size() >= kMaxRequestHead)) return std::nullopt;
  std::string line = head.substr(0, lf == std::string::npos ? head.size() : lf + 1);
  if (!is_valid_utf8(line)) return std::nullopt;
  return line;
}

}  // namespace

std::optional<CallbackQuery> parse_callback_line(std::string_view line) {
  // method, target: the second word when split at ASCII white space
  std::size_t i = 0;
  const auto skip_space = [&] {
    while (i < line.size() && is_ascii_space(line[i])) ++i;
  };
  const auto word = [&] {
    const std::size_t from = i;
    while (i < line.size() && !is_ascii_space(line[i])) ++i;
    return line.substr(from, i - from);
  };
  skip_space();
  static_cast<void>(word());
  skip_space();
  const std::string_view target = word();
  if (target.substr(0, 3) != "/cb") return std::nullopt;

  CallbackQuery out;
  const std::size_t q = target.find('?');
  if (q == std::string_view::npos) return out;
  std::string_view query = target.substr(q + 1);
  while (true) {
    const std::size_t amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    const std::size_t eq = piece.find('=');
    if (eq != std::string_view::npos) {
      const std::string_view name = piece.substr(0, eq);
      if (name == "error") out.error = decode_query_value(piece.substr(eq + 1));
      if (name == "exchange") out.exchange = decode_query_value(piece.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return out;
}

std::string LoopbackError::message() const {
  switch (kind) {
    case Kind::ListenerFailed:
      return "could not start local listener: " + text;
    case Kind::TimedOut:
      return "sign-in was cancelled or timed out";
    case Kind::ProviderError:
      return "the identity provider reported: " + text;
    case Kind::MissingCode:
      return "the browser callback did not include a sign-in code";
  }
  return "could not start local listener: " + text;
}

Result<LoopbackListener, LoopbackError> LoopbackListener::open() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(system_error(errno));
  LoopbackListener listener(fd, 0);
  const int on = 1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    return fail(system_error(errno));
  }
  listener.port_ = ntohs(addr.sin_port);
  return listener;
}

LoopbackListener::LoopbackListener(LoopbackListener&& other) noexcept : fd_(other.fd_), port_(other.port_) {
  other.fd_ = -1;
}

LoopbackListener::~LoopbackListener() { close_socket(); }

void LoopbackListener::close_socket() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string LoopbackListener::redirect_url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cb"; }

Result<std::string, LoopbackError> LoopbackListener::wait_for_code(const LoopbackTimings& timings) {
  const auto deadline = std::chrono::steady_clock::now() + timings.wait_limit;
  if (fd_ < 0) return fail(LoopbackError{LoopbackError::Kind::ListenerFailed, "the listener is closed"});
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
    const int err = errno;
    close_socket();
    return fail(system_error(err));
  }

  while (true) {
    const int conn = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) {
      const int err = errno;
      if (err == EINTR) continue;
      if (err == EAGAIN || err == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= deadline) {
          close_socket();
          return fail(LoopbackError{LoopbackError::Kind::TimedOut, {}});
        }
        std::this_thread::sleep_for(timings.poll_interval);
        continue;
      }
      // A client that gave up before we accepted it is not the listener's fault.
      if (err == ECONNABORTED) continue;
      close_socket();
      return fail(system_error(err));
    }

    const auto line = read_request_line(conn, timings.read_limit);
    const auto callback = line ? parse_callback_line(*line) : std::nullopt;
    if (!callback) {
      if (line) write_callback_response(conn, kWaitingPage);
      ::close(conn);
      // A stream of stray connections must not keep the wait alive past its deadline.
      if (std::chrono::steady_clock::now() >= deadline) {
        close_socket();
        return fail(LoopbackError{LoopbackError::Kind::TimedOut, {}});
      }
      continue;
    }
    if (callback->error) {
      write_callback_response(conn, kFailedPage);
      ::close(conn);
      close_socket();
      return fail(LoopbackError{LoopbackError::Kind::ProviderError, *callback->error});
    }
    if (!callback->exchange || callback->exchange->empty()) {
      write_callback_response(conn, kFailedPage);
      ::close(conn);
      close_socket();
      return fail(LoopbackError{LoopbackError::Kind::MissingCode, {}});
    }
    write_callback_response(conn, kSignedInPage);
    ::close(conn);
    close_socket();
    return *callback->exchange;
  }
}

}  // namespace tarnwell
