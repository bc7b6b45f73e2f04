// tarnwell-soft-key --socket PATH: a software security key for the end-to-end tests.
// Start it, then run `tarnwell --automation` with TARNWELL_TEST_SECURITY_KEY_SOCKET=PATH;
// the window's security-key commands then reach this key through libfido2. Runs until
// it is sent SIGINT or SIGTERM; its credentials live in memory only.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

#include "tests/security_key/soft_key_server.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--socket") != 0) {
    std::fprintf(stderr, "usage: tarnwell-soft-key --socket PATH\n");
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before the server thread starts

  auto key = std::make_shared<tarnwell::soft_key::SoftAuthenticator>("soft:server");
  tarnwell::soft_key::SoftKeyServer server(argv[2], key);
  if (!server.start()) {
    std::fprintf(stderr, "cannot listen on %s\n", argv[2]);
    return 1;
  }
  std::printf("listening on %s\n", argv[2]);
  std::fflush(stdout);
  int sig = 0;
  sigwait(&signals, &sig);
  server.stop();
  return 0;
}
