/*
 * Builds the recovery material an organisation administrator would hand an account, and checks key
 * material clients send, using libargon2 and libsodium directly. make_recovery_package normalises
 * the code and stretches it with Argon2id over the salt. It then derives a wrap key with the
 * zero-salt HKDF helper and seals the 32-byte vault key under it with XChaCha20-Poly1305. The
 * ticket comes from the same HKDF helper applied to the normalised code alone, with no Argon2id
 * step. The remaining functions stand apart: random codes, X25519 key pairs, opening sealed boxes
 * and testing whether an AEAD blob opens; they share no state beyond libsodium's random source.
 */
#include "tests/server/recovery_package.h"

#include <argon2.h>
#include <sodium.h>

#include <array>
#include <cctype>

#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

constexpr std::size_t kKeyBytes = 32;

// Keeps only ASCII letters and digits, upper-cased, so dashes, spaces and case in a typed code do
// not change the derived keys: "ab-cd 12" becomes "ABCD12". The b < 0x80 test stops std::isalnum
// from judging non-ASCII bytes by the current locale.
std::string normalise(const std::string& code) {
  std::string out;
  for (const char ch : code) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80 && std::isalnum(b) != 0) out += static_cast<char>(std::toupper(b));
  }
  return out;
}

// HKDF-SHA256 with a salt of 32 zero bytes and one 32-byte output block.
std::string hkdf_zero_salt(const std::string& ikm, const std::string& info) {
  // Extract step: the 32 zero bytes act as the HMAC key over the input, and the result is the
  // pseudorandom key prk.
  std::array<unsigned char, kKeyBytes> zero_salt{};
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> prk{};
  crypto_auth_hmacsha256_state st;
  crypto_auth_hmacsha256_init(&st, zero_salt.data(), zero_salt.size());
  crypto_auth_hmacsha256_update(&st, reinterpret_cast<const unsigned char*>(ikm.data()), ikm.size());
  crypto_auth_hmacsha256_final(&st, prk.data());
  // Expand step with one block only, T(1) = HMAC(prk, info ‖ 0x01), which is already the full
  // 32-byte output, so no further counter values are needed.
  std::string block = info + '\x01';
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> okm{};
  crypto_auth_hmacsha256_init(&st, prk.data(), prk.size());
  crypto_auth_hmacsha256_update(&st, reinterpret_cast<const unsigned char*>(block.data()), block.size());
  crypto_auth_hmacsha256_final(&st, okm.data());
  sodium_memzero(prk.data(), prk.size());
  return std::string(reinterpret_cast<const char*>(okm.data()), okm.size());
}

}  // namespace

std::optional<PackageParts> make_recovery_package(const std::string& code, const std::string& vault_key,
                                                  Kdf kdf) {
  if (vault_key.size() != kKeyBytes) return std::nullopt;
  // A salt drawn here is written back into kdf, so the returned parts carry the salt that was
  // actually used.
  if (kdf.salt.empty()) {
    std::string salt(16, '\0');
    randombytes_buf(salt.data(), salt.size());
    kdf.salt = base64_encode(salt);
  }
  // A caller-supplied salt that is not base64 ends here with nullopt; a freshly drawn salt always
  // decodes.
  const auto salt = base64_decode(kdf.salt);
  if (!salt) return std::nullopt;
  const std::string normalised = normalise(code);

  std::string stretched(kKeyBytes, '\0');
  // Argon2id takes the caller's iterations, memory and parallelism; any value the library rejects
  // yields nullopt instead of a package.
  if (argon2id_hash_raw(kdf.iterations, kdf.memory_kib, kdf.parallelism, normalised.data(), normalised.size(),
                        salt->data(), salt->size(), stretched.data(), stretched.size()) != ARGON2_OK) {
    return std::nullopt;
  }
  std::string wrap_key = hkdf_zero_salt(stretched, "tarnwell/recovery/wrap");
  sodium_memzero(stretched.data(), stretched.size());

  static constexpr std::string_view kAd = "tarnwell/vault-key";
  // 24-byte nonce, then 32 bytes of ciphertext and a 16-byte tag: 72 bytes, the size routes.cpp
  // demands for wrappedVaultKey.
  std::string wrapped(
      crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + kKeyBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES,
      '\0');
  auto* out = reinterpret_cast<unsigned char*>(wrapped.data());
  randombytes_buf(out, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  unsigned long long written = 0;
  // The nonce is the first 24 bytes of the same buffer (passed as `out`), and the ciphertext is
  // written directly after it.
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      out + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, &written,
      reinterpret_cast<const unsigned char*>(vault_key.data()), vault_key.size(),
      reinterpret_cast<const unsigned char*>(kAd.data()), kAd.size(), nullptr, out,
      reinterpret_cast<const unsigned char*>(wrap_key.data()));
  sodium_memzero(wrap_key.data(), wrap_key.size());
  // The ticket skips Argon2id and uses its own info label, so ticket and wrap key differ even
  // though both come from the same normalised code.
  return PackageParts{base64_encode(hkdf_zero_salt(normalised, "tarnwell/recovery/ticket")), kdf,
                      base64_encode(wrapped)};
}

