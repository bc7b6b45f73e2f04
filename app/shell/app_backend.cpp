#include "app/shell/app_backend.h"

#include "app/lib/dispatch/registration.h"
#include "app/lib/state/app_state.h"

namespace tarnwell::app {

AppBackend make_app_backend(bool automation) {
  AppBackend backend;
  // The dispatcher owns the shared state and runs the setup step (database, auto-lock
  // watcher) on its command thread before it serves any command, so the window need
  // not wait for it.
  backend.sink = make_app_dispatcher(AppState::create(), automation);
  return backend;
}

}  // namespace tarnwell::app
