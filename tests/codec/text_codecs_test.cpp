/*
 * Checks the UUID generator, path-segment percent-encoding and the JSON writers against fixed
 * tables. The UUID test first shows that its shape checker rejects a wrong version, a wrong
 * variant and upper case. It then requires 200 generated ids to pass that checker and be distinct.
 * to_request_body is expected to sort keys by byte order at every depth, while to_compact_json
 * keeps ordered_json insertion order; both replace ill-formed UTF-8 instead of throwing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/codec/json_writer.h"
#include "core/codec/percent.h"
#include "core/codec/uuid.h"

namespace tarnwell {
namespace {

// 8-4-4-4-12 lower-case hex digits, version nibble 4, variant 10xx.
bool uuid_v4_shape(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  // Index 14 is the version digit; index 19 must be 8, 9, a or b, the hex digits whose top two
  // bits are 10.
  return id[14] == '4' && (id[19] == '8' || id[19] == '9' || id[19] == 'a' || id[19] == 'b');
}

TEST(UuidTest, VersionFourLowerCaseAndDistinct) {
  for (const char* bad : {"3f2b8c1e-9d4a-3f6b-a0c2-7e5d1b9a8c34", "3f2b8c1e-9d4a-4f6b-c0c2-7e5d1b9a8c34",
                          "3F2B8C1E-9D4A-4F6B-A0C2-7E5D1B9A8C34"}) {
    EXPECT_FALSE(uuid_v4_shape(bad)) << bad;  // the checker itself tells faults apart
  }
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = new_uuid_v4();
    EXPECT_TRUE(uuid_v4_shape(id)) << id;
    seen.insert(id);
  }
  // A set drops duplicates, so a size of 200 means no id repeated.
  EXPECT_EQ(seen.size(), 200U);
}

TEST(PercentTest, EncodesEverythingButUnreservedBytes) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Only ASCII letters, digits and - . _ ~ pass through; every other byte, including '/', '%', NUL
  // and each byte of a multi-byte character, becomes % and two upper-case hex digits. The NUL case
  // builds its string with an explicit length of 3 so that the zero byte is kept.
  const std::vector<Case> cases = {
      {"3f2b8c1e-9d4a-4f6b-a0c2-7e5d1b9a8c34", "3f2b8c1e-9d4a-4f6b-a0c2-7e5d1b9a8c34"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a/b", "a%2Fb"},
      {"../x", "..%2Fx"},
      {"a b?c#d&e=f", "a%20b%3Fc%23d%26e%3Df"},
      {"%", "%25"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode_segment(c.in), c.out) << c.in;
}

TEST(JsonWriterTest, RequestBodiesSortKeysByBytesAtEveryLevel) {
  struct Case {
    nlohmann::json body;
    std::string text;
  };
  nlohmann::json login;
  login["email"] = "a@b.c";
  login["authKey"] = "QUJD";
  nlohmann::json kdf;
  kdf["salt"] = "c2FsdA==";
  kdf["parallelism"] = 4;
  kdf["memoryKiB"] = 65536;
  kdf["iterations"] = 3;
  kdf["algorithm"] = "argon2id";
  nlohmann::json reg;
  reg["kdf"] = kdf;
  reg["email"] = "x";
  nlohmann::json prefixes;
  prefixes["b"] = 3;
  prefixes["ab"] = 1;
  prefixes["a"] = 2;
  prefixes["B"] = 0;
  prefixes["\xC3\xA9"] = 4;
  prefixes["z"] = 5;
  nlohmann::json nested_list;
  nested_list["items"] = nlohmann::json::array({nlohmann::json{{"y", 1}, {"x", 2}}});
  // Keys compare as raw bytes: "B" sorts before "a", a prefix such as "a" before "ab", and the key
  // starting with byte 0xC3 after "z", at every depth including objects inside arrays. Strings
  // escape quote, backslash, newline and byte 0x01 but leave '/' and well-formed non-ASCII bytes
  // as they are.
  const std::vector<Case> cases = {
      {login, R"({"authKey":"QUJD","email":"a@b.c"})"},
      {reg,
       R"({"email":"x","kdf":{"algorithm":"argon2id","iterations":3,"memoryKiB":65536,"parallelism":4,"salt":"c2FsdA=="}})"},
      {prefixes, "{\"B\":0,\"a\":2,\"ab\":1,\"b\":3,\"z\":5,\"\xC3\xA9\":4}"},
      {nested_list, R"({"items":[{"x":2,"y":1}]})"},
      {nlohmann::json{{"s", "q\"b\\s/\n\x01\xC3\xA9\xF0\x9F\x98\x80"}},
       "{\"s\":\"q\\\"b\\\\s/\\n\\u0001\xC3\xA9\xF0\x9F\x98\x80\"}"},
      {nlohmann::json{{"n", -7}, {"m", std::uint64_t{18446744073709551615ULL}}},
       R"({"m":18446744073709551615,"n":-7})"},
      {nlohmann::json::object(), "{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_request_body(c.body), c.text);
}

TEST(JsonWriterTest, IllFormedUtf8IsReplacedNotThrown) {
  // The literal is split so that 'b' is not read as part of the \xFF escape.
  const nlohmann::json body{{"s", "a\xFF" "b"}};
  std::string text;
  EXPECT_NO_THROW(text = to_request_body(body));
  EXPECT_EQ(text, "{\"s\":\"a\xEF\xBF\xBD" "b\"}");
  // ordered_json keeps insertion order, so the compact writer must emit "z" before "a".
  nlohmann::ordered_json answer;
  answer["z"] = "\xC0";
  answer["a"] = 1;
  EXPECT_NO_THROW(text = to_compact_json(answer));
  EXPECT_EQ(text, "{\"z\":\"\xEF\xBF\xBD\",\"a\":1}");
}

}  // namespace
}  // namespace tarnwell
