// Installs the local-vault commands in the command table: the listings, save_item,
// save_folder and generate_password (answered by the dispatcher itself), and get_item,
// delete_item, delete_folder, totp_now, get_settings and set_settings.
#pragma once

#include "app/lib/dispatch/command_table.h"
#include "app/lib/items/single_items.h"

namespace tarnwell::app {

// `clock` is the wall clock totp_now reads (tests pass a fixed one).
void register_vault_commands(CommandTable& table, WallClock clock = system_wall_clock());

}  // namespace tarnwell::app
