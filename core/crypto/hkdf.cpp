/*
 * Runs HKDF-SHA256 through OpenSSL's fetched "HKDF" EVP_KDF. hkdf_sha256 checks the output size,
 * puts fixed buffers in place of empty inputs, builds an OSSL_PARAM list and derives in one call.
 * hkdf_zero_salt wraps it for a single 32-byte key with an all-zero salt.
 */
#include "core/crypto/hkdf.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <array>
#include <memory>

namespace tarnwell {
namespace {

struct KdfDeleter {
  void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
  void operator()(EVP_KDF_CTX* c) const { EVP_KDF_CTX_free(c); }  // also clears its key material
};

// HKDF's expand step yields at most 255 blocks of the 32-byte SHA-256 output, which is 8160 bytes.
constexpr std::size_t kMaxOutput = 255 * 32;

// OpenSSL's parameter API takes non-const pointers although it only reads them.
void* mutable_ptr(std::span<const std::uint8_t> s) {
  return const_cast<std::uint8_t*>(s.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast): read-only use
}

}  // namespace

Status<CryptoError> hkdf_sha256(std::span<std::uint8_t> out, std::span<const std::uint8_t> salt,
                                std::span<const std::uint8_t> ikm, std::span<const std::uint8_t> info) {
  if (out.empty() || out.size() > kMaxOutput) return fail(CryptoError::key_derivation());
  // An absent salt means HashLen zero bytes; spell it out so every build agrees.
  static constexpr std::array<std::uint8_t, 32> kZeroSalt{};
  if (salt.empty()) salt = kZeroSalt;

  std::unique_ptr<EVP_KDF, KdfDeleter> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr));
  if (!kdf) return fail(CryptoError::key_derivation());
  // ctx is declared after kdf, so it is freed first when both leave scope.
  std::unique_ptr<EVP_KDF_CTX, KdfDeleter> ctx(EVP_KDF_CTX_new(kdf.get()));
  if (!ctx) return fail(CryptoError::key_derivation());

  // An empty key buffer must still be a valid pointer for OpenSSL.
  static constexpr std::uint8_t kEmpty[1] = {0};
  if (ikm.empty()) ikm = std::span<const std::uint8_t>(kEmpty, 0);
  if (info.empty()) info = std::span<const std::uint8_t>(kEmpty, 0);

  // A non-const char array because the OpenSSL constructor takes char*; the size 0 passed below
  // makes OpenSSL take the length from the terminating null.
  char digest[] = "SHA256";
  int mode = EVP_KDF_HKDF_MODE_EXTRACT_AND_EXPAND;
  const OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &mode),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, mutable_ptr(ikm), ikm.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, mutable_ptr(salt), salt.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, mutable_ptr(info), info.size()),
      OSSL_PARAM_construct_end(),
  };
  if (EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
    // Wiping keeps a failed derive from leaving partial output in the caller's buffer.
    OPENSSL_cleanse(out.data(), out.size());
    return fail(CryptoError::key_derivation());
  }
  return {};
}

Result<Key32, CryptoError> hkdf_zero_salt(std::span<const std::uint8_t> ikm, std::span<const std::uint8_t> info) {
  static constexpr std::array<std::uint8_t, 32> kZeroSalt{};
  Key32 out;
  // Passes the zeros explicitly, although an empty salt would be replaced by the same 32 zero
  // bytes inside hkdf_sha256.
  if (auto st = hkdf_sha256(out.span(), kZeroSalt, ikm, info); !st) return fail(std::move(st.error()));
  return out;
}

}  // namespace tarnwell
