/*
 * Serves one SoftAuthenticator over a Unix stream socket, one client at a time. Each 64 bytes
 * received become an output report with a zero report id in front, and every input report queued
 * at that moment is written back. `start` binds, listens and launches `serve` on a thread. `stop`
 * clears `running_`, joins that thread, then closes and unlinks the socket. The 100 ms poll
 * timeouts let both loops notice `running_` going false.
 */
#include "tests/security_key/soft_key_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarnwell::soft_key {

namespace {
constexpr std::size_t kReport = 64;
}

SoftKeyServer::SoftKeyServer(std::string socket_path, std::shared_ptr<SoftAuthenticator> key)
    : path_(std::move(socket_path)), key_(std::move(key)) {}

SoftKeyServer::~SoftKeyServer() { stop(); }

bool SoftKeyServer::start() {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The path has to leave room for the terminating NUL, which the zeroed `addr` supplies.
  if (path_.size() >= sizeof(addr.sun_path)) return false;
  std::memcpy(addr.sun_path, path_.data(), path_.size());
  ::unlink(path_.c_str());
  listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return false;
  if (::bind(listen_fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listen_fd_, 4) != 0) {
    ::close(listen_fd_);
    listen_fd_ = -1;
    return false;
  }
  running_ = true;
  thread_ = std::thread([this] { serve(); });
  return true;
}

void SoftKeyServer::stop() {
  // The exchange makes repeated calls, including the one from the destructor, do nothing after the
  // first.
  if (!running_.exchange(false)) return;
  if (thread_.joinable()) thread_.join();
  ::close(listen_fd_);
  listen_fd_ = -1;
  ::unlink(path_.c_str());
}

void SoftKeyServer::serve() {
  while (running_) {
    pollfd pfd{listen_fd_, POLLIN, 0};
    if (::poll(&pfd, 1, 100) <= 0) continue;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    serve_connection(fd);
    ::close(fd);
  }
}

void SoftKeyServer::serve_connection(int fd) {
  if (!key_->open_channel()) return;
  std::uint8_t in[kReport + 1];
  while (running_) {
    pollfd pfd{fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, 100);
    if (ready == 0) continue;
    if (ready < 0) break;
    in[0] = 0;  // the report id
    std::size_t got = 0;
    // `recv` may return partial chunks, so it loops until a full report arrives; end of stream or
    // an error ends the connection.
    while (got < kReport) {
      const ssize_t n = ::recv(fd, in + 1 + got, kReport - got, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got < kReport || key_->write_report(in, sizeof(in)) < 0) break;
    std::uint8_t out[kReport];
    // A zero timeout drains only replies already queued. A reply queued later, such as one held
    // for a touch, is sent after the next report arrives.
    while (key_->read_report(out, kReport, 0) == static_cast<int>(kReport)) {
      if (::send(fd, out, kReport, MSG_NOSIGNAL) != static_cast<ssize_t>(kReport)) break;
    }
  }
  key_->close_channel();
}

}  // namespace tarnwell::soft_key
