// This installation's identity towards the vault server: a name the server shows for
// the device, and an X25519 key pair whose private half lives in the desktop keychain
// (one entry per e-mail address), so that a vault key sealed to the device can be
// opened after a single sign-on without the master password.
//
// Thread-safety: `load_or_create_device_key` serialises its own calls within the
// process (a first call looks up, then stores: two at once would store two keys).
// `device_name` reads the environment and runs `hostname`; callable from any thread.
#pragma once

#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/crypto/sealed_box.h"
#include "core/device/keychain.h"

namespace tarnwell {

// The keychain service of every entry of ours.
inline constexpr std::string_view kKeychainService = "com.kelmora.tarnwell";

struct DeviceKeyError {
  enum class Kind { Keystore, Unusable };
  Kind kind = Kind::Keystore;
  std::string text;  // Keystore: the keychain's description

  // "the system keystore is unavailable: {}" / "the stored device key is not usable"
  [[nodiscard]] std::string message() const;
};

// "device-key:" + the e-mail address with ASCII letters lower-cased.
[[nodiscard]] std::string device_key_account(std::string_view email);

// The stored key pair of this e-mail address; on first use a new pair, stored before
// it is returned. An entry that is not exactly 32 bytes is Unusable and left alone; an
// entry that cannot be read (its keyring stays locked) is a Keystore failure and is
// never replaced: a new pair is made only when the keychain holds no entry at all.
[[nodiscard]] Result<KeyPair, DeviceKeyError> load_or_create_device_key(Keychain& keychain, std::string_view email);

// "{name} (linux)": the name from COMPUTERNAME, else HOSTNAME (each used as set when it
// is valid UTF-8 and not blank), else the output of the `hostname` command (trimmed,
// ".local" endings removed), else "Unknown computer". Never fails.
[[nodiscard]] std::string device_name();

}  // namespace tarnwell
