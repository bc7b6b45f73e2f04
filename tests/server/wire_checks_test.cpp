// The strict readers the stand-in server applies to what clients send.
#include <gtest/gtest.h>

#include "tests/server/wire_checks.h"

namespace tarnwell::test_server {
namespace {

TEST(WireChecks, Base64IsDecodedStrictly) {
  struct Case {
    const char* text;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"", std::string()},
      {"YQ==", std::string("a")},
      {"YWI=", std::string("ab")},
      {"YWJj", std::string("abc")},
      {"YQ", std::nullopt},      // padding missing
      {"YR==", std::nullopt},    // unused bits set
      {"YWJ=", std::nullopt},    // unused bits set
      {"Y Q==", std::nullopt},   // white space
      {"YQ==YQ==", std::nullopt},  // padding in the middle
      {"YW-j", std::nullopt},    // URL-safe alphabet
      {"Y===", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(base64_decode(c.text), c.bytes) << c.text;
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(base64_decode(base64_encode(all)), all);
}

TEST(WireChecks, PercentEncodingMustBeCanonicalUpperCase) {
  struct Case {
    const char* raw;
    std::optional<std::string> decoded;
  };
  const Case cases[] = {
      {"abc-._~09", std::string("abc-._~09")},
      {"a%40b", std::string("a@b")},
      {"%C3%A9", std::string("\xC3\xA9")},
      {"a%2fb", std::nullopt},  // lower-case hex digits
      {"a@b", std::nullopt},    // a reserved byte left as it is
      {"a+b", std::nullopt},
      {"%4", std::nullopt},
      {"%", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_percent_strict(c.raw), c.decoded) << c.raw;
}

TEST(WireChecks, BodyOrderIsCheckedAtEveryLevelAndInsideArrays) {
  nlohmann::json out;
  EXPECT_EQ(parse_strict_body(R"({"a":[{"x":1,"y":2}],"b":{"c":1,"d":2}})", out), "");
  EXPECT_NE(parse_strict_body(R"({"a":[{"y":1,"x":2}]})", out), "");
  EXPECT_NE(parse_strict_body(R"({"b":{"d":1,"c":2}})", out), "");
  // Byte order, not letter order: upper-case letters sort before lower-case ones.
  EXPECT_EQ(parse_strict_body(R"({"Z":1,"a":2})", out), "");
  EXPECT_EQ(parse_strict_body(R"({"ab":1,"abc":2})", out), "");
  EXPECT_NE(parse_strict_body(R"({"abc":1,"ab":2})", out), "");
  EXPECT_NE(parse_strict_body("{\"a\":\"\\u00e9\"}", out), "");  // a needless escape
  EXPECT_NE(parse_strict_body("[1]", out), "");
}

}  // namespace
}  // namespace tarnwell::test_server
