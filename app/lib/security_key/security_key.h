// Security-key access: presence, opening the one attached key, and the two CTAP2
// requests the program makes through libfido2 (make-credential at enrolment,
// get-assertion with the hmac-secret extension at enrolment and unlock).
//
// Every request carries the fixed relying-party id and, for hmac-secret, the one fixed
// salt below (both build settings; they must never change once keys are enrolled), a
// fresh 32-byte challenge (libfido2 hashes it into the client-data hash), no PIN and
// no user verification. There is no time-out of our own: a request lasts until the
// authenticator answers (the user touches it) or libfido2 reports an error, so callers
// run these with the state lock released.
//
// Error sentences (the slot holds libfido2's own text, e.g. "FIDO_ERR_NO_CREDENTIALS"):
//   "No security key detected — insert your key and try again."
//   "could not open the security key: {}" with "FIDO device not found.",
//       "Multiple FIDO devices found." or "Failed to open device."
//   "registration failed: {}"
//   "the security key declined: {}"
//   "the security key returned no assertion"
//   "this security key does not support the hmac-secret extension needed for unlock"
//
// Ownership: an `OpenSecurityKey` owns its libfido2 handle and closes it when dropped;
// it is used by one thread. The hmac-secret output is handed over in a self-wiping key;
// libfido2 clears its own copies when the request objects are freed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/security_key/key_devices.h"
#include "core/base/result.h"
#include "core/base/secret.h"

namespace tarnwell::app {

#ifndef TARNWELL_SECURITY_KEY_RP_ID
#define TARNWELL_SECURITY_KEY_RP_ID "tarnwell.local"
#endif
#ifndef TARNWELL_HMAC_SECRET_SALT
#define TARNWELL_HMAC_SECRET_SALT "tarnwell security-key unlock v1!"
#endif

// The relying-party id of every request: a 14-character domain name.
inline constexpr std::string_view kSecurityKeyRpId = TARNWELL_SECURITY_KEY_RP_ID;
// The only hmac-secret salt, also sent to the server as `prfSalt`: 32 printable bytes.
inline constexpr std::string_view kHmacSecretSalt = TARNWELL_HMAC_SECRET_SALT;
static_assert(kSecurityKeyRpId.size() == 14, "the relying-party id is a 14-character domain name");
static_assert(kHmacSecretSalt.size() == 32, "the hmac-secret salt is exactly 32 bytes");

[[nodiscard]] std::span<const std::uint8_t, 32> hmac_secret_salt_bytes();

// "No security key detected — insert your key and try again."
[[nodiscard]] std::string no_security_key_error();

// True when at least one FIDO device is attached. Never fails.
[[nodiscard]] bool security_key_present(const SecurityKeyDevices& devices);

class OpenSecurityKey final {
 public:
  explicit OpenSecurityKey(fido_dev* dev) : dev_(dev) {}
  OpenSecurityKey(OpenSecurityKey&& other) noexcept : dev_(other.dev_) { other.dev_ = nullptr; }
  OpenSecurityKey& operator=(OpenSecurityKey&&) = delete;
  OpenSecurityKey(const OpenSecurityKey&) = delete;
  OpenSecurityKey& operator=(const OpenSecurityKey&) = delete;
  ~OpenSecurityKey() { close(); }

  // Closes the device now (idempotent).
  void close();
  [[nodiscard]] fido_dev* handle() { return dev_; }

 private:
  fido_dev* dev_ = nullptr;
};

// Opens the one attached FIDO device.
[[nodiscard]] Result<OpenSecurityKey, std::string> open_security_key(const SecurityKeyDevices& devices);

// Make-credential (ES256, rk false, user id one zero byte, names " ", hmac-secret
// requested). Answers the new credential id.
[[nodiscard]] Result<std::vector<std::uint8_t>, std::string> make_security_key_credential(OpenSecurityKey& key);

struct SecurityKeyAssertion {
  std::vector<std::uint8_t> credential_id;  // empty when the key left it out (several ids asked)
  Key32 output;                             // the hmac-secret output for the fixed salt
};

// Get-assertion with hmac-secret over `credential_ids` (allow list, in this order; up
// true, no uv). Takes the first assertion and its 32-byte output; an answer without a
// credential id to a single-id allow list carries that id.
[[nodiscard]] Result<SecurityKeyAssertion, std::string> hmac_secret_assertion(
    OpenSecurityKey& key, const std::vector<std::vector<std::uint8_t>>& credential_ids);

}  // namespace tarnwell::app
