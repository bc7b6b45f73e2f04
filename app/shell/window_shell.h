// The window shell as the rest of the program sees it: one window with a web view
// showing the embedded page, the page's command bridge, and the native event loop.
// Each platform has its own backend (linux/ holds the GTK + WebKitGTK one).
//
// The shell lives for the whole process and is used from the main thread only, except
// `post_to_main`, which any thread may call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/lib/dispatch/invocation.h"
#include "app/shell/app_context.h"
#include "app/shell/browser_launcher.h"
#include "app/shell/invoke_key.h"
#include "core/base/result.h"

namespace tarnwell::app {

// Run once on the main thread when the event loop is ready; an error sentence ends
// the program.
using SetupStep = std::function<Status<std::string>()>;

struct ShellServices {
  CommandSink* sink = nullptr;           // receives every accepted call; outlives the shell
  BrowserLauncher* launcher = nullptr;   // opens clicked web links; outlives the shell
  SetupStep setup;                       // may be empty
  bool automation = false;               // the window may be driven by WebKitWebDriver
};

class WindowShell {
 public:
  virtual ~WindowShell() = default;
  // Creates the window "main" and starts loading the page. Fails with the shell's error.
  [[nodiscard]] virtual Status<std::string> build(const AppContext& context) = 0;
  // Runs the event loop on the calling (main) thread until the window closes.
  virtual void run() = 0;
};

// The backend of this platform. The invoke key is generated here.
[[nodiscard]] std::unique_ptr<WindowShell> make_window_shell(ShellServices services);

// Runs `fn` on the main thread's event loop (at once when called on the main thread).
void post_to_main(std::function<void()> fn);

}  // namespace tarnwell::app
