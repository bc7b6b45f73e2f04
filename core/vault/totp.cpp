/*
 * Turns a base32 secret into key bytes and derives six-digit time-based codes from them with
 * HMAC-SHA-1 over a 30-second counter. totp_from_secret chains the two steps: decode_base32_secret
 * packs 5-bit symbols into bytes, then totp_at hashes the big-endian counter and truncates the
 * digest to six digits.
 */
#include "core/vault/totp.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdio>

namespace tarnwell {

Result<SecretBytes, CryptoError> decode_base32_secret(std::string_view secret) {
  // Upper bound of five bits per character plus one byte; skipped characters only lower the real
  // count, e.g. 16 characters allocate 11 bytes and yield 10.
  SecretBytes key(secret.size() * 5 / 8 + 1);
  std::size_t out = 0;
  std::uint32_t acc = 0;
  unsigned pending = 0;
  for (char raw : secret) {
    auto c = static_cast<unsigned char>(raw);
    if (c == ' ' || c == '-' || c == '=') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    std::uint32_t value = 0;
    if (c >= 'A' && c <= 'Z') {
      value = c - 'A';
    } else if (c >= '2' && c <= '7') {
      value = c - '2' + 26;
    } else {
      key.wipe();
      return fail(CryptoError::invalid_input("invalid base32 secret"));
    }
    // After this character pending+5 bits are unconsumed; from 8 on (pending >= 3) the top eight
    // leave as a byte by shifting pending-3, e.g. 2+5=7 bits wait, then 7+5=12 bits emit acc>>4
    // and keep 4.
    acc = ((acc << 5U) | value) & 0xFFFFU;  // at most 12 bits are ever pending
    if (pending < 3) {
      pending += 5;
    } else {
      key.data()[out++] = static_cast<std::uint8_t>(acc >> (pending - 3));
      pending -= 3;
    }
  }
  acc = 0;
  if (out == 0) return fail(CryptoError::invalid_input("empty totp secret"));
  key.resize(out);
  return key;
}

TotpCode totp_at(std::span<const std::uint8_t> key, std::uint64_t unix_seconds) {
  const std::uint64_t counter = unix_seconds / 30;
  std::array<std::uint8_t, 8> msg{};
  // Big-endian: msg[0] takes the counter's highest byte and msg[7] its lowest.
  for (int i = 7; i >= 0; --i) msg[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(counter >> (8U * (7U - static_cast<unsigned>(i))));
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int len = 0;
  // An empty key is passed as a valid pointer: OpenSSL refuses a null key.
  static const std::uint8_t kEmpty = 0;
  HMAC(EVP_sha1(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()), msg.data(), msg.size(),
       digest.data(), &len);
  // A SHA-1 digest is 20 bytes; the low four bits of its last byte pick an offset of 0..15, so
  // offset+3 stays inside the digest.
  const unsigned offset = digest[19] & 0x0FU;
  const std::uint32_t bin = ((static_cast<std::uint32_t>(digest[offset]) & 0x7FU) << 24U) |
                            (static_cast<std::uint32_t>(digest[offset + 1]) << 16U) |
                            (static_cast<std::uint32_t>(digest[offset + 2]) << 8U) |
                            static_cast<std::uint32_t>(digest[offset + 3]);
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%06u", static_cast<unsigned>(bin % 1000000U));
  OPENSSL_cleanse(digest.data(), digest.size());
  // 30 - t%30 falls in 1..30: t=59 leaves 1, t=60 leaves 30.
  return TotpCode{std::string(text.data(), 6), 30 - unix_seconds % 30};
}

Result<TotpCode, CryptoError> totp_from_secret(std::string_view secret, std::uint64_t unix_seconds) {
  auto key = decode_base32_secret(secret);
  if (!key) return fail(std::move(key).error());
  return totp_at(key->span(), unix_seconds);
}

}  // namespace tarnwell
