/*
 * Hashes a 32-byte public key with SHA-256 through EVP_Digest and formats the first 10 digest
 * bytes as grouped upper-case hex.
 */
#include "core/crypto/fingerprint.h"

#include <openssl/evp.h>

#include <array>

namespace tarnwell {
namespace {

constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::size_t kFingerprintBytes = 10;
constexpr std::size_t kGroupBytes = 2;

}  // namespace

Result<std::string, CryptoError> key_fingerprint(std::span<const std::uint8_t> public_key) {
  if (public_key.size() != kPublicKeyBytes)
    return fail(CryptoError::invalid_input("public key must be 32 bytes"));
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(public_key.data(), public_key.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length < kFingerprintBytes) {
    return fail(CryptoError::key_derivation());
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // 20 hex digits plus 4 separating spaces make 24 characters.
  out.reserve(kFingerprintBytes * 2 + kFingerprintBytes / kGroupBytes - 1);
  for (std::size_t i = 0; i < kFingerprintBytes; ++i) {
    // A space goes before bytes 2, 4, 6 and 8, which gives five groups of four digits.
    if (i > 0 && i % kGroupBytes == 0) out += ' ';
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace tarnwell
