// The strict record readers: a record with every scalar and container kind, read from
// text (Text mode, positioned messages, duplicates refused) and from nlohmann's model
// (Value mode, as command arguments are read). Reading never crashes; a failure is a
// message with a position exactly in Text mode; the argument reader answers a sentence.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/json_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace fuzzrec {

using tarnwell::Status;
namespace json = tarnwell::json;

struct Inner {
  std::string label;
  std::optional<std::uint32_t> count;
  bool flag = false;
};

struct Outer {
  std::string text;
  bool boolean = false;
  std::uint64_t big = 0;
  std::uint32_t small = 0;
  std::int64_t signed_ = 0;
  double real = 0.0;
  std::optional<std::string> maybe;
  std::vector<Inner> list;
  std::map<std::string, std::string> map;
  std::vector<std::vector<std::int64_t>> grid;
};

Status<json::ReadError> read_value(const json::Reader& r, const json::Value& v, Inner& out) {
  return json::RecordReader(r, v, "Inner", json::Form::ObjectOrArray)
      .required("label", out.label)
      .optional("count", out.count)
      .optional("flag", out.flag)
      .finish();
}

Status<json::ReadError> read_value(const json::Reader& r, const json::Value& v, Outer& out) {
  return json::RecordReader(r, v, "Outer", json::Form::ObjectOrArray)
      .required("text", out.text)
      .optional("boolean", out.boolean)
      .optional("big", out.big)
      .optional("small", out.small)
      .optional("signed", out.signed_)
      .optional("real", out.real)
      .optional("maybe", out.maybe)
      .optional("list", out.list)
      .optional("map", out.map)
      .optional("grid", out.grid)
      .finish();
}

// Whether a message ends with " at line L column C" (L, C decimal).
bool ends_with_position(std::string_view message) {
  auto take_number = [&message]() {
    std::size_t digits = 0;
    while (digits < message.size() && message[message.size() - 1 - digits] >= '0' &&
           message[message.size() - 1 - digits] <= '9') {
      ++digits;
    }
    message.remove_suffix(digits);
    return digits > 0;
  };
  auto take = [&message](std::string_view word) {
    if (!message.ends_with(word)) return false;
    message.remove_suffix(word.size());
    return true;
  };
  return take_number() && take(" column ") && take_number() && take(" at line ");
}

}  // namespace fuzzrec

TARNWELL_FUZZ_ENTRY {
  namespace json = tarnwell::json;
  const std::string_view text = tarnwell::fuzz::as_text(data, size);

  auto from_text = json::read_json_text<fuzzrec::Outer>(text);
  if (!from_text) FUZZ_CHECK(fuzzrec::ends_with_position(from_text.error().message));
  auto list = json::read_json_text<std::vector<fuzzrec::Inner>>(text);
  if (!list) FUZZ_CHECK(fuzzrec::ends_with_position(list.error().message));

  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return 0;
  const json::Document doc = json::document_from_json(parsed);
  auto from_value = json::read_json_document<fuzzrec::Outer>(doc, json::Mode::Value);
  if (!from_value) FUZZ_CHECK(!fuzzrec::ends_with_position(from_value.error().message));

  // As command arguments: a missing member, a bad one, or a value.
  const json::ArgumentReader args(parsed, "fuzz_command");
  auto text_arg = args.text("text");
  if (!text_arg) FUZZ_CHECK(text_arg.error().starts_with("invalid args `text` for command `fuzz_command`: "));
  auto record_arg = args.value<fuzzrec::Outer>("record");
  if (!record_arg) FUZZ_CHECK(record_arg.error().starts_with("invalid args `record` for command `fuzz_command`: "));
  return 0;
}
