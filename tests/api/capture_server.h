// A tiny HTTP/1.1 server on 127.0.0.1 for client tests: it records every request's
// exact bytes (method, target, headers, body) and answers with whatever raw bytes the
// test's responder returns. A responder that returns std::nullopt leaves the connection
// silent (for time-out tests) until the server stops. One connection at a time; every
// reply should carry "Connection: close" or a correct length.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tarnwell::testing {

struct CapturedRequest {
  std::string method;
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
  std::string body;

  [[nodiscard]] std::optional<std::string> header(const std::string& name) const {
    for (const auto& [k, v] : headers) {
      if (k == name) return v;
    }
    return std::nullopt;
  }
};

class CaptureServer final {
 public:
  using Responder = std::function<std::optional<std::string>(const CapturedRequest&)>;

  explicit CaptureServer(Responder responder) : responder_(std::move(responder)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~CaptureServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  CaptureServer(const CaptureServer&) = delete;
  CaptureServer& operator=(const CaptureServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  [[nodiscard]] std::vector<CapturedRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // Appended to an answer: send the bytes before it, then stay silent (a stalled body).
  static constexpr std::string_view kStall = "\x01stall";

  // A complete reply with a body and "Connection: close".
  static std::string reply(int status, const std::string& body, const std::string& extra_headers = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
  }

 private:
  bool wait_readable(int fd) const {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      const int n = ::poll(&p, 1, 50);
      if (n > 0) return true;
    }
    return false;
  }

  void run() {
    while (!stop_) {
      if (!wait_readable(fd_)) return;
      const int conn = ::accept(fd_, nullptr, nullptr);
      if (conn < 0) continue;
      serve(conn);
      ::close(conn);
    }
  }

  // Reads one request; answers it; keeps the connection silent when told to.
  void serve(int conn) {
    std::string data;
    char buf[4096];
    std::size_t head_end = std::string::npos;
    while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
      if (!wait_readable(conn)) return;
      const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
      if (n <= 0) return;
      data.append(buf, static_cast<std::size_t>(n));
    }
    CapturedRequest req;
    const std::string head = data.substr(0, head_end);
    std::size_t line_end = head.find("\r\n");
    const std::string first = head.substr(0, line_end);
    const auto sp1 = first.find(' ');
    const auto sp2 = first.rfind(' ');
    req.method = first.substr(0, sp1);
    req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t content_length = 0;
    while (line_end != std::string::npos && line_end < head.size()) {
      const std::size_t next = head.find("\r\n", line_end + 2);
      const std::string line = head.substr(line_end + 2, (next == std::string::npos ? head.size() : next) - line_end - 2);
      const auto colon = line.find(':');
      std::string name = line.substr(0, colon);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
      if (!value.empty() && value.front() == ' ') value.erase(0, 1);
      if (name == "content-length") content_length = std::stoul(value);
      req.headers.emplace_back(name, value);
      line_end = next;
    }
    req.body = data.substr(head_end + 4);
    while (req.body.size() < content_length) {
      if (!wait_readable(conn)) return;
      const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
      if (n <= 0) return;
      req.body.append(buf, static_cast<std::size_t>(n));
    }
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
    }
    std::optional<std::string> answer = responder_(req);
    if (!answer) {
      // Silent until the client gives up (closes) or the server stops.
      while (wait_readable(conn)) {
        if (::recv(conn, buf, sizeof buf, 0) <= 0) return;
      }
      return;
    }
    const bool stall = answer->ends_with(kStall);
    if (stall) answer->resize(answer->size() - kStall.size());
    std::size_t sent = 0;
    while (sent < answer->size()) {
      const ssize_t n = ::send(conn, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
    if (stall) {
      while (wait_readable(conn)) {
        if (::recv(conn, buf, sizeof buf, 0) <= 0) return;
      }
      return;
    }
    // Let the client read everything before the close.
    ::shutdown(conn, SHUT_WR);
    while (wait_readable(conn)) {
      if (::recv(conn, buf, sizeof buf, 0) <= 0) return;
    }
  }

  Responder responder_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<CapturedRequest> requests_;
};

}  // namespace tarnwell::testing
