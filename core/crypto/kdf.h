// The master key: Argon2id (version 0x13) of a password through libargon2's argon2_ctx,
// with the lanes computed on threads of their own (threads = lanes; the output depends
// only on the lanes, not on the threads).
//
// Thread-safety: reentrant; each call takes `memory_kib` KiB for its own duration and
// starts up to `parallelism` short-lived threads.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnwell {

// Argon2id cost parameters (the numbers of the stored "kdf" record).
struct KdfParams {
  std::uint32_t memory_kib = 0;
  std::uint32_t iterations = 0;
  std::uint32_t parallelism = 0;
  bool operator==(const KdfParams&) const = default;
};

// The one parameter set this client uses whenever it makes new key material itself
// (registration, single-sign-on vault set-up, password change, recovery).
inline constexpr KdfParams kNewKdfParams{65536, 3, 4};
// Length of a new Argon2id salt, drawn with random_bytes.
inline constexpr std::size_t kNewSaltBytes = 16;

// The limits derive_master_key itself enforces (those of Argon2): parallelism
// 1..16777215, iterations >= 1, memory_kib >= 8 and >= 8 * parallelism; salt 8 bytes
// or more; password and salt below 2^32 bytes.
[[nodiscard]] bool kdf_params_within_argon2_limits(const KdfParams& params);

// The stricter range for parameters that arrive from a server (login, prelogin,
// recovery claim), checked BEFORE any derivation so that a hostile server cannot make
// the client allocate gigabytes or spin for minutes: memory_kib 16384..1048576,
// iterations 2..100, parallelism 1..16. Outside it: CryptoError::key_derivation().
[[nodiscard]] Status<CryptoError> check_server_kdf_params(const KdfParams& params);

// Argon2id v0x13 of `password` and `salt` into a 32-byte master key, with no secret
// and no associated data. Fails with CryptoError::key_derivation() for parameters
// outside the Argon2 limits above, a salt under 8 bytes, or any Argon2 failure
// (e.g. memory that cannot be allocated).
[[nodiscard]] Result<Key32, CryptoError> derive_master_key(std::span<const std::uint8_t> password,
                                                           std::span<const std::uint8_t> salt,
                                                           const KdfParams& params);

// The full Argon2id primitive behind derive_master_key: output of `out.size()` bytes
// (4 or more), optional `secret` and `associated` data. Same failures. Exposed for
// known-answer tests and benchmarks; vault code calls derive_master_key.
[[nodiscard]] Status<CryptoError> argon2id_derive(std::span<std::uint8_t> out,
                                                  std::span<const std::uint8_t> password,
                                                  std::span<const std::uint8_t> salt,
                                                  std::span<const std::uint8_t> secret,
                                                  std::span<const std::uint8_t> associated,
                                                  const KdfParams& params,
                                                  std::uint32_t threads);

}  // namespace tarnwell
