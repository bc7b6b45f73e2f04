// The device-key fingerprint: SHA-256 known answers in the five-group form, and the
// refusal of a key that is not 32 bytes.
#include "core/crypto/fingerprint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace tarnwell {
namespace {

TEST(KeyFingerprint, KnownAnswersInFiveGroupsOfFour) {
  std::vector<std::uint8_t> counting(32);
  std::iota(counting.begin(), counting.end(), std::uint8_t{0});
  struct Case {
    std::vector<std::uint8_t> key;
    const char* expected;  // the first 10 bytes of SHA-256 of the key
  };
  const std::vector<Case> cases = {
      {std::vector<std::uint8_t>(32, 0), "6668 7AAD F862 BD77 6C8F"},
      {counting, "630D CD29 66C4 3366 9112"},
  };
  for (const Case& c : cases) {
    auto fp = key_fingerprint(c.key);
    ASSERT_TRUE(fp.ok());
    EXPECT_EQ(*fp, c.expected);
  }
}

TEST(KeyFingerprint, RefusesKeysOfAnotherLength) {
  for (const std::size_t n : {0u, 31u, 33u, 64u}) {
    auto fp = key_fingerprint(std::vector<std::uint8_t>(n, 7));
    ASSERT_FALSE(fp.ok()) << n;
    EXPECT_EQ(fp.error().message(), "invalid input: public key must be 32 bytes") << n;
  }
}

}  // namespace
}  // namespace tarnwell
