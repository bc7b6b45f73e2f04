// Strict readers for what a client puts on the wire: request bodies, base64 texts,
// percent-encoded path segments and query values. The stand-in server refuses
// anything these readers refuse, with the sentence they answer, so a client fault
// shows up as a 400 whose body says what was wrong.
//
// Pure functions: no state, no locks, callable from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarnwell::test_server {

// Standard base64 (alphabet A-Z a-z 0-9 + /) with "=" padding.
std::string base64_encode(std::string_view bytes);
// Strict decoding: canonical padding, no white space, zero unused bits. Empty text
// decodes to no bytes.
std::optional<std::string> base64_decode(std::string_view text);

// Parses a request body that must be one compact JSON object whose keys are in
// ascending byte order at every level, without repeated keys. On success `out`
// holds the value and the answer is empty; otherwise the answer is the reason.
std::string parse_strict_body(const std::string& body, nlohmann::json& out);

// The shape of a JSON object a route accepts.
enum class FieldKind {
  kString,     // any JSON string
  kBase64,     // a JSON string holding strict base64; `bytes` fixes the decoded length
  kBool,       // true or false
  kInt64,      // a JSON integer in the signed 64-bit range
  kUint32,     // a JSON integer 0..4294967295
  kObject,     // a nested object checked against `sub`
  kObjectList  // an array of objects each checked against `sub`
};

struct ObjectShape;

struct FieldShape {
  std::string name;
  FieldKind kind = FieldKind::kString;
  bool optional = false;
  std::size_t bytes = 0;              // kBase64: exact decoded length; 0 = any length
  const ObjectShape* sub = nullptr;   // kObject, kObjectList
};

struct ObjectShape {
  std::vector<FieldShape> fields;
};

// Checks `value` against `shape`: it must be an object, hold no key the shape does
// not list, hold every key that is not optional, and every value must have its
// kind. Answers the empty text or the reason, naming the field by its dotted path.
std::string check_shape(const nlohmann::json& value, const ObjectShape& shape,
                        const std::string& where = "");

// Decodes one path segment or query value that a client percent-encoded: only the
// bytes A-Z a-z 0-9 "-" "." "_" "~" may appear as they are, every other byte must be
// written as "%" and two upper-case hexadecimal digits. Answers nothing for any
// other form.
std::optional<std::string> decode_percent_strict(std::string_view raw);

// Splits a raw query ("a=1&b=2", without the "?") into decoded pairs; a repeated
// name, a piece without "=" or a value that is not strictly percent-encoded makes
// the answer empty and sets `error`.
std::map<std::string, std::string> parse_query_strict(std::string_view raw, std::string& error);

}  // namespace tarnwell::test_server
