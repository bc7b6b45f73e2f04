/*
 * Relays libfido2's reports between the program and a test authenticator on a Unix stream socket,
 * so that authenticator can stand in for a USB key. The device source lists the socket as a
 * "unix:" path only while a socket exists at that path. Opening installs the four transport
 * callbacks and then has libfido2 open that path, which calls socket_open. Each opened device owns
 * one Connection holding its descriptor, which socket_close frees. Reads and writes move whole
 * 64-byte reports and loop over short transfers.
 */
#include "app/lib/security_key/socket_devices.h"

#include <fido.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarnwell::app {

namespace {

constexpr std::size_t kReport = 64;
constexpr std::string_view kPrefix = "unix:";

struct Connection {
  int fd = -1;
};

void* socket_open(const char* path) {
  const std::string_view p(path);
  if (!p.starts_with(kPrefix)) return nullptr;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string_view file = p.substr(kPrefix.size());
  // The `>=` keeps at least one byte of the zeroed sun_path free for the terminating zero, so a
  // path that would not fit is refused rather than cut short.
  if (file.size() >= sizeof(addr.sun_path)) return nullptr;
  std::memcpy(addr.sun_path, file.data(), file.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
    ::close(fd);
    return nullptr;
  }
  return new Connection{fd};
}

void socket_close(void* handle) {
  auto* c = static_cast<Connection*>(handle);
  ::close(c->fd);
  delete c;
}

// One 64-byte input report; waits up to `ms` (negative: for ever) for its first byte.
int socket_read(void* handle, unsigned char* buf, size_t len, int ms) {
  auto* c = static_cast<Connection*>(handle);
  if (len < kReport) return -1;
  pollfd pfd{c->fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&pfd, 1, ms);
  } while (ready < 0 && errno == EINTR);
  // A time-out (poll answers 0) and a poll error both fail the read with -1.
  if (ready <= 0) return -1;
  std::size_t got = 0;
  while (got < kReport) {
    const ssize_t n = ::recv(c->fd, buf + got, kReport - got, 0);
    if (n < 0 && errno == EINTR) continue;
    // recv answering 0 means the peer closed the socket, so a half-received report fails here
    // instead of looping for ever.
    if (n <= 0) return -1;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<int>(kReport);
}

// One output report: the report id first, then 64 bytes, which go to the peer.
int socket_write(void* handle, const unsigned char* buf, size_t len) {
  auto* c = static_cast<Connection*>(handle);
  if (len != kReport + 1) return -1;
  std::size_t sent = 0;
  while (sent < kReport) {
    // Starting at buf + 1 skips the report id, so only the 64 report bytes go out, yet success
    // answers len, the 65 bytes given.
    const ssize_t n = ::send(c->fd, buf + 1 + sent, kReport - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    sent += static_cast<std::size_t>(n);
  }
  return static_cast<int>(len);
}

const fido_dev_io_t kSocketIo = {socket_open, socket_close, socket_read, socket_write};

class SocketSecurityKeyDevices final : public SecurityKeyDevices {
 public:
  explicit SocketSecurityKeyDevices(std::string path) : path_(std::move(path)) {}

  [[nodiscard]] std::vector<std::string> list() const override {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
    return {std::string(kPrefix) + path_};
  }

  [[nodiscard]] int open(fido_dev_t* dev, const std::string& path) const override {
    // Installing the transport first routes fido_dev_open's calls to socket_open and the other
    // callbacks.
    if (int r = fido_dev_set_io_functions(dev, &kSocketIo); r != FIDO_OK) return r;
    return fido_dev_open(dev, path.c_str());
  }

 private:
  std::string path_;
};

}  // namespace

std::shared_ptr<const SecurityKeyDevices> socket_security_key_devices(std::string socket_path) {
  return std::make_shared<const SocketSecurityKeyDevices>(std::move(socket_path));
}

std::shared_ptr<const SecurityKeyDevices> program_security_key_devices(bool automation) {
  if (automation) {
    const char* path = std::getenv(kTestSecurityKeySocketEnv);
    // An empty value counts as unset, so the program falls back to USB.
    if (path != nullptr && *path != '\0') return socket_security_key_devices(path);
  }
  return usb_security_key_devices();
}

}  // namespace tarnwell::app
