// The program's entry: the command line, the process's own hygiene (M33, not for
// automation), the application (dispatcher and setup step), the application context
// built on its own thread, then the window and its event loop.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/shell/app_backend.h"
#include "app/shell/app_context.h"
#include "app/shell/browser_launcher.h"
#include "app/shell/command_line.h"
#include "app/shell/process_hygiene.h"
#include "app/shell/window_shell.h"

namespace tarnwell::app {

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
