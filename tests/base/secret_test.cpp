/*
 * Checks that moving a Key32 or SecretBytes wipes the source (all zeros or empty) while the target
 * holds the data. It also checks that SecretBytes::resize cuts and grows while keeping the prefix,
 * and that Result and Status carry either a value or the error given to fail().
 */
#include "core/base/result.h"
#include "core/base/secret.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell {
namespace {

TEST(Secret, MovedFromBuffersAreZeroed) {
  Key32 a;
  for (std::size_t i = 0; i < a.size(); ++i) a.data()[i] = static_cast<std::uint8_t>(i + 1);
  Key32 b(std::move(a));
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a.data()[i], 0) << i;  // NOLINT(bugprone-use-after-move): checking the wipe
  EXPECT_EQ(b.data()[31], 32);

  SecretBytes s(std::string_view("hunter2"));
  SecretBytes t = std::move(s);
  EXPECT_TRUE(s.empty());  // NOLINT(bugprone-use-after-move): checking the wipe
  EXPECT_EQ(t.view(), "hunter2");
  t.resize(3);
  EXPECT_EQ(t.view(), "hun");
  // Growing past the content keeps the first bytes; only the new length and the old prefix are
  // checked, not the added bytes.
  t.resize(100);
  EXPECT_EQ(t.size(), 100u);
  EXPECT_EQ(t.view().substr(0, 3), "hun");
}

TEST(Result, HoldsValueOrError) {
  Result<std::string, std::string> good(std::string("v"));
  Result<std::string, std::string> bad = fail(std::string("e"));
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(good.value(), "v");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "e");
  // A default-constructed Status is ok.
  Status<int> s;
  EXPECT_TRUE(s.ok());
  Status<int> f = fail(7);
  EXPECT_FALSE(f.ok());
  EXPECT_EQ(f.error(), 7);
}

}  // namespace
}  // namespace tarnwell
