// The one source of randomness of the vault engine: libsodium's randombytes_buf, which
// reads the operating system's generator (getrandom) and has no user-space state to
// seed. A failure of that source aborts the process inside libsodium; it is never an
// error value.
//
// Thread-safety: every function may run on any thread at once.
#pragma once

#include "core/base/secret.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarnwell {

// Initialises libsodium once per process (idempotent, thread-safe). Every routine of
// core/crypto calls it before touching libsodium; other code that calls libsodium
// directly calls it too. Aborts if libsodium cannot initialise.
void ensure_sodium();

// n fresh random bytes (new salts: 16 bytes).
[[nodiscard]] std::vector<std::uint8_t> random_bytes(std::size_t n);

// Fills `out` with fresh random bytes.
void random_fill(std::span<std::uint8_t> out);

// A fresh random 32-byte key (vault keys, folder keys).
[[nodiscard]] Key32 random_key();

// 8 fresh random bytes read as a little-endian unsigned integer.
[[nodiscard]] std::uint64_t random_u64();

}  // namespace tarnwell
