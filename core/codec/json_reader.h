// Strict record readers over a parsed `json::Document` (core/codec/json_document.h),
// with the messages our commands and logs show:
//   "invalid type: integer `5`, expected a string"      a value of the wrong kind
//   "invalid type: null, expected a boolean"            null where the field has no null
//   "invalid value: integer `-1`, expected u64"         right kind, out of range
//   "missing field `x`"                                 a required key is absent
//   "duplicate field `x`"                               a known key occurs twice
//   "invalid length 2, expected struct Settings with 1 element"   short array form
//   "invalid length 2, expected fewer elements in array"          long array form (Value mode)
//   "trailing characters"                               long array form (Text mode)
// In Text mode every message ends with " at line L column C" (line from 1, column = bytes
// read on that line when the reader stopped; `Document::position_after`); in Value mode
// none does.
//
// Modes:
//   Mode::Text  - a document parsed from stored or received text (item payloads, server
//                 replies, stored policies): positions, a known key twice is an error.
//   Mode::Value - an already parsed value (command arguments): no positions, a key
//                 twice keeps its last value, a long array is "invalid length".
//
// Scalar rules (all modes):
//   std::string   a JSON string ("a string")
//   bool          true/false ("a boolean")
//   std::uint64_t an integer written without fraction/exponent, 0..2^64-1 ("u64");
//                 negative -> "invalid value"; 5.0, 5e0, -0 and too-large -> "invalid type"
//   std::uint32_t likewise up to 4294967295 ("u32"); larger -> "invalid value"
//   std::int64_t  an integer without fraction/exponent in range ("i64")
//   double        any number ("f64")
//   std::optional<T>  null -> std::nullopt, anything else read as T
//   std::vector<T>    an array ("a sequence"), each element read as T
//   std::map<std::string, std::string>  an object of strings ("a map"); a repeated key
//                 keeps its last value
// A record type of your own is read by declaring, in its own namespace,
//   Status<json::ReadError> read_value(const json::Reader&, const json::Value&, MyRecord&);
// (found by argument-dependent lookup), usually written with a RecordReader:
//
//   Status<json::ReadError> read_value(const json::Reader& r, const json::Value& v,
//                                      CustomField& out) {
//     return json::RecordReader(r, v, "CustomField", json::Form::ObjectOrArray)
//         .optional("label", out.label)      // absent: keeps the value `out` holds
//         .optional("value", out.value)
//         .optional("hidden", out.hidden)
//         .finish();
//   }
//   // and then:  auto item = json::read_json_text<ItemPayload>(bytes);
//
// A RecordReader only records the declarations; `finish()` walks the value once, like a
// derived deserializer: object form - members in document order, unknown keys skipped
// whatever their value, a known key read with its declared type (first error wins; in
// Text mode a known key seen again is "duplicate field"), then the first required field
// (in declaration order) that was absent is "missing field"; array form (Form::
// ObjectOrArray only) - elements taken positionally in declaration order, missing
// trailing optional fields keep their defaults, a missing required one is "invalid
// length n, expected struct X with N elements", surplus elements are an error. Anything
// that is neither object nor (allowed) array is "invalid type: …, expected struct X".
// The output references passed to `required`/`optional` must outlive `finish()`; on
// failure they may hold partly read values.
//
// Thread-safety: readers are cheap views used by one thread; the document they read is
// immutable.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/result.h"
#include "core/codec/json_document.h"

namespace tarnwell::json {

enum class Mode { Text, Value };

// Errors and scalar reading for one document.
class Reader final {
 public:
  Reader(const Document& document, Mode mode) : doc_(&document), mode_(mode) {}

  [[nodiscard]] const Document& document() const { return *doc_; }
  [[nodiscard]] Mode mode() const { return mode_; }

  // "invalid type: {describe(found)}, expected {expected}", positioned after a scalar or
  // before an array/object (as a streaming reader stops there).
  [[nodiscard]] ReadError type_error(const Value& found, std::string_view expected) const;
  // "invalid value: {describe(found)}, expected {expected}", positioned after the value.
  [[nodiscard]] ReadError value_error(const Value& found, std::string_view expected) const;
  // `message` plus " at line L column C" for the position after `offset` bytes (Text
  // mode only).
  [[nodiscard]] ReadError error_at(std::string message, std::size_t offset) const;

 private:
  const Document* doc_;
  Mode mode_;
};

// Scalar and container readers (see the table above).
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::string& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, bool& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::uint64_t& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::uint32_t& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::int64_t& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, double& out);
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v,
                                           std::map<std::string, std::string>& out);

template <class T>
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::optional<T>& out) {
  if (v.is_null()) {
    out.reset();
    return {};
  }
  T inner{};
  if (auto s = read_value(r, v, inner); !s) return fail(std::move(s).error());
  out = std::move(inner);
  return {};
}

