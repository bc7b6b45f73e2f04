#include "core/crypto/aead.h"

#include "core/crypto/random.h"

#include <sodium.h>

namespace tarnwell {

static_assert(kAeadNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kAeadTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(Key32::size() == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

Result<std::vector<std::uint8_t>, CryptoError> aead_seal(const Key32& key, std::span<const std::uint8_t> ad,
                                                         std::span<const std::uint8_t> plaintext) {
  ensure_sodium();
  if (!aead_length_ok(plaintext.size())) return fail(CryptoError::encrypt());

  std::vector<std::uint8_t> out(kAeadNonceBytes + plaintext.size() + kAeadTagBytes, 0);
  random_fill(std::span(out).first(kAeadNonceBytes));
  unsigned long long written = 0;
  // libsodium reads the key in place and wipes its own cipher state (the derived subkey).
  const int rc = crypto_aead_xchacha20poly1305_ietf_encrypt(
      out.data() + kAeadNonceBytes, &written, plaintext.data(), plaintext.size(), ad.data(), ad.size(),
      nullptr, out.data(), key.data());
  if (rc != 0 || written != plaintext.size() + kAeadTagBytes) return fail(CryptoError::encrypt());
  return out;
}

Result<SecretBytes, CryptoError> aead_open(const Key32& key, std::span<const std::uint8_t> ad,
                                           std::span<const std::uint8_t> sealed) {
  ensure_sodium();
  if (sealed.size() < kAeadOverheadBytes) return fail(CryptoError::decrypt());
  const std::size_t n = sealed.size() - kAeadOverheadBytes;
  if (!aead_length_ok(n)) return fail(CryptoError::decrypt());

  SecretBytes plain(n);
  unsigned long long written = 0;
  // Verifies the tag in constant time before decrypting; on failure libsodium writes
  // nothing, and `plain` is wiped when it goes out of scope anyway.
  const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
      plain.data(), &written, nullptr, sealed.data() + kAeadNonceBytes, sealed.size() - kAeadNonceBytes,
      ad.data(), ad.size(), sealed.data(), key.data());
  if (rc != 0 || written != n) return fail(CryptoError::decrypt());
  return plain;
}

}  // namespace tarnwell
