// The keychain on the freedesktop Secret Service (GNOME Keyring, KWallet, …) through
// libsecret's binary secret calls. Entries use one schema with two string attributes,
// "service" and "account", and go to the default collection. Nothing is ever written
// anywhere else: without a reachable Secret Service every call fails with libsecret's
// own description. A lookup whose entry exists in a keyring that stays locked fails with
// "the keyring is locked".
#pragma once

#include "core/device/keychain.h"

namespace tarnwell {

class SecretServiceKeychain final : public Keychain {
 public:
  SecretServiceKeychain() = default;
  SecretServiceKeychain(const SecretServiceKeychain&) = delete;
  SecretServiceKeychain& operator=(const SecretServiceKeychain&) = delete;

  [[nodiscard]] KeychainLookup lookup(std::string_view service, std::string_view account) override;
  [[nodiscard]] Status<std::string> store(std::string_view service, std::string_view account,
                                          std::span<const std::uint8_t> data) override;
};

}  // namespace tarnwell
