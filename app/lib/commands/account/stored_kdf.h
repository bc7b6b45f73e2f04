// The account's key-derivation parameters as kept in `meta` "kdf": compact JSON
// {"salt":…,"memoryKiB":…,"iterations":…,"parallelism":…} in this order, the salt in
// standard padded base64.
//
// Reading: a JSON object (anything else is "invalid type: …, expected struct
// StoredKdf"), keys in any order, unknown keys ignored, all four required, none twice;
// the three numbers are non-negative integers that fit in 32 bits. Errors end with
// " at line L column C". Pure functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell::app {

struct StoredKdf {
  std::string salt;  // base64
  std::uint32_t memoryKiB = 0;
  std::uint32_t iterations = 0;
  std::uint32_t parallelism = 0;
  bool operator==(const StoredKdf&) const = default;
};

[[nodiscard]] std::string write_stored_kdf(const StoredKdf& kdf);
[[nodiscard]] Result<StoredKdf, std::string> read_stored_kdf(std::string_view text);

}  // namespace tarnwell::app
