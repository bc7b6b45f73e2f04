#include "core/crypto/random.h"

#include <sodium.h>

#include <cstdlib>

namespace tarnwell {

void ensure_sodium() {
  // A function-local static runs sodium_init() exactly once, even under concurrent
  // first calls; sodium_init() is itself safe to repeat.
  static const bool ready = [] { return sodium_init() >= 0; }();
  if (!ready) std::abort();  // no usable random source: nothing in the vault may run
}

std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::vector<std::uint8_t> out(n, 0);
  random_fill(out);
  return out;
}

void random_fill(std::span<std::uint8_t> out) {
  ensure_sodium();
  if (!out.empty()) randombytes_buf(out.data(), out.size());
}

Key32 random_key() {
  Key32 key;
  random_fill(key.span());
  return key;
}

std::uint64_t random_u64() {
  std::uint8_t b[8];
  random_fill(b);
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
  sodium_memzero(b, sizeof b);
  return v;
}

}  // namespace tarnwell
