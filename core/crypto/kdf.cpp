/*
 * Checks Argon2id inputs in layers and then runs libargon2's argon2_ctx.
 * kdf_params_within_argon2_limits holds the library's own bounds. argon2id_derive adds size checks
 * before narrowing every length to 32 bits and filling an argon2_context, and derive_master_key
 * calls it for a 32-byte key with no secret or associated data. check_server_kdf_params is a
 * separate, narrower range that nothing in this file calls, so parameters from a server have to
 * pass it before they reach derive_master_key.
 */
#include "core/crypto/kdf.h"

#include <argon2.h>
#include <sodium.h>

#include <limits>

namespace tarnwell {
namespace {

constexpr std::uint32_t kMaxLanes = 0xFFFFFF;  // 2^24 - 1
constexpr std::uint32_t kMinMemoryKibPerLane = 8;
constexpr std::size_t kMinSaltBytes = 8;
// Argon2's context holds every length as uint32_t; sizes are checked against this bound so the
// casts below never truncate.
constexpr std::uint64_t kMaxInputBytes = std::numeric_limits<std::uint32_t>::max();

// Server-sent parameters outside these bounds are refused before any derivation.
constexpr std::uint32_t kServerMinMemoryKib = 16384;
constexpr std::uint32_t kServerMaxMemoryKib = 1048576;
constexpr std::uint32_t kServerMinIterations = 2;
constexpr std::uint32_t kServerMaxIterations = 100;
constexpr std::uint32_t kServerMinParallelism = 1;
constexpr std::uint32_t kServerMaxParallelism = 16;

// libargon2 takes non-const buffers although it only reads them (it would clear them
// only with flags we never set).
std::uint8_t* mutable_ptr(std::span<const std::uint8_t> s) {
  return const_cast<std::uint8_t*>(s.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast): read-only use
}

}  // namespace

bool kdf_params_within_argon2_limits(const KdfParams& p) {
  if (p.parallelism < 1 || p.parallelism > kMaxLanes) return false;
  if (p.iterations < 1) return false;
  if (p.memory_kib < kMinMemoryKibPerLane) return false;
  // E.g. kNewKdfParams' 65536 KiB over 4 lanes needs at least 32 KiB and passes, while 16 KiB over
  // 4 lanes would fail.
  return static_cast<std::uint64_t>(p.memory_kib) >= std::uint64_t{kMinMemoryKibPerLane} * p.parallelism;
}

Status<CryptoError> check_server_kdf_params(const KdfParams& p) {
  // Every bound is inclusive: parallelism 16 passes and 17 fails, and 1048576 KiB (1 GiB) is the
  // most memory accepted.
  const bool ok = p.memory_kib >= kServerMinMemoryKib && p.memory_kib <= kServerMaxMemoryKib &&
                  p.iterations >= kServerMinIterations && p.iterations <= kServerMaxIterations &&
                  p.parallelism >= kServerMinParallelism && p.parallelism <= kServerMaxParallelism;
  if (!ok) return fail(CryptoError::key_derivation());
  return {};
}

Status<CryptoError> argon2id_derive(std::span<std::uint8_t> out, std::span<const std::uint8_t> password,
                                    std::span<const std::uint8_t> salt, std::span<const std::uint8_t> secret,
                                    std::span<const std::uint8_t> associated, const KdfParams& params,
                                    std::uint32_t threads) {
  if (!kdf_params_within_argon2_limits(params)) return fail(CryptoError::key_derivation());
  if (salt.size() < kMinSaltBytes || salt.size() > kMaxInputBytes) return fail(CryptoError::key_derivation());
  if (password.size() > kMaxInputBytes || secret.size() > kMaxInputBytes || associated.size() > kMaxInputBytes ||
      out.size() < ARGON2_MIN_OUTLEN || out.size() > kMaxInputBytes) {
    return fail(CryptoError::key_derivation());
  }
  // More threads than lanes are refused here, so they are never passed to argon2_ctx.
  if (threads < 1 || threads > params.parallelism) return fail(CryptoError::key_derivation());

  argon2_context ctx{};
  ctx.out = out.data();
  ctx.outlen = static_cast<std::uint32_t>(out.size());
  ctx.pwd = mutable_ptr(password);
  ctx.pwdlen = static_cast<std::uint32_t>(password.size());
  ctx.salt = mutable_ptr(salt);
  ctx.saltlen = static_cast<std::uint32_t>(salt.size());
  // An empty secret or associated span goes in as a null pointer with length 0.
  ctx.secret = secret.empty() ? nullptr : mutable_ptr(secret);
  ctx.secretlen = static_cast<std::uint32_t>(secret.size());
  ctx.ad = associated.empty() ? nullptr : mutable_ptr(associated);
  ctx.adlen = static_cast<std::uint32_t>(associated.size());
  ctx.t_cost = params.iterations;
  ctx.m_cost = params.memory_kib;
  ctx.lanes = params.parallelism;
  ctx.threads = threads;
  ctx.allocate_cbk = nullptr;  // libargon2's own allocation, wiped before it is freed
  ctx.free_cbk = nullptr;
  ctx.flags = ARGON2_DEFAULT_FLAGS;
  ctx.version = ARGON2_VERSION_13;

  if (argon2_ctx(&ctx, Argon2_id) != ARGON2_OK) {
    // out is wiped so that a failed derivation leaves no partial key behind.
    sodium_memzero(out.data(), out.size());
    return fail(CryptoError::key_derivation());
  }
  return {};
}

Result<Key32, CryptoError> derive_master_key(std::span<const std::uint8_t> password,
                                             std::span<const std::uint8_t> salt, const KdfParams& params) {
  Key32 key;
  // threads = lanes: the lanes run side by side; the output is that of lanes one by one.
  const std::uint32_t threads = params.parallelism;
  if (auto st = argon2id_derive(key.span(), password, salt, {}, {}, params, threads); !st) {
    return fail(std::move(st.error()));
  }
  return key;
}

}  // namespace tarnwell
