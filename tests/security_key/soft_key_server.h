// Serves a software authenticator on a Unix stream socket, for the program's
// `--automation` security-key source (app/lib/security_key/socket_devices.h): each
// connection is one opened device; 64-byte reports in, 64-byte reports out. Touches are
// answered at once. Connections are served one after another on one thread.
//
// Thread-safety: start/stop from one thread; the authenticator is shared and locked.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "tests/security_key/soft_authenticator.h"

namespace tarnwell::soft_key {

class SoftKeyServer final {
 public:
  SoftKeyServer(std::string socket_path, std::shared_ptr<SoftAuthenticator> key);
  SoftKeyServer(const SoftKeyServer&) = delete;
  SoftKeyServer& operator=(const SoftKeyServer&) = delete;
  ~SoftKeyServer();

  // Binds (replacing a stale socket file) and starts serving. False on failure.
  [[nodiscard]] bool start();
  // Stops serving and removes the socket file.
  void stop();

 private:
  void serve();
  void serve_connection(int fd);

  std::string path_;
  std::shared_ptr<SoftAuthenticator> key_;
  int listen_fd_ = -1;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace tarnwell::soft_key