std::string new_recovery_code() {
  static constexpr std::string_view kChars = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  // 16 characters drawn uniformly from the 32-character alphabet, with a dash before positions 4,
  // 8 and 12, giving 19 characters in the form XXXX-XXXX-XXXX-XXXX.
  for (int i = 0; i < 16; ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kChars[randombytes_uniform(static_cast<std::uint32_t>(kChars.size()))];
  }
  return code;
}

std::pair<std::string, std::string> new_box_keypair() {
  std::string pk(crypto_box_PUBLICKEYBYTES, '\0');
  std::string sk(crypto_box_SECRETKEYBYTES, '\0');
  crypto_box_keypair(reinterpret_cast<unsigned char*>(pk.data()),
                     reinterpret_cast<unsigned char*>(sk.data()));
  return {pk, sk};
}

std::optional<std::string> open_sealed_box(const std::string& sealed, const std::string& public_key,
                                           const std::string& secret_key) {
  // The size check keeps the plaintext length from underflowing: an 80-byte sealed vault key opens
  // to 80 − 48 = 32 bytes.
  if (sealed.size() < crypto_box_SEALBYTES || public_key.size() != crypto_box_PUBLICKEYBYTES ||
      secret_key.size() != crypto_box_SECRETKEYBYTES) {
    return std::nullopt;
  }
  std::string plain(sealed.size() - crypto_box_SEALBYTES, '\0');
  if (crypto_box_seal_open(reinterpret_cast<unsigned char*>(plain.data()),
                           reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
                           reinterpret_cast<const unsigned char*>(public_key.data()),
                           reinterpret_cast<const unsigned char*>(secret_key.data())) != 0) {
    return std::nullopt;
  }
  return plain;
}

bool aead_opens(const std::string& key, const std::string& ad, const std::string& blob) {
  // Nonce 24 plus tag 16 gives 40 bytes, so a 72-byte blob holds 32 plaintext bytes; everything
  // after the nonce is passed as ciphertext and tag.
  constexpr std::size_t kOverhead = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;
  if (key.size() != crypto_aead_xchacha20poly1305_ietf_KEYBYTES || blob.size() < kOverhead) return false;
  const auto* in = reinterpret_cast<const unsigned char*>(blob.data());
  std::string plain(blob.size() - kOverhead, '\0');
  unsigned long long written = 0;
  const bool ok = crypto_aead_xchacha20poly1305_ietf_decrypt(
                      reinterpret_cast<unsigned char*>(plain.data()), &written, nullptr,
                      in + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                      blob.size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                      reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), in,
                      reinterpret_cast<const unsigned char*>(key.data())) == 0;
  // Only the verdict is returned; the recovered plaintext is wiped and discarded.
  sodium_memzero(plain.data(), plain.size());
  return ok;
}

}  // namespace tarnwell::test_server
