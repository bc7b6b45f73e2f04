// Shared folders and their members, the family plan and the audit trail: the commands
// that talk to the vault server about the organisation.
//
// None of them writes the local database (apart from a refreshed token pair and, for
// the two that need it, a sharing key loaded into the unlocked keys): shared-folder
// rows and roles change only when a synchronisation reads the server's list. None of
// them checks a role on the device either; the server decides, and its refusal is the
// answer.
//
// Every body holds the state lock across its server calls, under the one
// refresh-and-retry rule (app/lib/session/session_call.h).
#pragma once

#include "app/lib/dispatch/command_table.h"

namespace tarnwell::app {

void register_sharing_commands(CommandTable& table);

}  // namespace tarnwell::app
