/*
 * Tests the item payload codec: the writer's fixed key order and escaping, and the reader's object
 * and positional-array forms. It also covers the reader's error sentences, each ending in a line
 * and column, and its rule that the whole text is one value. Last comes the members reader, which
 * takes an already parsed object and reports errors without a position. Each group is a table of
 * cases run in one loop, so a new form or error is one more row.
 */
#include "core/vault/item_payload.h"

#include "core/codec/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell {
namespace {

// Every member of a default ItemPayload, in the order the writer emits them. The positional array
// form in AcceptedForms follows the same order, so index 7 is favorite and index 8 is folderId.
constexpr const char* kEmptyWritten =
    R"({"type":"","name":"","username":"","password":"","url":"","notes":"","totp":"","favorite":false,)"
    R"("folderId":"","fields":[],"passwordHistory":[],"data":{},"createdAt":"","updatedAt":""})";

// Whether `t` ends with " at line L column C" (L and C decimal).
bool ends_with_position(const std::string& t) {
  auto at = t.rfind(" at line ");
  if (at == std::string::npos) return false;
  auto col = t.find(" column ", at);
  if (col == std::string::npos) return false;
  auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  std::string_view v(t);
  return digits(v.substr(at + 9, col - at - 9)) && digits(v.substr(col + 8));
}

// A failed write is flagged through EXPECT_TRUE but still returns an empty string, so the
// comparison that follows also fails instead of the test stopping here.
std::string write(const ItemPayload& p) {
  auto w = write_item_payload(p);
  EXPECT_TRUE(w.ok());
  return w.ok() ? w.value() : std::string();
}

TEST(ItemPayloadWrite, FixedKeyOrderAndForms) {
  EXPECT_EQ(write(ItemPayload{}), kEmptyWritten);

  ItemPayload p;
  p.type = "login";
  p.name = "Mail \"home\"\n\xC3\xA9";
  p.favorite = true;
  p.fields = {{"PIN", "1234", true}, {"a", "", false}};
  p.passwordHistory = {{"old", "1700000000000"}};
  // Data keys are written in byte order whatever the insertion order: "Z" (0x5A) comes before "a"
  // and "b", and the key whose first byte is 0xC3 comes last.
  p.data = {{"b", "2"}, {"a", "1"}, {"\xC3\xA9", "3"}, {"Z", "0"}};
  p.createdAt = "1";
  p.updatedAt = "2";
  EXPECT_EQ(write(p),
            R"({"type":"login","name":"Mail \"home\"\n)"
            "\xC3\xA9"
            R"(","username":"","password":"","url":"","notes":"","totp":"","favorite":true,"folderId":"",)"
            R"("fields":[{"label":"PIN","value":"1234","hidden":true},{"label":"a","value":"","hidden":false}],)"
            R"("passwordHistory":[{"password":"old","changedAt":"1700000000000"}],)"
            R"("data":{"Z":"0","a":"1","b":"2",")"
            "\xC3\xA9"
            R"(":"3"},"createdAt":"1","updatedAt":"2"})");

  // Round trip through the reader.
  auto back = read_item_payload(write(p));
  ASSERT_TRUE(back.ok()) << back.error().text;
  EXPECT_EQ(back.value(), p);
}

TEST(ItemPayloadRead, AcceptedForms) {
  struct Case {
    const char* text;
    ItemPayload want;
  };
  ItemPayload mail;
  mail.type = "login";
  mail.name = "Mail";
  ItemPayload a;
  a.name = "a";
  ItemPayload data_last;
  data_last.data = {{"k", "2"}};
  ItemPayload nested;
  nested.fields = {{"l", "v", true}, {"x", "", false}};
  nested.passwordHistory = {{"p", "5"}};
  ItemPayload fav;
  fav.favorite = true;
  fav.folderId = "f";
  // An array fills members by position, and JSON white space around the value is skipped. Unknown
  // keys are ignored however deeply nested, and a repeated key inside data keeps its last value. A
  // field or history entry may itself be a short array whose missing tail keeps the defaults.
  const Case cases[] = {
      {"{}", ItemPayload{}},
      {"[]", ItemPayload{}},
      {R"(["login","Mail"])", mail},
      {" \t\r\n{\"name\":\"a\"} \n\r\t ", a},
      {R"({"name":"a","colour":null,"deep":{"x":[1,{"y":null}]}})", a},
      {R"({"data":{"k":"1","k":"2"}})", data_last},
      {R"({"fields":[{"label":"l","value":"v","hidden":true},["x"]],"passwordHistory":[["p","5"]]})", nested},
      {R"(["","","","","","","",true,"f"])", fav},
  };
  for (const auto& c : cases) {
    auto r = read_item_payload(std::string_view(c.text));
    ASSERT_TRUE(r.ok()) << c.text << " -> " << r.error().text;
    EXPECT_EQ(r.value(), c.want) << c.text;
  }
}

