/*
 * Reads and writes the Settings record: one required member read through the codec's record
 * reader, and written as a one-key object with nlohmann's compact dump.
 */
#include "app/lib/records/settings.h"

#include <nlohmann/json.hpp>

namespace tarnwell::app {

Status<json::ReadError> read_value(const json::Reader& reader, const json::Value& value, Settings& out) {
  return json::RecordReader(reader, value, "Settings", json::Form::ObjectOrArray)
      .required("autoLockMinutes", out.autoLockMinutes)
      .finish();
}

std::string write_settings(const Settings& settings) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["autoLockMinutes"] = settings.autoLockMinutes;
  return out.dump();
}

}  // namespace tarnwell::app
