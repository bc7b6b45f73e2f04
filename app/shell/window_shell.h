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

// How this start meets a program that is already running.
enum class InstanceClaim {
  kFirst,      // nothing answered for the application id: this start goes on, and the
               // data folder's lock decides (instance_lock.h)
  kForwarded,  // the program that owns the id was asked to bring its window forward
};

// Starts the toolkit and registers the application under its one id. With `unique` the
// id is claimed on the session bus: when another program owns it, that program is asked
// to present its window (shown again if it was hidden) and the answer is kForwarded,
// nothing else having been touched. Without `unique`, or when no session bus can be
// reached, the answer is kFirst. Fails with the shell's error (no display). Main
// thread, once, before `build`; the registered application answers later requests to
// present the window from the event loop.
[[nodiscard]] Result<InstanceClaim, std::string> claim_application(bool unique);

// Brings the window forward, as another start of the program asks: a hidden window is
// shown again, then raised and focused. False, touching nothing, while there is no
// window (before `build`, or once it was closed). Main thread.
bool present_window();

// The backend of this platform. The invoke key is generated here.
[[nodiscard]] std::unique_ptr<WindowShell> make_window_shell(ShellServices services);

// Runs `fn` on the main thread's event loop (at once when called on the main thread).
void post_to_main(std::function<void()> fn);

}  // namespace tarnwell::app
