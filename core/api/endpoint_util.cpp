/*
 * Builds pieces of endpoint request bodies: base64 text of byte spans, the key-derivation JSON
 * object, and a recursive overwrite of every string in a JSON body.
 */
#include "core/api/endpoint_util.h"

#include "core/base/secret.h"
#include "core/codec/base64.h"

namespace tarnwell {

std::string b64(Bytes bytes) { return base64_encode(bytes); }

nlohmann::json kdf_object(const KdfObject& kdf) {
  // The salt goes out as base64 text through b64.
  return nlohmann::json{{"algorithm", "argon2id"},
                        {"iterations", kdf.iterations},
                        {"memoryKiB", kdf.memory_kib},
                        {"parallelism", kdf.parallelism},
                        {"salt", b64(kdf.salt)}};
}

void wipe_json(nlohmann::json& value) {
  if (value.is_string()) {
    wipe_string(value.get_ref<std::string&>());
  } else if (value.is_structured()) {
    // Iterating a structured value visits array elements and object values alike; numbers,
    // booleans and null are left untouched.
    for (auto& child : value) wipe_json(child);
  }
}

}  // namespace tarnwell
