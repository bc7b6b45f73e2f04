/*
 * Tables of input and expected output drive four UTF-8 routines: trimming of White_Space at both
 * ends, full lower-case mapping, lossy decoding, and the matching code-point count and validity
 * check. Trimming leaves ill-formed bytes in place, while lower-casing and lossy decoding replace
 * them with the bytes held in kFFFD. The owning and view forms of trimming are checked against the
 * same table, so the two forms are held to the same results.
 */
#include "core/codec/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwell {
namespace {

const std::string kFFFD = "\xEF\xBF\xBD";

struct Case {
  std::string in;
  std::string out;
};

TEST(UnicodeTest, TrimsWhiteSpacePropertyAtBothEnds) {
  const std::vector<Case> cases = {
      {"  a b \t\r\n", "a b"},
      {"\xC2\xA0x\xE3\x80\x80", "x"},                   // U+00A0, U+3000
      {"\xE2\x80\xA8x\xC2\x85", "x"},                   // U+2028, U+0085
      {"\xE1\x9A\x80x\xE2\x80\x83", "x"},               // U+1680, U+2003
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},               // U+200B is not White_Space
      {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},               // nor is U+FEFF
      {"\x1C" "x", "\x1C" "x"},                         // isspace-style separators are not
      {" \xFF ", "\xFF"},                               // ill-formed bytes stay
      {" a\xC2\xA0" "b ", "a\xC2\xA0" "b"},             // inner white space stays
      {" \t\xE3\x80\x80 ", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trim_white_space(c.in), c.out) << c.in;
    EXPECT_EQ(trim_white_space_view(c.in), c.out) << c.in;
  }
}

TEST(UnicodeTest, FullLowerCaseMapping) {
  const std::vector<Case> cases = {
      {"ABC xyz", "abc xyz"},
      {"\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82"},                  // ΣΑΣ -> σας
      {"\xCE\x91\xCE\xA3 \xCE\x92\xCE\xA3", "\xCE\xB1\xCF\x82 \xCE\xB2\xCF\x82"},  // final sigma per word
      {"\xCE\xA3", "\xCF\x83"},                                                  // a lone Σ is σ
      {"\xC4\xB0", "i\xCC\x87"},                                                 // İ -> i + U+0307
      {"\xE1\xBA\x9E", "\xC3\x9F"},                                              // ẞ -> ß
      {"\xC3\x89MILE@EXAMPLE.COM", "\xC3\xA9mile@example.com"},
      {"a\xFF", "a" + kFFFD},
  };
  for (const auto& c : cases) EXPECT_EQ(to_lower_full(c.in), c.out) << c.in;
}

TEST(UnicodeTest, LossyDecodingReplacesEachMaximalSubpart) {
  struct Lossy {
    std::string in;
    std::string out;
    std::size_t code_points;
    bool valid;
  };
  // A valid but truncated prefix such as F0 9F 98 or E2 82 yields one replacement. Where a lead
  // byte can never form a valid sequence with what follows, as in overlongs, encoded surrogates,
  // values above U+10FFFF, and bytes F5 or FF, each byte gets its own replacement. In C2 C2 A9,
  // the first C2 is cut off by the second, which then pairs validly with A9. Replacements count as
  // code points, so "a\x80b" counts 3.
  const std::vector<Lossy> cases = {
      {"a\xC3\xA9\xF0\x9F\x98\x80", "a\xC3\xA9\xF0\x9F\x98\x80", 3, true},
      {"", "", 0, true},
      {"a\x80" "b", "a" + kFFFD + "b", 3, false},
      {"\xC0\xAF", kFFFD + kFFFD, 2, false},                    // overlong
      {"\xE0\x80\x80", kFFFD + kFFFD + kFFFD, 3, false},        // overlong 3-byte
      {"\xED\xA0\x80", kFFFD + kFFFD + kFFFD, 3, false},        // encoded surrogate
      {"\xF0\x9F\x98", kFFFD, 1, false},                        // truncated at the end
      {"\xF0\x9F\x98" "a", kFFFD + "a", 2, false},              // truncated before ASCII
      {"\xE2\x82" "a", kFFFD + "a", 2, false},
      {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD, 4, false},  // above U+10FFFF
      {"\xF5\x80", kFFFD + kFFFD, 2, false},
      {"\xFF\xFE", kFFFD + kFFFD, 2, false},
      {"\xC2\xC2\xA9", kFFFD + "\xC2\xA9", 2, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_lossy(c.in), c.out) << c.in;
    EXPECT_EQ(code_point_count(c.in), c.code_points) << c.in;
    EXPECT_EQ(is_valid_utf8(c.in), c.valid) << c.in;
  }
  const std::vector<std::uint8_t> bytes = {0x61, 0xC0, 0x62};
  // The byte-span overload must match the string form.
  EXPECT_EQ(utf8_lossy(std::span<const std::uint8_t>(bytes)), "a" + kFFFD + "b");
}

}  // namespace
}  // namespace tarnwell