template <class T>
[[nodiscard]] Status<ReadError> read_value(const Reader& r, const Value& v, std::vector<T>& out) {
  if (!v.is_array()) return fail(r.type_error(v, "a sequence"));
  out.clear();
  out.reserve(v.children.size());
  for (const Value& element : v.children) {
    T item{};
    if (auto s = read_value(r, element, item); !s) return fail(std::move(s).error());
    out.push_back(std::move(item));
  }
  return {};
}

enum class Form { Object, ObjectOrArray };
enum class Need { Required, Optional };

// Reads one record (see the header comment).
class RecordReader final {
 public:
  using FieldFn = std::function<Status<ReadError>(const Value&)>;

  // `name` is the record's name without "struct " ("ItemPayload").
  RecordReader(const Reader& reader, const Value& value, std::string name, Form form = Form::Object)
      : reader_(reader), value_(value), name_(std::move(name)), form_(form) {}
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;
  RecordReader(RecordReader&&) = delete;
  RecordReader& operator=(RecordReader&&) = delete;
  ~RecordReader() = default;

  // A field that must be present.
  template <class T>
  RecordReader& required(std::string key, T& out) {
    return custom(std::move(key), Need::Required,
                  [this, &out](const Value& v) { return read_value(reader_, v, out); });
  }
  // A field that may be absent; `out` keeps whatever it holds then (set defaults first).
  template <class T>
  RecordReader& optional(std::string key, T& out) {
    return custom(std::move(key), Need::Optional,
                  [this, &out](const Value& v) { return read_value(reader_, v, out); });
  }
  // A field read by your own function (called at most once, with the member's value).
  RecordReader& custom(std::string key, Need need, FieldFn read);

  // Walks the value and reads the declared fields; the first error, or nothing.
  [[nodiscard]] Status<ReadError> finish();

  [[nodiscard]] const Reader& reader() const { return reader_; }

 private:
  struct Field {
    std::string key;
    Need need;
    FieldFn read;
  };
  [[nodiscard]] Status<ReadError> finish_object();
  [[nodiscard]] Status<ReadError> finish_array();

  const Reader& reader_;
  const Value& value_;
  std::string name_;
  Form form_;
  std::vector<Field> fields_;
};

// Parses `text` and reads its root as a T in Text mode (messages with positions). For
// item payloads, server replies and stored rows.
template <class T>
[[nodiscard]] Result<T, ReadError> read_json_text(std::string_view text) {
  auto doc = parse_json(text);
  if (!doc) return fail(std::move(doc).error());
  Reader reader(*doc, Mode::Text);
  T out{};
  if (auto s = read_value(reader, doc->root(), out); !s) return fail(std::move(s).error());
  return out;
}

// Reads an already built document's root as a T in the given mode.
template <class T>
[[nodiscard]] Result<T, ReadError> read_json_document(const Document& doc, Mode mode) {
  Reader reader(doc, mode);
  T out{};
  if (auto s = read_value(reader, doc.root(), out); !s) return fail(std::move(s).error());
  return out;
}

// Command arguments: one JSON object whose members are the arguments. Every failure is
// the full sentence the command answers:
//   "invalid args `{key}` for command `{command}`: {reason}", the reason being
//   "command {command} missing required key {key}" for an absent member, or the reader's
//   message without position ("invalid type: integer `5`, expected a string").
// A member set to null is a value of the wrong kind, not an absent one. Members the
// command does not ask for are ignored. If `args` is not an object, every key is absent.
// `args` must outlive the reader.
class ArgumentReader final {
 public:
  ArgumentReader(const nlohmann::json& args, std::string command);

  // A required text argument.
  [[nodiscard]] Result<std::string, std::string> text(std::string_view key) const;
  // A required argument read as T (a record with its own read_value, or any type above).
  template <class T>
  [[nodiscard]] Result<T, std::string> value(std::string_view key) const {
    const nlohmann::json* member = find(key);
    if (member == nullptr) return fail(missing(key));
    const Document doc = document_from_json(*member);
    Reader reader(doc, Mode::Value);
    T out{};
    if (auto s = read_value(reader, doc.root(), out); !s) return fail(invalid(key, s.error().message));
    return out;
  }

  [[nodiscard]] const std::string& command() const { return command_; }

 private:
  [[nodiscard]] const nlohmann::json* find(std::string_view key) const;
  [[nodiscard]] std::string missing(std::string_view key) const;
  [[nodiscard]] std::string invalid(std::string_view key, std::string_view reason) const;

  const nlohmann::json& args_;
  std::string command_;
};

// "invalid args `{key}` for command `{command}`: {reason}"
[[nodiscard]] std::string invalid_args_message(std::string_view key, std::string_view command,
                                               std::string_view reason);
// "command {command} missing required key {key}"
[[nodiscard]] std::string missing_key_message(std::string_view command, std::string_view key);

}  // namespace tarnwell::json
