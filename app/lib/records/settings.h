// The user's settings as get_settings answers them and set_settings reads them:
// {"autoLockMinutes": n}, minutes without commands before the vault locks, 0 = never.
//
// Reading (an argument value, already parsed): an object with "autoLockMinutes"
// (unknown keys skipped) or an array of exactly one value; an unsigned 64-bit integer.
// Messages as the codec's record readers give them, e.g. "missing field
// `autoLockMinutes`", "invalid length 2, expected fewer elements in array".
#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json_reader.h"

namespace tarnwell::app {

struct Settings {
  std::uint64_t autoLockMinutes = 0;
  bool operator==(const Settings&) const = default;
};

[[nodiscard]] Status<json::ReadError> read_value(const json::Reader& reader, const json::Value& value, Settings& out);

// {"autoLockMinutes":n}
[[nodiscard]] std::string write_settings(const Settings& settings);

}  // namespace tarnwell::app