TEST(ItemPayloadRead, Errors) {
  struct Case {
    std::string text;
    std::string message;  // the message before " at line L column C"
  };
  // With the enclosing object counted as a level, this input nests 1 + 129 = 130 levels and is
  // refused. ok128 below nests 1 + 127 = 128 and reads.
  const std::string deep = std::string(129, '[') + std::string(129, ']');
  // Duplicate struct keys are errors, though duplicate data keys are not. The nine-element array
  // fails at index 7, where favorite needs a boolean. The fifteen-element array has one element
  // beyond the fourteen members, and that is reported as trailing characters.
  const Case cases[] = {
      {R"({"name":"a","name":"b"})", "duplicate field `name`"},
      {R"({"fields":[{"hidden":true,"hidden":false}]})", "duplicate field `hidden`"},
      {R"({"name":null})", "invalid type: null, expected a string"},
      {R"({"name":5})", "invalid type: integer `5`, expected a string"},
      {R"({"favorite":"yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"({"fields":{}})", "invalid type: map, expected a sequence"},
      {R"({"fields":["x"]})", "invalid type: string \"x\", expected struct CustomField"},
      {R"({"passwordHistory":[1.5]})", "invalid type: floating point `1.5`, expected struct PasswordHistoryEntry"},
      {R"({"data":[]})", "invalid type: sequence, expected a map"},
      {R"({"data":{"a":1}})", "invalid type: integer `1`, expected a string"},
      {"5", "invalid type: integer `5`, expected struct ItemPayload"},
      {"null", "invalid type: null, expected struct ItemPayload"},
      {R"(["","","","","","","","",false])", "invalid type: string \"\", expected a boolean"},
      {R"(["","","","","","","",false,"",[],[],{},"","","extra"])", "trailing characters"},
      {R"({"name":"a"}{"name":"b"})", "trailing characters"},
      {R"({"name":"a"} x)", "trailing characters"},
      {"", "EOF while parsing a value"},
      {R"({"name":"a")", "EOF while parsing an object"},
      {"{\"x\":" + deep + "}", "recursion limit exceeded"},
  };
  for (const auto& c : cases) {
    auto r = read_item_payload(std::string_view(c.text));
    ASSERT_FALSE(r.ok()) << c.text;
    const std::string& t = r.error().text;
    // Only the prefix is compared because the position differs per text; ends_with_position then
    // checks the shape of the suffix.
    EXPECT_EQ(t.substr(0, c.message.size()), c.message) << c.text << " -> " << t;
    EXPECT_TRUE(ends_with_position(t)) << t;
  }
  // A nesting of exactly 128 levels is fine.
  std::string ok128 = "{\"x\":" + std::string(127, '[') + std::string(127, ']') + "}";
  EXPECT_TRUE(read_item_payload(std::string_view(ok128)).ok());
}

// The text must be the one value and nothing else, like every other JSON text we read:
// nlohmann itself would stop at a NUL byte and skip a leading byte-order mark.
TEST(ItemPayloadRead, WholeTextIsOneValue) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"{\"name\":\"a\"}\0junk"s, "trailing characters at line 1 column 13"},
      {"{\"name\":\"a\"}\n \0"s, "trailing characters at line 2 column 2"},
      {"\xEF\xBB\xBF{\"name\":\"a\"}"s, "expected value at line 1 column 1"},
  };
  for (const Case& c : cases) {
    auto r = read_item_payload(std::string_view(c.text));
    ASSERT_FALSE(r.ok()) << json::debug_quoted(c.text);
    // Unlike in Errors, the whole message is compared here, position included.
    EXPECT_EQ(r.error().text, c.message) << json::debug_quoted(c.text);
    // The codec's strict reader says the same.
    auto doc = json::parse_json(c.text);
    ASSERT_FALSE(doc.ok());
    EXPECT_EQ(doc.error().message, c.message);
  }
  // JSON white space after the value is fine.
  EXPECT_TRUE(read_item_payload(std::string_view("{\"name\":\"a\"} \r\n\t")).ok());
}

TEST(ItemPayloadRead, PositionNamesLineAndColumn) {
  auto r = read_item_payload(std::string_view("{\n  \"name\": \"a\",\n  \"name\": \"b\"\n}"));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().text, "duplicate field `name` at line 3 column 8");
}

TEST(ItemPayloadMembers, ReadFromParsedObject) {
  using nlohmann::json;
  // This reader skips id, sharedFolderId and unknown keys such as extra, so a parsed command
  // argument carrying them still reads.
  auto ok = read_item_payload_members(json::parse(R"({"id":null,"sharedFolderId":null,"name":"x","extra":1,
      "fields":[["l","v",true]],"data":{"a":"1"}})"));
  ASSERT_TRUE(ok.ok()) << ok.error().text;
  ItemPayload want;
  want.name = "x";
  want.fields = {{"l", "v", true}};
  want.data = {{"a", "1"}};
  EXPECT_EQ(ok.value(), want);

  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"favorite":"yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"({"name":null})", "invalid type: null, expected a string"},
      {R"({"fields":[5]})", "invalid type: integer `5`, expected struct CustomField"},
      {R"({"fields":[["a","b",false,1]]})", "invalid length 4, expected fewer elements in array"},
      {R"({"data":{"a":true}})", "invalid type: boolean `true`, expected a string"},
  };
  for (const auto& c : cases) {
    auto r = read_item_payload_members(json::parse(c.text));
    ASSERT_FALSE(r.ok()) << c.text;
    // Exact equality is used because this reader adds no " at line L column C" suffix. A
    // four-element field array exceeds the three members of a field.
    EXPECT_EQ(r.error().text, c.message);
  }
}

}  // namespace
}  // namespace tarnwell
