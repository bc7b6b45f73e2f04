#include "app/shell/browser_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace tarnwell::app {

bool SystemBrowserLauncher::open(std::string_view url) {
  std::string program = program_;
  std::string arg(url);
  std::vector<char*> argv{program.data(), arg.data(), nullptr};

  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;

  // Reap the opener whenever it ends; it may outlive the window.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace tarnwell::app
