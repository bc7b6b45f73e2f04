/*
 * Tests the record reader. Each record type in testrec gets a read_value overload that chains
 * RecordReader required and optional calls and ends with finish(). read_json_text then reads text
 * as that type in Text mode and reports the first fault as a sentence with line and column. The
 * cases cover object and array forms, and missing, duplicate and unknown keys. They also cover
 * integer width limits, nested records, vectors and maps, and the nesting depth limit.
 * ArgumentReader is checked on already parsed command arguments, which carry no positions, and a
 * final test contrasts Value mode with Text mode on a repeated key.
 */
#include "core/codec/json_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwell::testrec {

// Small records shaped like the ones the app reads: all fields required with an array
// form, all fields optional with an array form, and object-only.
struct Settings {
  // Read from the single required key "autoLockMinutes". In array form it is the only element, and
  // that element is required.
  std::uint64_t auto_lock = 0;
};
struct Options {
  // The five fields are all required. In array form they must appear in exactly this order:
  // length, then the four booleans.
  std::uint64_t length = 0;
  bool lower = false, upper = false, digits = false, symbols = false;
};
// All three keys are optional, so array form may hold fewer than three elements and the missing
// ones keep their defaults.
struct Field {
  std::string label, value;
  bool hidden = false;
};
// Nests a vector of Field records and a string map. A repeated map key keeps the last value, while
// a repeated record key is a duplicate-field error.
struct Payload {
  std::string type, name;
  bool favorite = false;
  std::vector<Field> fields;
  std::map<std::string, std::string> data;
};
// The optional id tells a JSON null (no value) apart from an empty string (present and empty).
struct Full {
  std::optional<std::string> id;
  std::string name;
};
// Three numeric widths used to pin the range and type errors for u32, i64 and f64.
struct Counter {
  std::uint32_t count = 0;
  std::int64_t delta = 0;
  double ratio = 0;
};

using json::Form;
using json::Reader;
using json::RecordReader;
using json::Value;

// The string passed to RecordReader is the name quoted in messages, as in "expected struct
// Settings". The order of the chained required and optional calls fixes the array positions.
Status<json::ReadError> read_value(const Reader& r, const Value& v, Settings& out) {
  return RecordReader(r, v, "Settings", Form::ObjectOrArray).required("autoLockMinutes", out.auto_lock).finish();
}
Status<json::ReadError> read_value(const Reader& r, const Value& v, Options& out) {
  return RecordReader(r, v, "GeneratorOptions", Form::ObjectOrArray)
      .required("length", out.length)
      .required("lowercase", out.lower)
      .required("uppercase", out.upper)
      .required("digits", out.digits)
      .required("symbols", out.symbols)
      .finish();
}
// Every key is optional, so an empty object, an empty array or a short array is accepted.
Status<json::ReadError> read_value(const Reader& r, const Value& v, Field& out) {
  return RecordReader(r, v, "CustomField", Form::ObjectOrArray)
      .optional("label", out.label)
      .optional("value", out.value)
      .optional("hidden", out.hidden)
      .finish();
}
Status<json::ReadError> read_value(const Reader& r, const Value& v, Payload& out) {
  return RecordReader(r, v, "ItemPayload", Form::ObjectOrArray)
      .optional("type", out.type)
      .optional("name", out.name)
      .optional("favorite", out.favorite)
      .optional("fields", out.fields)
      .optional("data", out.data)
      .finish();
}
Status<json::ReadError> read_value(const Reader& r, const Value& v, Full& out) {
  // With no Form argument the record is read as an object only. An array is refused with "expected
  // struct ItemFull".
  return RecordReader(r, v, "ItemFull").optional("id", out.id).optional("name", out.name).finish();
}
Status<json::ReadError> read_value(const Reader& r, const Value& v, Counter& out) {
  return RecordReader(r, v, "Counter")
      .optional("count", out.count)
      .optional("delta", out.delta)
      .optional("ratio", out.ratio)
      .finish();
}

}  // namespace tarnwell::testrec

