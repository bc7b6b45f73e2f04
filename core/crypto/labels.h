// The fixed ASCII labels mixed into key derivations and bound into sealed values.
// Every client of an account must use the same bytes, so callers take them from here
// and never spell them themselves. A changed byte here makes existing wrapped keys,
// item blobs and stored tokens unreadable.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarnwell::labels {

// HKDF info of the encryption key (wraps the vault key).
inline constexpr std::string_view kEncKey = "tarnwell/enc";
// HKDF info of the authentication key (the login verifier sent to the server).
inline constexpr std::string_view kAuthKey = "tarnwell/auth";
// Associated data of every wrapped vault key, whatever key wraps it.
inline constexpr std::string_view kVaultKey = "tarnwell/vault-key";
// Associated data of the sharing private key sealed under the vault key.
inline constexpr std::string_view kPrivateKey = "tarnwell/private-key";
// HKDF info of the security-key wrap key (over the hmac-secret output).
inline constexpr std::string_view kWebauthnWrap = "tarnwell/webauthn/wrap";
// HKDF info of the recovery ticket (over the normalised recovery code).
inline constexpr std::string_view kRecoveryTicket = "tarnwell/recovery/ticket";
// HKDF info of the recovery wrap key (over the Argon2id output of the recovery code).
inline constexpr std::string_view kRecoveryWrap = "tarnwell/recovery/wrap";
// Associated data of the session tokens stored in the local database.
inline constexpr std::string_view kStoredTokens = "meta/tokens";

// A label's bytes, for the associated-data and info arguments of the cipher routines.
[[nodiscard]] inline std::span<const std::uint8_t> bytes(std::string_view label) {
  return {reinterpret_cast<const std::uint8_t*>(label.data()), label.size()};
}

}  // namespace tarnwell::labels
