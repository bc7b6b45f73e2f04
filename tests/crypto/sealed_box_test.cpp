/*
 * Checks the X25519 sealed-box helpers: deriving public keys from secrets, sealing a 32-byte key
 * to a public key, and opening it with the matching secret. Known key pairs let results be
 * compared with fixed values and opened by libsodium's own crypto_box_seal_open. Boxes made by
 * crypto_box_seal must open through unseal_key, so both sides use the same layout. Public keys of
 * the wrong length or that are unusable points are refused with InvalidInput and a fixed sentence.
 * Every damaged, truncated, lengthened or wrong-key box fails with the same decrypt error.
 */
#include "core/crypto/sealed_box.h"

#include "core/crypto/random.h"

#include "tests/crypto/hex.h"

#include <sodium.h>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using testing::hex;
using testing::key_of;
using testing::unhex;

// The X25519 key pairs of the elliptic-curve RFC's Diffie-Hellman example.
constexpr std::string_view kAliceSecret = "7707424a079a42c75475c4f8a03391df5bd0a774af47a81c34a6d18b90bf13eb";
constexpr std::string_view kAlicePublic = "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a";
constexpr std::string_view kBobSecret = "5dafade0eaed6963904de9d7bc9a6208e7f665b912b9747ce6c2049c571ebee6";
constexpr std::string_view kBobPublic = "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f";

// Derivation must reproduce each listed public key from its secret. Two fresh pairs must differ,
// and each must match its own derivation.
TEST(SealedBox, RfcKeyPairs) {
  EXPECT_EQ(hex(public_key_from_secret(key_of(kAliceSecret))), kAlicePublic);
  EXPECT_EQ(hex(public_key_from_secret(key_of(kBobSecret))), kBobPublic);
  // Both pairs come from the random source, so the test checks only the relation between the
  // halves of a pair, not any fixed value.
  const KeyPair a = generate_keypair(), b = generate_keypair();
  EXPECT_EQ(a.public_key, public_key_from_secret(a.secret_key));
  EXPECT_NE(a.public_key, b.public_key);
}

TEST(SealedBox, SealsToTheHolderOnlyAndInteroperates) {
  const Key32 folder_key = random_key();
  const auto bob_public = unhex(kBobPublic);
  auto first = seal_to_public_key(bob_public, folder_key);
  auto second = seal_to_public_key(bob_public, folder_key);
  ASSERT_TRUE(first.ok() && second.ok());
  ASSERT_EQ(first->size(), kSealedKeyBytes);
  EXPECT_NE(*first, *second);  // fresh ephemeral keys

  for (const auto* box : {&*first, &*second}) {
    // Each box opens with the holder's secret. A different secret gets CryptoError::decrypt(), the
    // same error as a damaged box, so a caller cannot tell a wrong key from a corrupt box.
    auto opened = unseal_key(key_of(kBobSecret), *box);
    ASSERT_TRUE(opened.ok());
    EXPECT_TRUE(*opened == folder_key);
    auto wrong = unseal_key(key_of(kAliceSecret), *box);
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.error(), CryptoError::decrypt());
  }

  // Our box opens with libsodium's own open, and libsodium's box opens here.
  Key32 via_sodium;
  // Passing our box to libsodium's sealed-box open proves our layout is the standard one: the
  // ephemeral public key followed by the authenticated ciphertext.
  EXPECT_EQ(crypto_box_seal_open(via_sodium.data(), first->data(), first->size(), bob_public.data(),
                                 key_of(kBobSecret).data()),
            0);
  EXPECT_TRUE(via_sodium == folder_key);
  std::vector<std::uint8_t> theirs(kSealedKeyBytes);
  // Sealing 32 plaintext bytes gives 32 + crypto_box_SEALBYTES bytes, the length the vector was
  // sized to.
  ASSERT_EQ(crypto_box_seal(theirs.data(), folder_key.data(), 32, bob_public.data()), 0);
  auto opened = unseal_key(key_of(kBobSecret), theirs);
  ASSERT_TRUE(opened.ok());
  EXPECT_TRUE(*opened == folder_key);
}

TEST(SealedBox, RefusesUnusablePublicKeys) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> public_key;
    std::string_view message;
  };
  const std::string_view bad_length = "invalid input: public key must be 32 bytes";
  const std::string_view bad_point = "invalid input: public key is not valid";
  // The three length cases share one message and the point cases share the other, so the order of
  // checks is seen: length is tested before the point itself.
  const Case cases[] = {
      {"empty", {}, bad_length},
      {"31 bytes", std::vector<std::uint8_t>(31, 9), bad_length},
      {"33 bytes", std::vector<std::uint8_t>(33, 9), bad_length},
      // low-order points: every shared secret with them is all zeros
      {"zero", unhex("0000000000000000000000000000000000000000000000000000000000000000"), bad_point},
      {"one", unhex("0100000000000000000000000000000000000000000000000000000000000000"), bad_point},
      {"order 8 (a)", unhex("e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800"), bad_point},
      {"order 8 (b)", unhex("5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f1157"), bad_point},
      {"p - 1", unhex("ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"), bad_point},
      {"p", unhex("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"), bad_point},
      {"p + 1", unhex("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"), bad_point},
  };
  const Key32 key = random_key();
  for (const auto& c : cases) {
    auto r = seal_to_public_key(c.public_key, key);
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.error().kind, CryptoError::Kind::InvalidInput) << c.name;
    EXPECT_EQ(r.error().message(), c.message) << c.name;
  }
}

TEST(SealedBox, DamagedOrMisSizedBoxesFail) {
  const Key32 bob = key_of(kBobSecret);
  const auto bob_public = unhex(kBobPublic);
  auto good = seal_to_public_key(bob_public, random_key());
  ASSERT_TRUE(good.ok());
  // A real box of a 16-byte plaintext authenticates but holds no key.
  std::vector<std::uint8_t> short_box(crypto_box_SEALBYTES + 16);
  const std::vector<std::uint8_t> sixteen(16, 3);
  ASSERT_EQ(crypto_box_seal(short_box.data(), sixteen.data(), sixteen.size(), bob_public.data()), 0);

  // The sizes are 0, 47 and 48 (below and at crypto_box_SEALBYTES), a box one byte short, and the
  // good box with one byte appended.
  std::vector<std::vector<std::uint8_t>> cases = {
      {}, std::vector<std::uint8_t>(47, 1), std::vector<std::uint8_t>(48, 1), short_box,
      std::vector<std::uint8_t>(good->begin(), good->end() - 1), *good,
  };
  cases.back().push_back(0);  // 81 bytes
  // Positions 0 and 31 fall in the ephemeral public key, 32 and 47 in the MAC, and 48 and 79 in
  // the encrypted key. Each flipped bit must break authentication.
  for (const std::size_t pos : {std::size_t{0}, std::size_t{31}, std::size_t{32}, std::size_t{47},
                                std::size_t{48}, std::size_t{79}}) {
    auto bad = *good;
    bad[pos] ^= 0x10;
    cases.push_back(bad);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto r = unseal_key(bob, cases[i]);
    ASSERT_FALSE(r.ok()) << "case " << i << " size " << cases[i].size();
    EXPECT_EQ(r.error(), CryptoError::decrypt()) << i;
  }
}

}  // namespace
}  // namespace tarnwell