namespace tarnwell {
namespace {

using namespace testrec;

// Reads `text` as T in Text mode: "" when accepted (then `check` looks at the value),
// else the message.
template <class T>
std::string read_text(const std::string& text, const std::function<void(const T&)>& check = {}) {
  auto r = json::read_json_text<T>(text);
  if (!r.ok()) return r.error().message;
  // The check runs only after a successful read. A refusal returns the message without calling it.
  if (check) check(*r);
  return "";
}

struct TextCase {
  std::string text;
  // Every column in the error sentences below is 1-based. For scalars it points at the value's
  // last character, and for arrays and objects at the opening bracket. For example,
  // `{"autoLockMinutes":-1}` has "-" at column 20 and "1" at column 21, which is the reported
  // column.
  std::string message;  // "" = accepted
};

TEST(JsonRecordTest, SettingsWithPositions) {
  // Unknown keys such as "theme" are skipped, even when repeated. A missing field is reported at
  // the closing "}". Floats are quoted in their formatted value rather than their source text, so
  // 5e0 becomes `5.0`, -0 becomes `-0.0` and 2^64 becomes the exponent form. An out-of-range
  // integer is an "invalid value", while a float is an "invalid type".
  const std::vector<TextCase> cases = {
      {R"({"autoLockMinutes":15,"theme":"x"})", ""},
      {R"([15])", ""},
      {"{\"autoLockMinutes\":15}  \r\n\t", ""},
      {R"({})", "missing field `autoLockMinutes` at line 1 column 2"},
      {R"({"theme":1,"theme":2})", "missing field `autoLockMinutes` at line 1 column 21"},
      {R"([])", "invalid length 0, expected struct Settings with 1 element at line 1 column 2"},
      {R"([15,1])", "trailing characters at line 1 column 5"},
      {R"({"autoLockMinutes":-1})", "invalid value: integer `-1`, expected u64 at line 1 column 21"},
      {R"({"autoLockMinutes":1.5})", "invalid type: floating point `1.5`, expected u64 at line 1 column 22"},
      {R"({"autoLockMinutes":65536.0})", "invalid type: floating point `65536.0`, expected u64 at line 1 column 26"},
      {R"({"autoLockMinutes":5e0})", "invalid type: floating point `5.0`, expected u64 at line 1 column 22"},
      {R"({"autoLockMinutes":-0})", "invalid type: floating point `-0.0`, expected u64 at line 1 column 21"},
      {R"({"autoLockMinutes":18446744073709551615})", ""},
      {R"({"autoLockMinutes":18446744073709551616})",
       "invalid type: floating point `1.8446744073709552e19`, expected u64 at line 1 column 39"},
      {R"({"autoLockMinutes":"5"})", "invalid type: string \"5\", expected u64 at line 1 column 22"},
      {R"({"autoLockMinutes":"a\"b"})", "invalid type: string \"a\\\"b\", expected u64 at line 1 column 25"},
      {R"({"autoLockMinutes":null})", "invalid type: null, expected u64 at line 1 column 23"},
      {R"({"autoLockMinutes":true})", "invalid type: boolean `true`, expected u64 at line 1 column 23"},
      {R"({"autoLockMinutes":[1]})", "invalid type: sequence, expected u64 at line 1 column 19"},
      {R"({"autoLockMinutes":{}})", "invalid type: map, expected u64 at line 1 column 19"},
      {"{\n  \"autoLockMinutes\": true\n}", "invalid type: boolean `true`, expected u64 at line 2 column 25"},
      {R"({"autoLockMinutes":1,"autoLockMinutes":2})", "duplicate field `autoLockMinutes` at line 1 column 38"},
      {R"("x")", "invalid type: string \"x\", expected struct Settings at line 1 column 3"},
      {R"(7)", "invalid type: integer `7`, expected struct Settings at line 1 column 1"},
      {R"(null)", "invalid type: null, expected struct Settings at line 1 column 4"},
      // the whole text must be one value
      {R"({"autoLockMinutes":5} x)", "trailing characters at line 1 column 23"},
      {R"({"autoLockMinutes":5}{})", "trailing characters at line 1 column 22"},
      {R"({"autoLockMinutes":5)", "EOF while parsing an object at line 1 column 20"},
      {"", "EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_text<Settings>(c.text), c.message) << c.text;
  }
  // Confirms the single element of the array form lands in auto_lock.
  EXPECT_EQ(read_text<Settings>(R"([15])", [](const Settings& s) { EXPECT_EQ(s.auto_lock, 15U); }), "");
  EXPECT_EQ(read_text<Settings>(R"({"autoLockMinutes":18446744073709551615})",
                                [](const Settings& s) { EXPECT_EQ(s.auto_lock, UINT64_MAX); }),
            "");
}

TEST(JsonRecordTest, RequiredFieldsReportTheFirstMissingInRecordOrder) {
  const std::vector<TextCase> cases = {
      {R"({"length":16,"lowercase":true,"uppercase":true,"digits":true})", "missing field `symbols` at line 1 column 61"},
      {R"({"uppercase":true,"digits":true,"symbols":true})", "missing field `length` at line 1 column 47"},
      {R"([16,true,true,false,false])", ""},
      {R"([16,true])", "invalid length 2, expected struct GeneratorOptions with 5 elements at line 1 column 9"},
      {R"([16,true,true,false,"no"])", "invalid type: string \"no\", expected a boolean at line 1 column 24"},
      // the first fault in document order wins over a later one
      {R"({"length":"x","length":1})", "invalid type: string \"x\", expected u64 at line 1 column 13"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text<Options>(c.text), c.message) << c.text;
  EXPECT_EQ(read_text<Options>(R"([16,true,true,false,false])",
                               [](const Options& o) {
                                 EXPECT_EQ(o.length, 16U);
                                 EXPECT_TRUE(o.lower && o.upper);
                                 EXPECT_FALSE(o.digits || o.symbols);
                               }),
            "");
}

TEST(JsonRecordTest, OptionalFieldsNestedRecordsAndMaps) {
  const std::vector<TextCase> cases = {
      {R"({})", ""},
      {R"([])", ""},
      {R"(["login","Mail"])", ""},
      {R"(["a","b",false,[],{},"surplus"])", "trailing characters at line 1 column 22"},
      {R"({"name":"a","name":"b"})", "duplicate field `name` at line 1 column 18"},
      {R"({"x":1,"x":2,"name":"n"})", ""},  // unknown keys may repeat
      {R"({"name":null})", "invalid type: null, expected a string at line 1 column 12"},
      {R"({"name":"a","colour":null})", ""},
      {R"({"x":[1,2,{"a":[true,null,-1.5e3]}],"name":"n"})", ""},
      {R"({"favorite":1,"name":"a","name":"b"})", "invalid type: integer `1`, expected a boolean at line 1 column 13"},
      {R"({"favorite":"yes"})", "invalid type: string \"yes\", expected a boolean at line 1 column 17"},
      {R"({"fields":5})", "invalid type: integer `5`, expected a sequence at line 1 column 11"},
      {R"({"fields":[5]})", "invalid type: integer `5`, expected struct CustomField at line 1 column 12"},
      {R"({"fields":[{"label":"x","hidden":"yes"}]})",
       "invalid type: string \"yes\", expected a boolean at line 1 column 38"},
      {R"({"fields":[{"label":"x","label":"y"}]})", "duplicate field `label` at line 1 column 31"},
      {R"({"fields":[["l","v",true],{"value":"w"}]})", ""},
      {R"({"data":{"b":"2","a":"1","b":"3"}})", ""},  // a repeated map key keeps the last value
      {R"({"data":{"a":1}})", "invalid type: integer `1`, expected a string at line 1 column 14"},
      {R"({"data":[]})", "invalid type: sequence, expected a map at line 1 column 8"},
      {R"(5)", "invalid type: integer `5`, expected struct ItemPayload at line 1 column 1"},
      {R"({"name":"a"}  )", ""},
      {R"({"name":"a"} {"name":"b"})", "trailing characters at line 1 column 14"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text<Payload>(c.text), c.message) << c.text;

  EXPECT_EQ(read_text<Payload>(R"(["login","Mail"])",
                               [](const Payload& p) {
                                 EXPECT_EQ(p.type, "login");
                                 EXPECT_EQ(p.name, "Mail");
                                 EXPECT_FALSE(p.favorite);
                               }),
            "");
  EXPECT_EQ(read_text<Payload>(R"({"data":{"b":"2","a":"1","b":"3"}})",
                               [](const Payload& p) {
                                 const std::map<std::string, std::string> want{{"a", "1"}, {"b", "3"}};
                                 EXPECT_EQ(p.data, want);
                               }),
            "");
  EXPECT_EQ(read_text<Payload>(R"({"fields":[["l","v",true],{"value":"w"}]})",
                               [](const Payload& p) {
                                 ASSERT_EQ(p.fields.size(), 2U);
                                 EXPECT_EQ(p.fields[0].label, "l");
                                 EXPECT_TRUE(p.fields[0].hidden);
                                 EXPECT_EQ(p.fields[1].value, "w");
                                 EXPECT_FALSE(p.fields[1].hidden);
                               }),
            "");
  EXPECT_EQ(read_text<Payload>(R"({"name":"a\"b\u00e9\n\ud83d\ude00/"})",
                               [](const Payload& p) { EXPECT_EQ(p.name, "a\"b\xC3\xA9\n\xF0\x9F\x98\x80/"); }),
            "");
}

TEST(JsonRecordTest, ObjectOnlyRecordsAndNullableFields) {
  const std::vector<TextCase> cases = {
      {R"({"id":null,"name":"x","extra":1})", ""},
      {R"({"id":""})", ""},
      {R"({"id":5})", "invalid type: integer `5`, expected a string at line 1 column 7"},
      {R"([])", "invalid type: sequence, expected struct ItemFull at line 1 column 0"},
  };
  // "extra" is an unknown key and is skipped. A number in place of the nullable string is still a
  // type error.
  for (const auto& c : cases) EXPECT_EQ(read_text<Full>(c.text), c.message) << c.text;
  EXPECT_EQ(read_text<Full>(R"({"id":null,"name":"x"})", [](const Full& f) { EXPECT_FALSE(f.id.has_value()); }), "");
  EXPECT_EQ(read_text<Full>(R"({"id":""})", [](const Full& f) { EXPECT_EQ(f.id, std::optional<std::string>("")); }),
            "");
}

TEST(JsonRecordTest, IntegerWidths) {
  // u32 accepts 4294967295 and refuses one more as an invalid value. 1e2 is a float even though it
  // is integral, so it is quoted as `100.0`. i64 refuses its maximum plus one. f64 accepts the
  // integer -2.
  const std::vector<TextCase> cases = {
      {R"({"count":4294967295})", ""},
      {R"({"count":4294967296})", "invalid value: integer `4294967296`, expected u32 at line 1 column 19"},
      {R"({"count":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 11"},
      {R"({"count":1e2})", "invalid type: floating point `100.0`, expected u32 at line 1 column 12"},
      {R"({"delta":-9223372036854775808})", ""},
      {R"({"delta":9223372036854775808})", "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 28"},
      {R"({"delta":1.0})", "invalid type: floating point `1.0`, expected i64 at line 1 column 12"},
      {R"({"ratio":-2})", ""},
      {R"({"ratio":"1"})", "invalid type: string \"1\", expected f64 at line 1 column 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text<Counter>(c.text), c.message) << c.text;
  EXPECT_EQ(read_text<Counter>(R"({"count":4294967295,"delta":-9223372036854775808,"ratio":-2})",
                               [](const Counter& k) {
                                 EXPECT_EQ(k.count, 4294967295U);
                                 EXPECT_EQ(k.delta, INT64_MIN);
                                 EXPECT_EQ(k.ratio, -2.0);
                               }),
            "");
}

TEST(JsonRecordTest, DepthLimitHoldsInsideSkippedValues) {
  // The record's own object is one level; 127 more arrays make 128 and are accepted.
  auto nested = [](std::size_t arrays) {
    // The prefix `{"autoLockMinutes":1,"deep":` is 28 characters, so the arrays start at column
    // 29.
    return R"({"autoLockMinutes":1,"deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
  };
  EXPECT_EQ(read_text<Settings>(nested(127)), "");
  // The 128th "[" sits at column 28 + 128 = 156 and opens level 129. The error is reported there,
  // and the value would otherwise have been skipped as an unknown key.
  EXPECT_EQ(read_text<Settings>(nested(128)), "recursion limit exceeded at line 1 column 156");
  // far deeper input fails the same way instead of exhausting the stack
  EXPECT_EQ(read_text<Settings>(std::string(100000, '[')), "recursion limit exceeded at line 1 column 129");
}

// Command arguments: an already parsed object, no positions.
TEST(JsonArgumentTest, SentencesOfArgumentErrors) {
  struct ArgCase {
    std::string args;  // JSON text of the argument object
    std::string command;
    std::string key;
    std::string message;
  };
  // text(key) needs the key to be present and hold a string. nlohmann::json::parse keeps the last
  // of repeated keys, so the "email" row fails on the 5. A top-level array counts as having no
  // keys at all. Messages carry the "invalid args `key` for command `name`: " prefix and no
  // position.
  const std::vector<ArgCase> text_cases = {
      {R"({"email":"a@b"})", "login", "email", ""},
      {R"({"email":""})", "login", "email", ""},
      {R"({"email":"a","email":5})", "login", "email",
       "invalid args `email` for command `login`: invalid type: integer `5`, expected a string"},
      {R"(["a@b"])", "login", "email",
       "invalid args `email` for command `login`: command login missing required key email"},
      {R"({})", "login", "email",
       "invalid args `email` for command `login`: command login missing required key email"},
      {R"({"masterPassword":5})", "unlock", "masterPassword",
       "invalid args `masterPassword` for command `unlock`: invalid type: integer `5`, expected a string"},
      {R"({"masterPassword":null})", "unlock", "masterPassword",
       "invalid args `masterPassword` for command `unlock`: invalid type: null, expected a string"},
      {R"({"name":true})", "enroll_security_key", "name",
       "invalid args `name` for command `enroll_security_key`: invalid type: boolean `true`, expected a string"},
      {R"({"id":-3})", "remove_unlock_method", "id",
       "invalid args `id` for command `remove_unlock_method`: invalid type: integer `-3`, expected a string"},
      {R"({"id":1.5})", "remove_unlock_method", "id",
       "invalid args `id` for command `remove_unlock_method`: invalid type: floating point `1.5`, expected a string"},
      {R"({"id":{"a":1}})", "remove_unlock_method", "id",
       "invalid args `id` for command `remove_unlock_method`: invalid type: map, expected a string"},
      {R"({"id":["x"]})", "remove_unlock_method", "id",
       "invalid args `id` for command `remove_unlock_method`: invalid type: sequence, expected a string"},
  };
  for (const auto& c : text_cases) {
    const auto args = nlohmann::json::parse(c.args);
    auto got = json::ArgumentReader(args, c.command).text(c.key);
    // ArgumentReader errors are plain strings, so the whole sentence is compared directly.
    EXPECT_EQ(got.ok() ? std::string() : got.error(), c.message) << c.args;
  }

  // value<T> reads a record with the same rules as text reading but without positions. A surplus
  // array element here reads "expected fewer elements in array" instead of "trailing characters".
  const std::vector<ArgCase> settings_cases = {
      {R"({"settings":{"autoLockMinutes":15,"theme":"x"}})", "set_settings", "settings", ""},
      {R"({"settings":[15]})", "set_settings", "settings", ""},
      {R"({"settings":{}})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: missing field `autoLockMinutes`"},
      {R"({"settings":[15,1]})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid length 2, expected fewer elements in array"},
      {R"({"settings":[]})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid length 0, expected struct Settings with 1 element"},
      {R"({"settings":{"autoLockMinutes":-1}})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid value: integer `-1`, expected u64"},
      {R"({"settings":{"autoLockMinutes":1.5}})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid type: floating point `1.5`, expected u64"},
      {R"({"settings":"15"})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid type: string \"15\", expected struct Settings"},
      {R"({"settings":null})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: invalid type: null, expected struct Settings"},
      {R"({})", "set_settings", "settings",
       "invalid args `settings` for command `set_settings`: command set_settings missing required key settings"},
  };
  for (const auto& c : settings_cases) {
    const auto args = nlohmann::json::parse(c.args);
    auto got = json::ArgumentReader(args, c.command).value<Settings>(c.key);
    EXPECT_EQ(got.ok() ? std::string() : got.error(), c.message) << c.args;
  }

  // The object-only record refuses the array form under the argument prefix as well.
  const auto item = nlohmann::json::parse(R"({"item":["x"]})");
  auto full = json::ArgumentReader(item, "save_item").value<Full>("item");
  ASSERT_FALSE(full.ok());
  EXPECT_EQ(full.error(), "invalid args `item` for command `save_item`: invalid type: sequence, expected struct ItemFull");
}

TEST(JsonArgumentTest, ValueModeKeepsTheLastOfRepeatedKeys) {
  // The same Document is read both ways. Value mode keeps the last repeated key, so auto_lock is
  // 2. Text mode refuses the repeat at column 38, where the second key's closing quote sits.
  auto doc = json::parse_json(R"({"autoLockMinutes":1,"autoLockMinutes":2})");
  ASSERT_TRUE(doc.ok());
  auto value = json::read_json_document<Settings>(*doc, json::Mode::Value);
  ASSERT_TRUE(value.ok()) << value.error().message;
  EXPECT_EQ(value->auto_lock, 2U);
  auto text = json::read_json_document<Settings>(*doc, json::Mode::Text);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().message, "duplicate field `autoLockMinutes` at line 1 column 38");
}

}  // namespace
}  // namespace tarnwell
