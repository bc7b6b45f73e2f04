// What the window shell is given of the application proper: the command sink (the
// dispatcher, which owns the shared state) and the setup step.
#pragma once

#include <memory>

#include "app/lib/dispatch/invocation.h"
#include "app/shell/window_shell.h"

namespace tarnwell::app {

struct AppBackend {
  std::unique_ptr<CommandSink> sink;
  SetupStep setup;
};

// Builds the shared state, the dispatcher and its setup step.
// `automation`: the window runs under --automation (see make_app_dispatcher).
[[nodiscard]] AppBackend make_app_backend(bool automation = false);

}  // namespace tarnwell::app
