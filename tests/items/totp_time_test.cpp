/*
 * Checks one-time code generation against fixed time vectors, the spellings of a secret that
 * decode alike, and the sentences for refused secrets. Also checks conversion of timestamp text to
 * milliseconds text. Every case is a table row looped over, giving an input and its expected
 * output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/vault/item_time.h"
#include "core/vault/totp.h"

namespace tarnwell {
namespace {

constexpr const char* kRfcSecret = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";  // "12345678901234567890"

TEST(Totp, RfcSha1Vectors) {
  struct Case {
    std::uint64_t secs;
    const char* code;
    std::uint64_t left;
  };
  // seconds_left is 30 minus the position within the 30-second step. 59 % 30 = 29 leaves 1,
  // 1111111111 % 30 = 1 leaves 29, and 1234567890 % 30 = 0 leaves a full 30.
  const Case cases[] = {
      {59, "287082", 1},          {1111111109, "081804", 1}, {1111111111, "050471", 29},
      {1234567890, "005924", 30}, {2000000000, "279037", 10}, {20000000000, "353130", 10},
      {60, "359152", 30},
  };
  for (const auto& c : cases) {
    auto r = totp_from_secret(kRfcSecret, c.secs);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->code, c.code) << c.secs;
    EXPECT_EQ(r->seconds_left, c.left) << c.secs;
  }
}

TEST(Totp, SecretSpellings) {
  // Case does not matter, spaces and hyphens are skipped, and '=' is ignored wherever it stands,
  // not only at the end.
  const char* same[] = {"gezdgnbvgy3tqojqgezdgnbvgy3tqojq", "GEZD GNBV-GY3T QOJQ-gezd gnbv gy3t qojq",
                        "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ====", "=G=EZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"};
  for (const char* s : same) {
    auto r = totp_from_secret(s, 59);
    ASSERT_TRUE(r.ok()) << s;
    EXPECT_EQ(r->code, "287082") << s;
  }
}

TEST(Totp, SecretErrors) {
  struct Case {
    std::string secret;
    const char* message;
  };
  // The digits 0, 1, 8 and 9 are outside the base32 alphabet, and tab or newline is refused though
  // a space is skipped. One letter gives only 5 bits, which is no whole byte, so "A" counts as
  // empty, as do blanks or separators alone.
  const Case cases[] = {
      {"GEZD0", "invalid input: invalid base32 secret"},  {"GEZD1", "invalid input: invalid base32 secret"},
      {"GEZD8", "invalid input: invalid base32 secret"},  {"GEZD9", "invalid input: invalid base32 secret"},
      {"GEZD\tA", "invalid input: invalid base32 secret"}, {"GEZD\nA", "invalid input: invalid base32 secret"},
      {"GEZ\xC3\x89", "invalid input: invalid base32 secret"},
      {"A", "invalid input: empty totp secret"},          {"   ", "invalid input: empty totp secret"},
      {"", "invalid input: empty totp secret"},            {"-=-", "invalid input: empty totp secret"},
  };
  for (const auto& c : cases) {
    auto r = totp_from_secret(c.secret, 59);
    ASSERT_FALSE(r.ok()) << c.secret;
    EXPECT_EQ(r.error().message(), c.message) << c.secret;
  }
  // Two characters give 10 bits: one byte, left-over bits dropped.
  auto two = decode_base32_secret("MY");
  ASSERT_TRUE(two.ok());
  EXPECT_EQ(two->view(), "f");
  auto hello = decode_base32_secret("NBSWY3DP");
  ASSERT_TRUE(hello.ok());
  EXPECT_EQ(hello->view(), "hello");
}

TEST(ItemTime, TimestampToMillis) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"1970-01-01T00:00:01.5Z", "1500"},
      {"1970-01-01T02:00:01.5+02:00", "1500"},
      {"1969-12-31T23:59:59.999Z", "-1"},
      {"1969-12-31T23:59:59.9995Z", "0"},
      {"1969-12-31T23:59:59Z", "-1000"},
      {"1970-01-01T00:00:00Z", "0"},
      {"2024-05-23T13:25:27.123Z", "1716470727123"},
      {"2024-05-23 13:25:27.123z", "1716470727123"},
      {"  2024-05-23T13:25:27.123Z\n", "1716470727123"},
      {"2024-02-29T00:00:00-01:30", "1709170200000"},
      {"2024-05-23T13:25:27.1234567891Z", "1716470727123"},
      {"9999-12-31T23:59:59.999Z", "253402300799999"},
      {"2023-02-29T00:00:00Z", ""},
      {"2024-05-23T13:25:27", ""},
      {"2024-05-23T24:00:00Z", ""},
      {"2024-05-23T13:60:00Z", ""},
      {"2024-05-23T13:25:27.Z", ""},
      {"2024-05-23T13:25:27+24:00", ""},
      {"2024-05-23T13:25:27Zx", ""},
      {"2024-13-01T00:00:00Z", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(timestamp_to_millis_text(c.text), c.want) << c.text;
}

TEST(ItemTime, MillisText) {
  using std::chrono::milliseconds;
  using std::chrono::system_clock;
  EXPECT_EQ(millis_text(system_clock::time_point(milliseconds(1700000000123))), "1700000000123");
  EXPECT_EQ(millis_text(system_clock::time_point(milliseconds(0))), "0");
  // A time before the epoch gives an empty text rather than a negative number.
  EXPECT_EQ(millis_text(system_clock::time_point(milliseconds(-5))), "");
}

}  // namespace
}  // namespace tarnwell
