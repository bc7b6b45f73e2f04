// The organisation's policies and their reading from the server's JSON, and the two
// rules of the commands that need the policies of the account they work on (password
// change, recovery, single-sign-on vault set-up): read them from GET "/me", or fall
// back to the defaults when the call that was to supply them failed.
// Plain values; no state.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/api/records.h"
#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

// The organisation's rules; defaults {10, 8, 0, "admins"}.
struct Policies {
  std::uint64_t minMasterPasswordLength = 10;
  std::uint64_t generatorMinLength = 8;
  std::uint64_t maxAutoLockMinutes = 0;  // 0 = no limit
  std::string sharedFolderCreation = "admins";
  bool operator==(const Policies&) const = default;
};

// Never fails. A non-object gives the defaults. For each count: a non-negative JSON
// integer (no fraction, no exponent) is clamped (min lengths into 8..128 and 4..128,
// auto-lock capped at 1440); anything else gives that field's default. A JSON string
// for "sharedFolderCreation" is kept as it stands; anything else gives "admins".
[[nodiscard]] Policies policies_from_json(const nlohmann::json& value);

// The policies of a GET "/me" reply (its "policies" value through policies_from_json);
// the rest of the record is dropped.
[[nodiscard]] Policies policies_from_me(const MeData& me);

// The policies a call supplied, or the whole default record when it failed; the error
// is dropped without being reported.
[[nodiscard]] Policies policies_or_default(const Result<Policies, ApiError>& outcome);

}  // namespace tarnwell
