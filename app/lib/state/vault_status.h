// The vault status: where this device stands (no account / locked / unlocked), its
// account and server, the auto-lock minutes, the number of changes waiting for upload,
// and the organisation's policies. The answer of "vault_status", "lock" and the
// account commands.
//
// JSON keys, in this order: "state", "email", "serverUrl", "autoLockMinutes",
// "pending", "hasKeypair", "isAdmin", "policies", "recoveryEscrowed".
//
// `build_vault_status` and `read_meta_string` take the locked record / its connection
// from their caller; `write_vault_status` needs no lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/lib/dispatch/invocation.h"
#include "app/lib/records/policies.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

struct VaultStatus {
  std::string state;                       // "no_account", "locked" or "unlocked"
  std::optional<std::string> email;
  std::optional<std::string> server_url;   // "server_url", else "last_server"
  std::uint64_t auto_lock_minutes = 0;
  std::uint64_t pending = 0;               // dirty rows; counted only while unlocked
  bool has_keypair = false;
  bool is_admin = false;                   // "is_admin" is exactly "1"
  Policies policies;
  bool recovery_escrowed = false;          // "recovery_escrowed_to" present and not empty
  bool operator==(const VaultStatus&) const = default;
};

// Never fails: a value that cannot be read counts as absent.
[[nodiscard]] VaultStatus build_vault_status(AppStateInner& inner);

// A meta value as text (invalid UTF-8 replaced by U+FFFD); nullopt when there is no
// row; the error is the store's sentence ("database error: …").
[[nodiscard]] Result<std::optional<std::string>, std::string> read_meta_string(Database& db, std::string_view key);

// Compact JSON with the keys in the order above.
[[nodiscard]] std::string write_vault_status(const VaultStatus& status);

// The call's answer: the status as its JSON value.
[[nodiscard]] Reply vault_status_reply(const VaultStatus& status);

}  // namespace tarnwell::app
