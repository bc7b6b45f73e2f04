// The organisation's policies and their reading from the server's JSON.
// Plain value; no state.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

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

}  // namespace tarnwell
