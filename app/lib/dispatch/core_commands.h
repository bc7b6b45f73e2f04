// The dispatcher's own commands that need nothing but the state: "lock" and
// "vault_status".
#pragma once

#include "app/lib/dispatch/command_table.h"

namespace tarnwell::app {

void register_core_commands(CommandTable& table);

}  // namespace tarnwell::app
