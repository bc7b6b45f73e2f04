/*
 * Builds a character pool from the chosen classes and fills each position through uniform_index,
 * then redraws whole candidates until one holds every chosen class or 200 attempts are spent.
 * index_from_draw is the pure rejection rule, uniform_index loops it over a supplied draw
 * function, and make_password passes random_u64 as that function.
 */
#include "core/crypto/generator.h"

#include "core/crypto/random.h"

#include <array>
#include <bit>
#include <utility>

namespace tarnwell {

namespace {

// The full 128-bit product of two 64-bit values as (high, low), from 32-bit halves.
std::pair<std::uint64_t, std::uint64_t> mul_wide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const std::uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  const std::uint64_t high = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
  const std::uint64_t low = (mid << 32) | (ll & 0xFFFFFFFFu);
  return {high, low};
}

}  // namespace

std::optional<std::uint64_t> index_from_draw(std::uint64_t v, std::uint64_t n) {
  if (n == 0) return std::nullopt;  // no index exists below 0
  // n shifted left until its top bit is set, minus one; e.g. n = 10 has 60 leading zeros, giving
  // 0xA000000000000000 - 1, so draws whose low product half is at or above 0xA000000000000000 are
  // rejected, 6 in 16 of them.
  const std::uint64_t zone = (n << std::countl_zero(n)) - 1;
  const auto [high, low] = mul_wide(v, n);
  if (low > zone) return std::nullopt;
  return high;
}

std::uint64_t uniform_index(std::uint64_t n, const std::function<std::uint64_t()>& draw) {
  if (n == 0) return 0;  // callers never ask; avoids drawing forever
  for (;;) {
    if (auto index = index_from_draw(draw(), n)) return *index;
  }
}

Result<SecretBytes, CryptoError> make_password_with(const PasswordRequest& request,
                                                    const std::function<std::uint64_t()>& draw) {
  // The pool follows this array's order, so choosing all four classes gives a 76-character pool
  // with lower case first.
  const std::array<std::pair<bool, std::string_view>, 4> classes{{
      {request.lowercase, kLowercaseChars},
      {request.uppercase, kUppercaseChars},
      {request.digits, kDigitChars},
      {request.symbols, kSymbolChars},
  }};
  std::string pool;
  for (const auto& [chosen, chars] : classes) {
    if (chosen) pool += chars;
  }
  // Checked before the length, so an empty class selection takes precedence over a bad length.
  if (pool.empty()) return fail(CryptoError::invalid_input("select at least one character class"));
  if (request.length < kPasswordMinLength || request.length > kPasswordMaxLength) {
    return fail(CryptoError::invalid_input("length must be between 4 and 128"));
  }

  // Every byte is overwritten on each attempt, so nothing carries over from a rejected candidate.
  SecretBytes candidate(static_cast<std::size_t>(request.length));
  for (int attempt = 0; attempt < kPasswordMaxCandidates; ++attempt) {
    for (auto& c : candidate.span()) c = static_cast<std::uint8_t>(pool[uniform_index(pool.size(), draw)]);
    bool every_class = true;
    for (const auto& [chosen, chars] : classes) {
      if (chosen && candidate.view().find_first_of(chars) == std::string_view::npos) {
        every_class = false;
        break;
      }
    }
    if (every_class) return candidate;
  }
  return fail(CryptoError::invalid_input("length too short for selected classes"));
}

Result<SecretBytes, CryptoError> make_password(const PasswordRequest& request) {
  return make_password_with(request, random_u64);
}

}  // namespace tarnwell
