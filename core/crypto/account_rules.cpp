#include "core/crypto/account_rules.h"

namespace tarnwell {

std::uint64_t count_code_points(std::string_view text) {
  std::uint64_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

Status<std::string> check_master_password(std::string_view password, std::uint64_t min_length) {
  if (count_code_points(password) < min_length) {
    return fail("master password must be at least " + std::to_string(min_length) + " characters");
  }
  return {};
}

SecretBytes normalize_recovery_code(std::string_view code) {
  SecretBytes out(code.size());
  std::size_t n = 0;
  // Bytes of multi-byte UTF-8 sequences are all >= 0x80, so they never match below:
  // non-ASCII letters and digits are dropped whole.
  for (const char c : code) {
    if (c >= 'a' && c <= 'z') {
      out.data()[n++] = static_cast<std::uint8_t>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out.data()[n++] = static_cast<std::uint8_t>(c);
    }
  }
  out.resize(n);
  return out;
}

}  // namespace tarnwell
