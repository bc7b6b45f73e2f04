// The password generator's options as generate_password reads them from the page:
// length, lowercase, uppercase, digits, symbols, all required whenever options are
// given (an object, unknown keys skipped, or an array of exactly five values). No
// defaults of their own: without options the command uses `default_generator_options`.
#pragma once

#include <cstdint>

#include "core/codec/json_reader.h"

namespace tarnwell::app {

struct GeneratorOptions {
  std::uint64_t length = 0;
  bool lowercase = false;
  bool uppercase = false;
  bool digits = false;
  bool symbols = false;
  bool operator==(const GeneratorOptions&) const = default;
};

// Length 20 with all four classes.
[[nodiscard]] inline GeneratorOptions default_generator_options() { return {20, true, true, true, true}; }

[[nodiscard]] Status<json::ReadError> read_value(const json::Reader& reader, const json::Value& value,
                                                 GeneratorOptions& out);

}  // namespace tarnwell::app
