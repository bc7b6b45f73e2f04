/*
 * Fills one command table from every command area and builds the dispatcher that serves it. Its
 * setup step runs the setup hook with the XDG data directory resolver.
 */
#include "app/lib/dispatch/registration.h"

#include "app/lib/commands/account/account_commands.h"
#include "app/lib/commands/account/security_key_commands.h"
#include "app/lib/commands/files/file_commands.h"
#include "app/lib/commands/sharing/sharing_commands.h"
#include "app/lib/commands/sso/sso_commands.h"
#include "app/lib/db/data_dir.h"
#include "app/lib/db/setup.h"
#include "app/lib/commands/vault/vault_commands.h"
#include "app/lib/dispatch/core_commands.h"
#include "app/lib/security_key/socket_devices.h"

namespace tarnwell::app {

// Each area installs through must, so two areas claiming the same name abort at startup. A name
// that no area installs answers that it is not available in this build.
void register_all_commands(CommandTable& table, std::shared_ptr<const SecurityKeyDevices> security_keys) {
  register_core_commands(table);
  register_vault_commands(table);
  register_account_commands(table);
  register_security_key_commands(table, std::move(security_keys));
  register_sharing_commands(table);
  register_file_commands(table);
  register_sso_commands(table);
  // One line per further command area.
}

std::unique_ptr<Dispatcher> make_app_dispatcher(AppState state, bool automation) {
  CommandTable table;
  // The automation flag is used only to choose the security-key devices.
  register_all_commands(table, program_security_key_devices(automation));
  DispatcherOptions options;
  // Runs once on the command thread, before any command or waiting asynchronous call; an error
  // sentence from it ends the program.
  options.setup = [](const AppState& s) {
    const XdgDataDirResolver dirs;
    return setup_hook(s, dirs);
  };
  return std::make_unique<Dispatcher>(std::move(state), std::move(table), std::move(options));
}

}  // namespace tarnwell::app
