/*
 * Puts the account operations into the command table. Each install_text lambda reads its text
 * arguments by position, calls the matching operation and turns the result into a Reply.
 * Operations that answer a vault status go through status_answer, and those that answer nothing go
 * through null_answer. The device list and the sync report are answered as JSON text. Every
 * install result passes through must.
 */
#include "app/lib/commands/account/account_commands.h"

#include "app/lib/commands/account/devices.h"
#include "app/lib/commands/account/password_change.h"
#include "app/lib/commands/account/recovery.h"
#include "app/lib/commands/account/run_sync.h"
#include "app/lib/commands/account/sign_in.h"
#include "app/lib/commands/account/unlock.h"
#include "app/lib/state/vault_status.h"

namespace tarnwell::app {

namespace {

// An error becomes an error reply carrying its sentence, and a success becomes the reply that
// vault_status_reply builds from the status.
Reply status_answer(Result<VaultStatus, std::string> result) {
  if (!result) return Reply::error(std::move(result).error());
  return vault_status_reply(*result);
}

// For commands with nothing to return, a success replies with the JSON text null and a failure
// replies with the status's sentence.
Reply null_answer(Status<std::string> status) {
  if (!status) return Reply::error(std::move(status).error());
  return Reply::value("null");
}

}  // namespace

void register_account_commands(CommandTable& table) {
  must(table.install_text("register", [](const AppState& state, TextArgs& args) {
    return status_answer(register_account(state, args[0], args[1], args[2]));
  }));
  must(table.install_text("login", [](const AppState& state, TextArgs& args) {
    return status_answer(login(state, args[0], args[1], args[2]));
  }));
  must(table.install_text("unlock", [](const AppState& state, TextArgs& args) {
    return status_answer(unlock(state, args[0]));
  }));
  must(table.install_text("logout", [](const AppState& state, TextArgs&) { return status_answer(logout(state)); }));
  must(table.install_text("change_master_password", [](const AppState& state, TextArgs& args) {
    return status_answer(change_master_password(state, args[0], args[1]));
  }));
  must(table.install_text("recover_account", [](const AppState& state, TextArgs& args) {
    return status_answer(recover_account(state, args[0], args[1], args[2], args[3]));
  }));
  must(table.install_text("pending_devices", [](const AppState& state, TextArgs&) {
    // pending_devices never fails, so its list is written and answered directly, with no error
    // branch.
    return Reply::value(write_pending_devices(pending_devices(state)));
  }));
  must(table.install_text("approve_device", [](const AppState& state, TextArgs& args) {
    // The fingerprint is the optional second argument. When args.optional(1) holds no value,
    // approve_device skips the fingerprint comparison.
    return null_answer(approve_device(state, args[0], args.optional(1)));
  }));
  must(table.install_text("revoke_device", [](const AppState& state, TextArgs& args) {
    return null_answer(revoke_device(state, args[0]));
  }));
  must(table.install_text("sync_now", [](const AppState& state, TextArgs&) {
    // sync_now answers the engine's report written by write_sync_report, not a vault status.
    auto report = sync_now(state);
    if (!report) return Reply::error(std::move(report).error());
    return Reply::value(write_sync_report(*report));
  }));
}

}  // namespace tarnwell::app
