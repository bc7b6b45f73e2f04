// A strict JSON document model: the parse result that our record readers work on.
//
// `parse_json` reads one JSON text (RFC 8259, UTF-8) with nlohmann-json's SAX parser and
// builds a small tree that keeps what a strict record reader needs and nlohmann's own
// `json` value loses:
//   - every value's kind, with numbers kept as written: 5 is Unsigned, -5 Signed, and
//     5.0, 5e0, -0 and integers too large for 64 bits are Float; `Value::text` holds the
//     number's exact text ("5.0", "5e0");
//   - object members in document order, duplicate keys kept (a record reader decides
//     whether a duplicate is an error);
//   - each value's byte offsets in the text, so errors can say " at line L column C".
// Only JSON white space (space, tab, line feed, carriage return) may surround the value;
// a byte-order mark, comments, trailing commas, a second value or nesting deeper than
// `kMaxDepth` arrays/objects are errors. Number literals that overflow a double (1e400)
// are refused with "number out of range".
//
// Error messages name the fault and where the reader stopped, e.g.
// "trailing characters at line 1 column 14", "EOF while parsing an object at line 1
// column 9", "recursion limit exceeded at line 1 column 130". The line is counted from 1;
// the column is the number of bytes read on that line when the fault was found (so a
// fault before the first byte is column 0).
//
// `document_from_json` converts an already parsed nlohmann value (for example the
// arguments of a command) into the same model, without positions; nlohmann keeps one
// value per key, so such a document has no duplicates. Arrays and objects nested deeper
// than `kMaxDepth` levels are left out (with their key in an object), so hostile input
// cannot exhaust the stack; everything `parse_json` accepts converts whole.
//
// Ownership: a `Document` owns its whole tree (and zeroes its texts when destroyed); `Value` references stay valid as long as
// the document lives and is not moved from. Thread-safety: a document is immutable after
// parsing and may be read from several threads at once.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"

namespace tarnwell::json {

// Deepest nesting of arrays and objects that a document may have (128 is accepted).
inline constexpr std::size_t kMaxDepth = 128;

// An error of the JSON reader or of a record reader: the complete message, with the
// position already appended where the caller asked for one.
struct ReadError {
  std::string message;
  bool operator==(const ReadError&) const = default;
};

enum class Kind : std::uint8_t { Null, Bool, Unsigned, Signed, Float, String, Array, Object };

// One JSON value. Plain data; read the field that matches `kind`.
struct Value {
  Kind kind = Kind::Null;
  bool boolean = false;           // Bool
  std::uint64_t unsigned_ = 0;    // Unsigned
  std::int64_t signed_ = 0;       // Signed (always negative)
  double floating = 0.0;          // Float
  // String: the decoded text. Numbers: the number exactly as written. Others: empty.
  std::string text;
  // Array: the elements. Object: the member values, parallel to `keys`.
  std::vector<Value> children;
  std::vector<std::string> keys;  // Object only: member keys in document order
  std::vector<std::size_t> key_ends;  // Object only: offset just past each key's closing quote
  // Byte offsets of the value in the text: its first byte and just past its last byte
  // (0/0 in documents without positions).
  std::size_t begin = 0;
  std::size_t end = 0;

  [[nodiscard]] bool is_object() const { return kind == Kind::Object; }
  [[nodiscard]] bool is_array() const { return kind == Kind::Array; }
  [[nodiscard]] bool is_null() const { return kind == Kind::Null; }
  [[nodiscard]] bool is_string() const { return kind == Kind::String; }
  // First member with this key (objects only), or nullptr.
  [[nodiscard]] const Value* find(std::string_view key) const;
};

// A position in the text: line from 1; column = bytes read on that line (see above).
struct Position {
  std::size_t line = 0;
  std::size_t column = 0;
  bool operator==(const Position&) const = default;
};

class Document final {
 public:
  Document() = default;
  Document(Value root, std::vector<std::size_t> line_starts, bool has_positions)
      : root_(std::move(root)), line_starts_(std::move(line_starts)), has_positions_(has_positions) {}
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&& other) noexcept;
  // Overwrites every string and number text with zeros: item documents carry passwords.
  ~Document();

  [[nodiscard]] const Value& root() const { return root_; }
  // False for documents made by `document_from_json`.
  [[nodiscard]] bool has_positions() const { return has_positions_; }
  // The position after `offset` bytes have been read (line from 1, column = bytes read
  // on that line). Line 0 when the document has no positions.
  [[nodiscard]] Position position_after(std::size_t offset) const;
  // Where a value starts, both counted from 1 (column 1 = first byte of the line).
  [[nodiscard]] Position start_of(const Value& value) const;

 private:
  Value root_;
  std::vector<std::size_t> line_starts_;  // offset of the first byte of each line
  bool has_positions_ = false;
};

// The "whole text is one JSON value" rule, owned here and used by `parse_json` and by
// every reader that drives nlohmann's SAX parser itself: nlohmann skips a leading UTF-8
// byte-order mark and takes a NUL byte for the end of the text, and JSON allows
// neither. Both checks answer the complete message, position included, or nothing.
//   - before parsing: a text that starts with a byte-order mark is "expected value"
//     at line 1 column 1;
//   - after a parse that succeeded, its value ending `value_end` bytes into the text:
//     anything but JSON white space after it is "trailing characters", placed at the
//     first such byte (column counting that byte).
[[nodiscard]] std::optional<ReadError> check_text_start(std::string_view text);
[[nodiscard]] std::optional<ReadError> check_text_end(std::string_view text, std::size_t value_end);

// " at line L column C" for the place after `offset` bytes of `text` have been read
// (line from 1, column = bytes read on that line).
[[nodiscard]] std::string position_suffix(std::string_view text, std::size_t offset);

// Parses one JSON text strictly (see above). The error message carries its position.
[[nodiscard]] Result<Document, ReadError> parse_json(std::string_view text);

// Builds a document without positions from an nlohmann value (numbers keep their
// nlohmann kind; a float's text is its shortest round-trip form, e.g. "1.5", "5.0").
[[nodiscard]] Document document_from_json(const nlohmann::json& value);

// How a value is described inside "invalid type: {}, expected {}" messages, e.g.
// "integer `5`", "integer `-5`", "floating point `65536.0`", "boolean `true`", "null",
// "string \"abc\"", "sequence", "map".
[[nodiscard]] std::string describe(const Value& value);
// The same description of an nlohmann value (for code that checks an nlohmann value by
// hand and must word its "invalid type" message like the readers do).
[[nodiscard]] std::string describe(const nlohmann::json& value);

// `text` as a quoted literal, the way error messages show texts: in double quotes, with
// double quotes and backslashes escaped by a backslash, and control characters as \t,
// \r, \n, \0 or \u{hex}.
[[nodiscard]] std::string debug_quoted(std::string_view text);

}  // namespace tarnwell::json
