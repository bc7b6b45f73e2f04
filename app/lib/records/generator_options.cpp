/*
 * Reads GeneratorOptions through the codec's record reader: five required members, in the order an
 * array form must give them.
 */
#include "app/lib/records/generator_options.h"

namespace tarnwell::app {

Status<json::ReadError> read_value(const json::Reader& reader, const json::Value& value, GeneratorOptions& out) {
  return json::RecordReader(reader, value, "GeneratorOptions", json::Form::ObjectOrArray)
      .required("length", out.length)
      .required("lowercase", out.lowercase)
      .required("uppercase", out.uppercase)
      .required("digits", out.digits)
      .required("symbols", out.symbols)
      .finish();
}

}  // namespace tarnwell::app
