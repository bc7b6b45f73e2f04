#include "app/lib/dispatch/core_commands.h"

#include "app/lib/state/vault_status.h"

namespace tarnwell::app {
namespace {

// Drops the keys (zeroed first); session, database, pending sign-on and activity time
// stay as they are. Records no activity.
Reply lock_body(const AppState& state) {
  VaultStatus status;
  {
    auto guard = lock_state(state);
    guard->lock_vault();
    status = build_vault_status(*guard);
  }
  return vault_status_reply(status);
}

Reply vault_status_body(const AppState& state) {
  VaultStatus status;
  {
    auto guard = lock_state(state);
    status = build_vault_status(*guard);
  }
  return vault_status_reply(status);
}

}  // namespace

void register_core_commands(CommandTable& table) {
  must(table.install_text("lock", [](const AppState& state, TextArgs&) { return lock_body(state); }));
  must(table.install_text("vault_status", [](const AppState& state, TextArgs&) { return vault_status_body(state); }));
}

}  // namespace tarnwell::app
