// The desktop keychain, as the device identity needs it: look an entry up by its
// service and account, and store an entry's bytes. One Linux implementation on the
// Secret Service (secret_service_keychain.h); tests use an in-memory fake.
//
// Thread-safety: implementations may be called from any thread; callers serialise
// what must not interleave (a lookup followed by a store for the same account).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell {

// The three outcomes of a lookup: the entry's bytes, no such entry, or a failure of
// the keychain itself with its own description. An entry that exists but cannot be
// read (its keyring stays locked) is a failure, never "no such entry": callers create
// an entry only when there is none.
struct KeychainNotFound {};
struct KeychainFailure {
  std::string text;
};
using KeychainLookup = std::variant<SecretBytes, KeychainNotFound, KeychainFailure>;

class Keychain {
 public:
  virtual ~Keychain() = default;
  [[nodiscard]] virtual KeychainLookup lookup(std::string_view service, std::string_view account) = 0;
  // Stores `data` as the entry (replacing the bytes of an entry that exists).
  // Error: the keychain's description of the failure.
  [[nodiscard]] virtual Status<std::string> store(std::string_view service, std::string_view account,
                                                  std::span<const std::uint8_t> data) = 0;
};

}  // namespace tarnwell
