/*
 * Converts the Policies record to and from the compact JSON kept in the `meta` row, and bounds
 * auto-lock minutes by it. load_policies falls back to default-constructed Policies on every
 * failure, so its callers never handle a store or parse error.
 */
#include "app/lib/records/policies.h"

#include <algorithm>

#include "core/codec/json_document.h"
#include "core/codec/json_reader.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {

nlohmann::ordered_json policies_json(const Policies& policies) {
  // An ordered_json keeps the keys in insertion order, which gives the fixed order of the stored
  // text.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["minMasterPasswordLength"] = policies.minMasterPasswordLength;
  out["generatorMinLength"] = policies.generatorMinLength;
  out["maxAutoLockMinutes"] = policies.maxAutoLockMinutes;
  out["sharedFolderCreation"] = policies.sharedFolderCreation;
  return out;
}

std::string write_policies(const Policies& policies) {
  return to_compact_json(policies_json(policies));
}

Result<Policies, std::string> read_stored_policies(std::string_view text) {
  auto doc = json::parse_json(text);
  if (!doc) return fail(std::move(doc).error().message);
  const json::Reader reader(*doc, json::Mode::Text);
  Policies p;
  auto st = json::RecordReader(reader, doc->root(), "Policies", json::Form::ObjectOrArray)
                .required("minMasterPasswordLength", p.minMasterPasswordLength)
                .required("generatorMinLength", p.generatorMinLength)
                .required("maxAutoLockMinutes", p.maxAutoLockMinutes)
                .required("sharedFolderCreation", p.sharedFolderCreation)
                .finish();
  if (!st) return fail(std::move(st).error().message);
  return p;
}

Policies load_policies(Database& db) {
  auto stored = get_meta(db, "policies");
  // A store error and an absent row both give the defaults.
  if (!stored || !stored.value()) return Policies{};
  const auto& bytes = *stored.value();
  // The stored bytes are viewed as text in place, without a copy.
  auto parsed = read_stored_policies(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // A value that does not read also gives the whole default record; fields are never mixed.
  if (!parsed) return Policies{};
  return std::move(parsed).value();
}

Policies load_policies(AppStateInner& inner) {
  if (!inner.db) return Policies{};
  return load_policies(*inner.db);
}

std::uint64_t bound_auto_lock_minutes(std::uint64_t minutes, const Policies& policies) {
  constexpr std::uint64_t kOneDay = 1440;
  const std::uint64_t max = policies.maxAutoLockMinutes;
  // Example: with a maximum of 30, both 0 and 45 give 30 and 10 stays 10; with a maximum of 0,
  // 2000 gives 1440 and 0 stays 0.
  if (max > 0) return (minutes == 0 || minutes > max) ? max : minutes;
  return std::min(minutes, kOneDay);
}

}  // namespace tarnwell::app
