/*
 * Tests the JSON document model. parse_json turns text into a Document whose Values keep their
 * number kind, the number's source text, object key order including duplicates, and each value's
 * start position. document_from_json builds the same Value tree from an already parsed
 * nlohmann::json, with no positions and at most kMaxDepth levels. The tests also pin the exact
 * error sentences, with line and column, for malformed text. They check that describe words a
 * Value and an nlohmann value identically, and that format_float follows a shortest round-trip
 * layout.
 */
#include "core/codec/json_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codec/json_number.h"

namespace tarnwell::json {
namespace {

// Kinds as pinned here: an unsigned integer that fits in u64 is Unsigned, and a negative integer
// that fits in i64 is Signed. Fractions, exponents, "-0" and integers beyond u64 are all Float.
// text keeps the source spelling unchanged, so "1E+2" is not normalized.
TEST(JsonDocumentTest, NumbersKeepTheirKindAndText) {
  auto doc = parse_json("[5,-5,5.0,5e0,-0,0,18446744073709551615,18446744073709551616,-9223372036854775808,1E+2]");
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  const auto& n = doc->root().children;
  struct Want {
    Kind kind;
    const char* text;
  };
  const std::vector<Want> want = {
      {Kind::Unsigned, "5"}, {Kind::Signed, "-5"}, {Kind::Float, "5.0"}, {Kind::Float, "5e0"},
      {Kind::Float, "-0"},   {Kind::Unsigned, "0"}, {Kind::Unsigned, "18446744073709551615"},
      {Kind::Float, "18446744073709551616"},       {Kind::Signed, "-9223372036854775808"},
      {Kind::Float, "1E+2"},
  };
  ASSERT_EQ(n.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(n[i].kind, want[i].kind) << i;
    EXPECT_EQ(n[i].text, want[i].text) << i;
  }
  EXPECT_EQ(n[0].unsigned_, 5U);
  EXPECT_EQ(n[1].signed_, -5);
  // -0.0 compares equal to 0.0, so only signbit shows that the minus sign survived into the Float
  // value.
  EXPECT_TRUE(std::signbit(n[4].floating));
  EXPECT_EQ(n[6].unsigned_, UINT64_MAX);
  EXPECT_EQ(n[8].signed_, INT64_MIN);
  EXPECT_EQ(n[9].floating, 100.0);
}

// keys keeps all three names in source order. find returns the first match, so "b" yields 1 and
// not the later 3.
TEST(JsonDocumentTest, ObjectsKeepOrderAndDuplicates) {
  auto doc = parse_json(R"({"b":1,"a":2,"b":3})");
  ASSERT_TRUE(doc.ok());
  const Value& root = doc->root();
  EXPECT_EQ(root.keys, (std::vector<std::string>{"b", "a", "b"}));
  ASSERT_NE(root.find("b"), nullptr);
  EXPECT_EQ(root.find("b")->unsigned_, 1U);
  EXPECT_EQ(root.find("c"), nullptr);
}

TEST(JsonDocumentTest, ValuesKnowWhereTheyStart) {
  auto doc = parse_json("{\n  \"a\": [1, \"x\"],\n\t\"b\": {\"c\": null}\n}");
  ASSERT_TRUE(doc.ok());
  const Value& root = doc->root();
  EXPECT_EQ(doc->start_of(root), (Position{1, 1}));
  const Value& a = root.children[0];
  EXPECT_EQ(doc->start_of(a), (Position{2, 8}));
  EXPECT_EQ(doc->start_of(a.children[0]), (Position{2, 9}));
  EXPECT_EQ(doc->start_of(a.children[1]), (Position{2, 12}));
  const Value& b = root.children[1];
  EXPECT_EQ(doc->start_of(b), (Position{3, 7}));
  EXPECT_EQ(doc->start_of(b.children[0]), (Position{3, 13}));
  // A Document built from nlohmann::json carries no positions, and start_of then returns {0, 0}.
  const Document plain = document_from_json(nlohmann::json::parse("[1]"));
  EXPECT_FALSE(plain.has_positions());
  EXPECT_EQ(plain.start_of(plain.root()), (Position{0, 0}));
}

// A byte-order mark and a "//" comment are both refused as "expected value". End of input after a
// newline reports column 0 of the new line. Each NUL row builds its std::string with an explicit
// length of 4, so the NUL and anything after it stay in the input.
TEST(JsonDocumentTest, MalformedTextIsRefusedWithAPosition) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {R"({"a" 1})", "expected `:` at line 1 column 6"},
      {R"({1:2})", "key must be a string at line 1 column 2"},
      {R"({"a":tru})", "expected ident at line 1 column 9"},
      {R"(["\x"])", "invalid escape at line 1 column 4"},
      {"[\"a\x01\"]", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 4"},
      {"[\"a\xFF\"]", "invalid unicode code point at line 1 column 4"},
      {R"(["\ud800"])", "lone leading surrogate in hex escape at line 1 column 9"},
      {R"([1e400])", "number out of range at line 1 column 6"},
      {R"([01])", "expected `,` or `]` at line 1 column 3"},
      {R"(["abc)", "EOF while parsing a string at line 1 column 5"},
      {"[1,\n", "EOF while parsing a list at line 2 column 0"},
      {"  ", "EOF while parsing a value at line 1 column 2"},
      {"[1]\n\n x", "trailing characters at line 3 column 2"},
      {"// c\n1", "expected value at line 1 column 1"},
      {std::string("{}\0x", 4), "trailing characters at line 1 column 3"},
      {std::string("{} \0", 4), "trailing characters at line 1 column 4"},
      {std::string("[1\0]", 4), "expected value at line 1 column 3"},
  };
  for (const auto& c : cases) {
    auto got = parse_json(c.text);
    ASSERT_FALSE(got.ok()) << c.text;
    EXPECT_EQ(got.error().message, c.message) << c.text;
  }
}

// The first object checks the kind chosen for each nlohmann scalar. The second part converts a
// 200000-deep array chain and counts levels from 1 at the root.
TEST(JsonDocumentTest, ConvertsNlohmannValuesWithoutRecursingPastTheLimit) {
  const auto parsed = nlohmann::json::parse(R"({"u":5,"s":-5,"f":5.0,"t":"x","b":true,"n":null,"a":[1]})");
  const Document doc = document_from_json(parsed);
  const Value& root = doc.root();
  ASSERT_EQ(root.kind, Kind::Object);
  EXPECT_EQ(root.find("u")->kind, Kind::Unsigned);
  EXPECT_EQ(root.find("s")->kind, Kind::Signed);
  EXPECT_EQ(root.find("f")->kind, Kind::Float);
  // A converted float carries text as well, here "5.0", so describe and later error messages can
  // quote it.
  EXPECT_EQ(root.find("f")->text, "5.0");
  EXPECT_EQ(root.find("t")->text, "x");
  EXPECT_TRUE(root.find("b")->boolean);
  EXPECT_TRUE(root.find("n")->is_null());
  ASSERT_EQ(root.find("a")->children.size(), 1U);

  const std::size_t depth = 200000;
  const auto deep = nlohmann::json::parse(std::string(depth, '[') + std::string(depth, ']'));
  const Document cut = document_from_json(deep);
  std::size_t levels = 1;
  const Value* v = &cut.root();
  while (!v->children.empty()) {
    v = &v->children[0];
    ++levels;
  }
  // The chain ends in an array with no children at exactly kMaxDepth levels. Everything deeper is
  // dropped.
  EXPECT_TRUE(v->is_array());
  EXPECT_EQ(levels, kMaxDepth);
}

TEST(JsonDocumentTest, ConvertsTheDeepestAcceptedNestingWhole) {
  // kMaxDepth levels are accepted by the text reader; the conversion keeps all of them,
  // the values inside the innermost level included.
  const std::string arrays = std::string(kMaxDepth, '[') + "1,true" + std::string(kMaxDepth, ']');
  // The object sits inside kMaxDepth - 1 arrays, so the object itself is level kMaxDepth, just
  // like the innermost array in the first text.
  const std::string object = std::string(kMaxDepth - 1, '[') + R"({"k":2,"t":"x"})" + std::string(kMaxDepth - 1, ']');
  for (const std::string& text : {arrays, object}) {
    // Confirms the text reader accepts this exact depth, so the conversion below is tested at the
    // shared boundary.
    ASSERT_TRUE(parse_json(text).ok());
    const Document doc = document_from_json(nlohmann::json::parse(text));
    const Value* v = &doc.root();
    // Walks the kMaxDepth - 1 single-child wrapper levels. After that, v is the innermost
    // container, whose two values must be present.
    for (std::size_t level = 1; level < kMaxDepth; ++level) {
      ASSERT_EQ(v->children.size(), 1U) << level;
      v = &v->children[0];
    }
    ASSERT_EQ(v->children.size(), 2U);
    if (v->is_array()) {
      EXPECT_EQ(v->children[0].unsigned_, 1U);
      EXPECT_TRUE(v->children[1].boolean);
    } else {
      EXPECT_EQ(v->keys, (std::vector<std::string>{"k", "t"}));
      EXPECT_EQ(v->find("t")->text, "x");
    }
  }
}

TEST(JsonDocumentTest, DescribesFoundValues) {
  struct Case {
    const char* json;
    const char* description;
  };
  const std::vector<Case> cases = {
      {"null", "null"},
      {"true", "boolean `true`"},
      {"5", "integer `5`"},
      {"-5", "integer `-5`"},
      {"5.0", "floating point `5.0`"},
      {"\"a\\\"b\\n\\u0001\"", "string \"a\\\"b\\n\\u{1}\""},
      {"[]", "sequence"},
      {"{}", "map"},
  };
  for (const auto& c : cases) {
    auto doc = parse_json(c.json);
    ASSERT_TRUE(doc.ok()) << c.json;
    EXPECT_EQ(describe(doc->root()), c.description);
    EXPECT_EQ(describe(nlohmann::json::parse(c.json)), c.description) << c.json;
  }
}

// Integral doubles keep a ".0" suffix. Exponent form starts at 1e16 and below 1e-5, with no "+"
// sign and no leading zeros in the exponent. The mantissa uses the fewest digits that read back to
// the same double, as in 1.8446744073709552e19 for 2^64.
TEST(JsonNumberTest, FloatTextMatchesTheShortestRoundTripLayout) {
  struct Case {
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {1.5, "1.5"},
      {65536.0, "65536.0"},
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {123456.789, "123456.789"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {1e20, "1e20"},
      {18446744073709551616.0, "1.8446744073709552e19"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},
      {1e-6, "1e-6"},
      {1.234e-7, "1.234e-7"},
      {-2.5e300, "-2.5e300"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_float(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace tarnwell::json
