// Installs the account commands in the command table: register, login, unlock,
// logout and sync_now (all asynchronous; their bodies run on worker threads).
#pragma once

#include "app/lib/dispatch/command_table.h"

namespace tarnwell::app {

void register_account_commands(CommandTable& table);

}  // namespace tarnwell::app
