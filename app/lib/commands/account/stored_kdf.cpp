/*
 * Converts the key-derivation parameters to and from the compact JSON kept in meta "kdf". Writing
 * uses an insertion-ordered object, so the four keys always come out in the same order. Reading
 * goes through the codec's record reader, and its error message is passed on unchanged as the
 * sentence.
 */
#include "app/lib/commands/account/stored_kdf.h"

#include <nlohmann/json.hpp>

#include "core/codec/json_reader.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {

// Found by argument-dependent lookup from the codec's readers.
Status<json::ReadError> read_value(const json::Reader& r, const json::Value& v, StoredKdf& out) {
  return json::RecordReader(r, v, "StoredKdf", json::Form::Object)
      .required("salt", out.salt)
      .required("memoryKiB", out.memoryKiB)
      .required("iterations", out.iterations)
      .required("parallelism", out.parallelism)
      .finish();
}

std::string write_stored_kdf(const StoredKdf& kdf) {
  nlohmann::ordered_json record;
  record["salt"] = kdf.salt;
  record["memoryKiB"] = kdf.memoryKiB;
  record["iterations"] = kdf.iterations;
  record["parallelism"] = kdf.parallelism;
  return to_compact_json(record);
}

Result<StoredKdf, std::string> read_stored_kdf(std::string_view text) {
  auto read = json::read_json_text<StoredKdf>(text);
  if (!read) return fail(std::move(read).error().message);
  return std::move(read).value();
}

}  // namespace tarnwell::app
