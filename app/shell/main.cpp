// The program's entry: the command line, the process's own hygiene (not for
// automation), one program per data folder (the application id on the session bus,
// then the data folder's lock), the application (dispatcher and setup step), the
// application context built on its own thread, then the window and its event loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/lib/db/data_dir.h"
#include "app/shell/app_backend.h"
#include "app/shell/app_context.h"
#include "app/shell/browser_launcher.h"
#include "app/shell/command_line.h"
#include "app/shell/instance_lock.h"
#include "app/shell/process_hygiene.h"
#include "app/shell/window_shell.h"

namespace tarnwell::app {
namespace {

// A data folder that cannot be made or locked ends the start as a failed setup step
// would: same words, same status.
constexpr const char* kSetupFailure = "Failed to setup app: error encountered during setup hook: ";
constexpr int kSetupFailureStatus = 101;

}  // namespace

int app_main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto line = parse_command_line(args);
  if (!line) {
    std::fprintf(stderr, "%s\n", line.error().c_str());
    return 2;
  }
  // Before any library reads the environment or any thread starts.
  if (!line->automation) {
    if (auto hardened = harden_process(); !hardened) {
      std::fprintf(stderr, "%s\n", hardened.error().c_str());
      return 1;
    }
  }

  // A second start never opens the database: it either hands over to the program that
  // owns the application id, or meets the data folder's lock before the dispatcher (whose
  // setup step opens the database) exists.
  const XdgDataDirResolver dirs;
  auto data_dir = dirs.app_data_dir();
  const std::filesystem::path home = user_home_dir();
  const bool unique =
      data_dir && !home.empty() && asks_session_bus(line->automation, *data_dir, default_data_dir(home));
  const auto claim = claim_application(unique);
  if (!claim) {
    std::fprintf(stderr, "error while running Tarnwell: %s\n", claim.error().c_str());
    return 1;
  }
  if (*claim == InstanceClaim::kForwarded) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (!data_dir) {
    std::fprintf(stderr, "%s%s\n", kSetupFailure, data_dir.error().c_str());
    return kSetupFailureStatus;
  }
  // Held until the process ends (it never returns from here).
  auto instance = acquire_instance_lock(*data_dir);
  if (!instance) {
    if (instance.error().kind == InstanceLockError::Kind::kHeld) {
      std::fprintf(stderr, "%s\n", kAlreadyRunning);
      return 1;
    }
    std::fprintf(stderr, "%s%s\n", kSetupFailure, instance.error().message().c_str());
    return kSetupFailureStatus;
  }

  AppBackend backend = make_app_backend(line->automation);
  SystemBrowserLauncher launcher;
  std::unique_ptr<WindowShell> shell = make_window_shell(
      ShellServices{backend.sink.get(), &launcher, std::move(backend.setup), line->automation});

  auto context = build_context_on_thread(embedded_assets());
  if (!context) {
    std::fprintf(stderr, "%s\n", context.error().c_str());
    return 1;
  }

  if (auto built = shell->build(*context); !built) {
    std::fprintf(stderr, "error while running Tarnwell: %s\n", built.error().c_str());
    return 1;
  }
  shell->run();
  // The process ends with the event loop: no shutdown step. Leaving without running
  // destructors also means a closed window never waits for a command still at work
  // (a single sign-on may wait for minutes).
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace tarnwell::app

int main(int argc, char** argv) { return tarnwell::app::app_main(argc, argv); }
