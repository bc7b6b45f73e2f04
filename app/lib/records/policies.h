// The organisation's policies as kept on this device (the `meta` row "policies"):
// their compact JSON form, the reader of the stored value, and the auto-lock bound
// that every writer of the auto-lock minutes applies.
//
// No state, no lock of its own; `load_policies` takes the locked record from its caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/lib/state/app_state.h"
#include "core/api/policies.h"
#include "core/base/result.h"

namespace tarnwell::app {

using tarnwell::Policies;

// The record as a JSON object with the keys in their fixed order.
[[nodiscard]] nlohmann::ordered_json policies_json(const Policies& policies);
// The compact text stored under "policies", e.g. the defaults as
// {"minMasterPasswordLength":10,"generatorMinLength":8,"maxAutoLockMinutes":0,"sharedFolderCreation":"admins"}
[[nodiscard]] std::string write_policies(const Policies& policies);

// Reads a stored value strictly: an object with all four keys (unknown keys skipped,
// a key twice refused) or an array of exactly four values; unsigned integers without
// fraction or exponent; nothing but white space after the value. No bounds applied.
// Error: the reader's message.
[[nodiscard]] Result<Policies, std::string> read_stored_policies(std::string_view text);

// The stored policies, or the whole default record when there is no database, no row,
// a store error or a value that does not read. Never fails. The caller holds the lock.
[[nodiscard]] Policies load_policies(AppStateInner& inner);
// The same, straight from a connection.
[[nodiscard]] Policies load_policies(Database& db);

// Applies the organisation's auto-lock maximum m to `minutes`: with m > 0, 0 and values
// above m become m; with no maximum (m = 0) the value is capped at 1440 (one day).
[[nodiscard]] std::uint64_t bound_auto_lock_minutes(std::uint64_t minutes, const Policies& policies);

}  // namespace tarnwell::app
