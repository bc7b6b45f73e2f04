/*
 * Exercises the XChaCha20-Poly1305 seal and open functions against a known vector and against
 * altered, resized and mismatched inputs. A sealed blob is the 24-byte nonce followed by the
 * ciphertext and a 16-byte tag, which is how vector_blob assembles the vector. Every failure must
 * carry the same decrypt error, so the result does not say whether the key, the associated data or
 * the length was wrong.
 */
#include "core/crypto/aead.h"

#include "tests/crypto/hex.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell {
namespace {

using testing::bytes_of;
using testing::key_of;
using testing::unhex;

// The XChaCha20-Poly1305 AEAD test vector of the extended-nonce ChaCha draft.
constexpr std::string_view kVecKey = "808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f";
constexpr std::string_view kVecNonce = "404142434445464748494a4b4c4d4e4f5051525354555657";
constexpr std::string_view kVecAd = "50515253c0c1c2c3c4c5c6c7";
constexpr std::string_view kVecPlain =
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
    "sunscreen would be it.";
constexpr std::string_view kVecCipherAndTag =
    "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a82f4eda7e39"
    "ae64c6708c54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff9"
    "21f9664c97637da9768812f615c68b13b52e"
    "c0875924c1c7987947deafd8780acf49";

std::vector<std::uint8_t> vector_blob() {
  auto blob = unhex(kVecNonce);
  const auto body = unhex(kVecCipherAndTag);
  blob.insert(blob.end(), body.begin(), body.end());
  return blob;
}

TEST(Aead, OpensTheDraftVector) {
  auto opened = aead_open(key_of(kVecKey), unhex(kVecAd), vector_blob());
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened->view(), kVecPlain);
}

TEST(Aead, EveryChangedRegionOfTheVectorFails) {
  const auto good = vector_blob();
  const std::size_t last = good.size() - 1;
  // nonce start/end, first and last ciphertext byte, tag start/end; one bit each
  for (const std::size_t pos : {std::size_t{0}, std::size_t{23}, std::size_t{24}, last - 16, last - 15, last}) {
    auto bad = good;
    bad[pos] ^= 0x01;
    auto r = aead_open(key_of(kVecKey), unhex(kVecAd), bad);
    ASSERT_FALSE(r.ok()) << "byte " << pos;
    EXPECT_EQ(r.error(), CryptoError::decrypt());
  }
}

TEST(Aead, ShortTruncatedAndExtendedValuesFail) {
  const Key32 key = key_of(kVecKey);
  const auto good = vector_blob();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> blob;
  };
  const std::vector<std::uint8_t> trunc(good.begin(), good.end() - 1);
  auto extended = good;
  extended.push_back(0);
  // Forty bytes is a nonce plus a tag around an empty plaintext, the smallest well-formed length,
  // so the garbage case must fail authentication rather than a size check. The shorter blobs and
  // the one-byte changes must give the same message.
  const Case cases[] = {
      {"empty", {}},
      {"24 bytes (nonce only)", std::vector<std::uint8_t>(24, 7)},
      {"25 bytes", std::vector<std::uint8_t>(25, 7)},
      {"39 bytes (no whole tag)", std::vector<std::uint8_t>(39, 7)},
      {"40 bytes of garbage", std::vector<std::uint8_t>(40, 7)},
      {"truncated by one", trunc},
      {"one byte appended", extended},
  };
  for (const auto& c : cases) {
    auto r = aead_open(key, unhex(kVecAd), c.blob);
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.error().message(), "decryption failed (wrong key or corrupted data)") << c.name;
  }
}

TEST(Aead, AssociatedDataAndKeyMustMatch) {
  const Key32 key = key_of(kVecKey);
  const std::string plain = "{\"name\":\"bank\"}";
  auto sealed = aead_seal(key, bytes_of("item-1"), bytes_of(plain));
  ASSERT_TRUE(sealed.ok());

  struct Case {
    std::string_view ad;
    bool opens;
  };
  // Associated data must match byte for byte: a change of case, a trailing space, a prefix and the
  // empty value all fail.
  const Case cases[] = {{"item-1", true}, {"ITEM-1", false}, {"item-1 ", false}, {"item-", false}, {"", false}};
  for (const auto& c : cases) {
    auto r = aead_open(key, bytes_of(c.ad), *sealed);
    EXPECT_EQ(r.ok(), c.opens) << "ad '" << c.ad << "'";
    if (r.ok()) {
      EXPECT_EQ(r->view(), plain);
    }
  }
  Key32 other = key.clone();
  // Flipping the top bit of the last key byte is enough to make opening fail.
  other.data()[31] ^= 0x80;
  EXPECT_FALSE(aead_open(other, bytes_of("item-1"), *sealed).ok());
}

TEST(Aead, RoundTripsSizesWithFreshNonces) {
  const Key32 key = key_of(kVecKey);
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{32}, std::size_t{1024}}) {
    const std::vector<std::uint8_t> plain(n, 0xA5);
    auto a = aead_seal(key, {}, plain);
    auto b = aead_seal(key, {}, plain);
    ASSERT_TRUE(a.ok() && b.ok());
    ASSERT_EQ(a->size(), n + kAeadOverheadBytes);
    // Two seals of the same plaintext under one key must differ because each draws a fresh nonce,
    // yet both must still open.
    EXPECT_NE(*a, *b) << "nonce reused at size " << n;
    for (const auto* blob : {&*a, &*b}) {
      auto opened = aead_open(key, {}, *blob);
      ASSERT_TRUE(opened.ok()) << n;
      EXPECT_TRUE(std::equal(plain.begin(), plain.end(), opened->span().begin(), opened->span().end()));
    }
  }
}

TEST(Aead, LengthLimitIsTwoToThe38MinusSixtyFour) {
  // 2^38 is 274877906944; minus 64 gives 274877906880, the first refused length, so the largest
  // accepted length is one less.
  EXPECT_TRUE(aead_length_ok(0));
  EXPECT_TRUE(aead_length_ok(274877906879ULL));
  EXPECT_FALSE(aead_length_ok(274877906880ULL));
}

}  // namespace
}  // namespace tarnwell
