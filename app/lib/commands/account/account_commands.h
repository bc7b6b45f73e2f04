// Installs the account commands in the command table: register, login, unlock,
// logout, sync_now, change_master_password, recover_account and the device commands
// pending_devices, approve_device and revoke_device (all asynchronous; their bodies
// run on worker threads).
#pragma once

#include "app/lib/dispatch/command_table.h"

namespace tarnwell::app {

void register_account_commands(CommandTable& table);

}  // namespace tarnwell::app
