#include "app/shell/invoke_key.h"

#include <sodium.h>

#include <array>
#include <cstdlib>

#include "core/base/secret.h"

namespace tarnwell::app {

InvokeKey::InvokeKey() {
  if (sodium_init() < 0) std::abort();  // no random source: nothing can be trusted
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  hex_.assign(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex_.data(), hex_.size(), bytes.data(), bytes.size());
  hex_.pop_back();
  sodium_memzero(bytes.data(), bytes.size());
}

InvokeKey::InvokeKey(std::string hex) : hex_(std::move(hex)) {}

InvokeKey::~InvokeKey() { wipe_string(hex_); }

bool InvokeKey::matches(std::string_view candidate) const {
  // The length is not secret; the content is compared in constant time.
  if (candidate.size() != hex_.size() || hex_.empty()) return false;
  return sodium_memcmp(candidate.data(), hex_.data(), hex_.size()) == 0;
}

}  // namespace tarnwell::app
