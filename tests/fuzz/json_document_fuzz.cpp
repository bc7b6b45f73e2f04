// The strict JSON document reader: any bytes either parse or fail with a positioned
// message; a parsed document is also valid JSON to nlohmann, its positions lie inside
// the text, and the same value converted from nlohmann's model reads the same way.
#include <nlohmann/json.hpp>

#include <string>

#include "core/codec/json_document.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tarnwell::json::Document;
using tarnwell::json::Kind;
using tarnwell::json::Value;

// The value in nlohmann's model; a key given twice keeps its last value, as nlohmann's
// own parser does.
nlohmann::json to_nlohmann(const Value& v) {
  switch (v.kind) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return v.boolean;
    case Kind::Unsigned: return v.unsigned_;
    case Kind::Signed: return v.signed_;
    case Kind::Float: return v.floating;
    case Kind::String: return v.text;
    case Kind::Array: {
      nlohmann::json out = nlohmann::json::array();
      for (const Value& c : v.children) out.push_back(to_nlohmann(c));
      return out;
    }
    case Kind::Object: {
      nlohmann::json out = nlohmann::json::object();
      for (std::size_t i = 0; i < v.keys.size(); ++i) out[v.keys[i]] = to_nlohmann(v.children[i]);
      return out;
    }
  }
  return nullptr;
}

void check_positions(const Document& doc, const Value& v, std::size_t size) {
  FUZZ_CHECK(v.begin <= v.end && v.end <= size);
  (void)tarnwell::json::describe(v);
  const auto start = doc.start_of(v);
  FUZZ_CHECK(start.line >= 1 && start.column >= 1);
  for (std::size_t i = 0; i < v.key_ends.size(); ++i) FUZZ_CHECK(v.key_ends[i] <= size);
  for (const Value& c : v.children) {
    FUZZ_CHECK(c.begin >= v.begin && c.end <= v.end);
    check_positions(doc, c, size);
  }
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  const std::string_view text = tarnwell::fuzz::as_text(data, size);
  auto doc = tarnwell::json::parse_json(text);
  if (!doc) {
    const std::string& message = doc.error().message;
    FUZZ_CHECK(!message.empty());
    FUZZ_CHECK(message.find(" at line ") != std::string::npos);  // always positioned
    return 0;
  }
  FUZZ_CHECK(doc->has_positions());
  check_positions(*doc, doc->root(), size);
  const auto end = doc->position_after(size);
  FUZZ_CHECK(end.line >= 1);

  // What we accept, nlohmann accepts too, as the same value; and the conversion from
  // nlohmann's model gives that value back.
  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  FUZZ_CHECK(!parsed.is_discarded());
  FUZZ_CHECK(to_nlohmann(doc->root()) == parsed);
  const Document converted = tarnwell::json::document_from_json(parsed);
  FUZZ_CHECK(!converted.has_positions());
  FUZZ_CHECK(to_nlohmann(converted.root()) == parsed);
  (void)tarnwell::json::describe(parsed);
  return 0;
}
