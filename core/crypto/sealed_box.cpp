#include "core/crypto/sealed_box.h"

#include "core/crypto/random.h"

#include <sodium.h>

namespace tarnwell {

static_assert(kSealedKeyBytes == crypto_box_SEALBYTES + 32);
static_assert(std::tuple_size_v<PublicKey> == crypto_box_PUBLICKEYBYTES);
static_assert(Key32::size() == crypto_box_SECRETKEYBYTES);

KeyPair generate_keypair() {
  KeyPair pair;
  pair.secret_key = random_key();
  pair.public_key = public_key_from_secret(pair.secret_key);
  return pair;
}

PublicKey public_key_from_secret(const Key32& secret_key) {
  ensure_sodium();
  PublicKey pk{};
  // Fails only for a secret whose product is the identity, which clamping rules out.
  (void)crypto_scalarmult_base(pk.data(), secret_key.data());
  return pk;
}

Result<std::vector<std::uint8_t>, CryptoError> seal_to_public_key(std::span<const std::uint8_t> public_key,
                                                                  const Key32& key) {
  ensure_sodium();
  if (public_key.size() != crypto_box_PUBLICKEYBYTES) {
    return fail(CryptoError::invalid_input("public key must be 32 bytes"));
  }
  std::vector<std::uint8_t> out(kSealedKeyBytes, 0);
  // libsodium draws the ephemeral key, refuses a low-order recipient key (all-zero
  // shared secret) and wipes the ephemeral secret and the box key itself.
  if (crypto_box_seal(out.data(), key.data(), Key32::size(), public_key.data()) != 0) {
    return fail(CryptoError::invalid_input("public key is not valid"));
  }
  return out;
}

Result<Key32, CryptoError> unseal_key(const Key32& secret_key, std::span<const std::uint8_t> sealed) {
  ensure_sodium();
  // Only 32-byte keys are ever sealed: any other size cannot give a 32-byte key.
  if (sealed.size() != kSealedKeyBytes) return fail(CryptoError::decrypt());
  const PublicKey own_public = public_key_from_secret(secret_key);
  Key32 key;
  if (crypto_box_seal_open(key.data(), sealed.data(), sealed.size(), own_public.data(), secret_key.data()) != 0) {
    return fail(CryptoError::decrypt());  // `key` is wiped on destruction
  }
  return key;
}

}  // namespace tarnwell
