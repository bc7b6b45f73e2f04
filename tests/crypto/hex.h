// Hex helpers for the known-answer tables of the crypto tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/secret.h"

namespace tarnwell::testing {

// Digits are expected in lower case, as in the test tables; because the loop reads whole pairs, a
// trailing odd digit is ignored.
inline std::vector<std::uint8_t> unhex(std::string_view hex) {
  auto nibble = [](char c) -> std::uint8_t {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    return static_cast<std::uint8_t>(c - 'a' + 10);
  };
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
  }
  return out;
}

// Writes two lower-case digits per byte, high nibble first.
inline std::string hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

// The span points into s without copying, so s must outlive it.
inline std::span<const std::uint8_t> bytes_of(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A 32-byte key from 64 hex digits.
inline Key32 key_of(std::string_view hex_digits) {
  // Exactly 32 bytes are read from the decoded buffer, so the caller must pass at least 64 hex
  // digits.
  const auto b = unhex(hex_digits);
  return Key32(std::span<const std::uint8_t, 32>(b.data(), 32));
}

}  // namespace tarnwell::testing
