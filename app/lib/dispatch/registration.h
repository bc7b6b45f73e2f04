// The one place where every command area puts its handlers into the table.
//
// A command area (items, accounts, sharing, tools, …) writes, in its own folder, one
// function `void register_<area>_commands(CommandTable&)` (see command_table.h for the
// two ways to install a handler) and adds one call of it to `register_all_commands`
// in registration.cpp. Names without a handler answer
// "{name} is not available in this build".
#pragma once

#include <memory>

#include "app/lib/dispatch/command_table.h"
#include "app/lib/dispatch/dispatcher.h"
#include "app/lib/security_key/key_devices.h"
#include "app/lib/state/app_state.h"

namespace tarnwell::app {

// `security_keys` is where the security-key commands look for keys.
void register_all_commands(CommandTable& table,
                           std::shared_ptr<const SecurityKeyDevices> security_keys = usb_security_key_devices());

// The program's dispatcher: the full table, and the set-up step on the XDG data
// folder (database, then the auto-lock watcher). Starts its command thread at once;
// the set-up runs there before any command. `automation` (the window runs under
// --automation) lets the end-to-end harness attach its test security key.
[[nodiscard]] std::unique_ptr<Dispatcher> make_app_dispatcher(AppState state, bool automation = false);

}  // namespace tarnwell::app
