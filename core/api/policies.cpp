/*
 * Builds a Policies record from the server's JSON. It starts from the defaults and overwrites a
 * field only when its value passes count_of or, for sharedFolderCreation, the string check. The
 * /me and failed-call helpers both end in the same record type.
 */
#include "core/api/policies.h"

#include <algorithm>
#include <optional>

namespace tarnwell {

namespace {

// A non-negative JSON integer as written (no fraction, no exponent).
std::optional<std::uint64_t> count_of(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  // A signed integer is taken only when it is non-negative, so -3 keeps the field's default. A
  // float such as 10.0 passes neither test and also keeps the default.
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v >= 0) return static_cast<std::uint64_t>(v);
  }
  return std::nullopt;
}

}  // namespace

Policies policies_from_json(const nlohmann::json& value) {
  Policies p;
  if (!value.is_object()) return p;
  if (const auto v = count_of(value, "minMasterPasswordLength")) {
    // Out-of-range values are clamped, not refused: 4 becomes 8 and 500 becomes 128.
    p.minMasterPasswordLength = std::clamp<std::uint64_t>(*v, 8, 128);
  }
  if (const auto v = count_of(value, "generatorMinLength")) p.generatorMinLength = std::clamp<std::uint64_t>(*v, 4, 128);
  if (const auto v = count_of(value, "maxAutoLockMinutes")) p.maxAutoLockMinutes = std::min<std::uint64_t>(*v, 1440);
  if (const auto it = value.find("sharedFolderCreation"); it != value.end() && it->is_string()) {
    p.sharedFolderCreation = it->get<std::string>();
  }
  return p;
}

Policies policies_from_me(const MeData& me) { return policies_from_json(me.policies); }

Policies policies_or_default(const Result<Policies, ApiError>& outcome) {
  if (!outcome) return Policies{};
  return *outcome;
}

}  // namespace tarnwell
