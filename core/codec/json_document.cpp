/*
 * Reads JSON text into a tree of Value nodes that record where each value sits in the text, and
 * converts existing nlohmann::json values into the same tree. parse_json drives nlohmann's SAX
 * parser over a CountingIterator that writes the number of bytes read into the Builder. The
 * Builder's callbacks use that count to give every value its offsets, keep a stack of open
 * containers and turn the first failure into a fixed sentence plus an offset. A line-start table
 * built beforehand turns offsets into line and column, for both error messages and Document
 * positions. Document wipes every string and key of its tree when it is destroyed or overwritten.
 */
#include "core/codec/json_document.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/codec/json_number.h"

namespace tarnwell::json {
namespace {

// An input iterator over the text that publishes how many bytes the parser has taken,
// so that every SAX event knows where in the text it happened.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* base, const char* p, std::size_t* consumed) : base_(base), p_(p), consumed_(consumed) {}
  reference operator*() const { return *p_; }
  // Each advance stores the offset of the next unread byte, so inside a callback consumed_ counts
  // every byte the lexer has read, including a byte read ahead to end a number.
  CountingIterator& operator++() {
    ++p_;
    *consumed_ = static_cast<std::size_t>(p_ - base_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator copy = *this;
    ++*this;
    return copy;
  }
  // Only the position is compared; the first and last iterators of parse_json share the same base
  // and counter.
  bool operator==(const CountingIterator& other) const { return p_ == other.p_; }
  bool operator!=(const CountingIterator& other) const { return p_ != other.p_; }

 private:
  const char* base_ = nullptr;
  const char* p_ = nullptr;
  std::size_t* consumed_ = nullptr;
};

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Builds the Value tree from SAX callbacks: each scalar joins the innermost open container or
// becomes the root, and the first refusal stops the parse with a sentence and an offset.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(std::string_view text) : text_(text) {}

  std::size_t* consumed() { return &consumed_; }

  bool null() override { return scalar(Value{}, consumed_); }
  bool boolean(bool val) override {
    Value v;
    v.kind = Kind::Bool;
    v.boolean = val;
    return scalar(std::move(v), consumed_);
  }
  bool number_integer(number_integer_t val) override {
    Value v;
    const std::size_t end = number_end();
    // For "[1, -23]" begin skips ", " to reach the '-', and end drops the ']' the lexer read, so
    // the text is "-23".
    const std::size_t begin = value_begin();
    v.text.assign(text_.substr(begin, end - begin));
    if (val == 0) {  // only "-0" reaches here: it reads as a float, as a negative zero
      v.kind = Kind::Float;
      v.floating = -0.0;
    } else {
      v.kind = Kind::Signed;
      v.signed_ = val;
    }
    return scalar(std::move(v), end);
  }
  bool number_unsigned(number_unsigned_t val) override {
    Value v;
    const std::size_t end = number_end();
    v.kind = Kind::Unsigned;
    v.unsigned_ = val;
    v.text.assign(text_.substr(value_begin(), end - value_begin()));
    return scalar(std::move(v), end);
  }
  bool number_float(number_float_t val, const string_t& as_written) override {
    const std::size_t end = number_end();
    // A value that is not finite is refused at the end of the number.
    if (!std::isfinite(val)) return fail_at("number out of range", end);
    Value v;
    v.kind = Kind::Float;
    v.floating = val;
    // as_written keeps the number as spelled, so "1.50" stays "1.50".
    v.text = as_written;
    return scalar(std::move(v), end);
  }
  bool string(string_t& val) override {
    Value v;
    v.kind = Kind::String;
    v.text = std::move(val);
    sodium_memzero(val.data(), val.size());
    return scalar(std::move(v), consumed_);
  }
  bool binary(binary_t& /*val*/) override { return fail_at("expected value", consumed_); }

  bool start_object(std::size_t /*elements*/) override { return open(Kind::Object); }
  bool key(string_t& val) override {
    Value& top = stack_.back();
    // key_ends records the offset just past the key's closing quote. Duplicate keys are all kept
    // in order, and moving prev_end_ lets the value's begin skip the ':'.
    top.keys.push_back(std::move(val));
    top.key_ends.push_back(consumed_);
    prev_end_ = consumed_;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t /*elements*/) override { return open(Kind::Array); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string& /*last_token*/,
                   const nlohmann::detail::exception& ex) override {
    if (error_) return false;  // our own refusal stopped the parser
    // Once the root is complete, any further token is extra text. The offset is one past its first
    // byte so that the column counts that byte; "1 x" answers column 3.
    if (root_done_) {
      std::size_t at = root_end_;
      while (at < text_.size() && is_json_space(text_[at])) ++at;
      return fail_at("trailing characters", std::min(at + 1, text_.size()));
    }
    // `position` counts the bytes the lexer took, up to the end of the offending token.
    return fail_at(syntax_message(ex.what(), literal_start(position)), position);
  }

  [[nodiscard]] bool failed() const { return error_.has_value(); }
  ReadError take_error() { return std::move(*error_); }
  Value take_root() { return std::move(root_); }
  [[nodiscard]] std::size_t error_offset() const { return error_offset_; }
  [[nodiscard]] std::size_t root_end() const { return root_end_; }

 private:
  // Where the value that just ended began: the first byte after the previous token that
  // is not white space or a separator.
  std::size_t value_begin() const {
    std::size_t at = prev_end_;
    while (at < text_.size() && (is_json_space(text_[at]) || text_[at] == ',' || text_[at] == ':')) ++at;
    return at;
  }
  // The lexer reads one byte past a number unless the text ends there.
  std::size_t number_end() const {
    if (consumed_ == 0) return 0;
    const char last = text_[consumed_ - 1];
    // For "[12]" the ']' has already been read, so consumed_ 4 gives end 3; for the text "12"
    // alone consumed_ 2 ends in a digit and is kept.
    return (last >= '0' && last <= '9') ? consumed_ : consumed_ - 1;
  }

  bool scalar(Value v, std::size_t end) {
    // begin is derived before prev_end_ moves, so it is found from the end of the previous token.
    v.begin = value_begin();
    v.end = end;
    prev_end_ = end;
    place(std::move(v));
    return true;
  }
  void place(Value v) {
    // With no container open the value becomes the root; root_end_ later lets parse_error tell
    // trailing text from other faults.
    if (stack_.empty()) {
      root_ = std::move(v);
      root_done_ = true;
      root_end_ = root_.end;
    } else {
      stack_.back().children.push_back(std::move(v));
    }
  }
  bool open(Kind kind) {
    // At most kMaxDepth containers may be open at once; the refusal is placed just past the
    // bracket that would exceed that.
    if (stack_.size() + 1 > kMaxDepth) return fail_at("recursion limit exceeded", consumed_);
    Value v;
    v.kind = kind;
    // consumed_ is just past the opening bracket here, so begin is the bracket itself.
    v.begin = consumed_ - 1;
    prev_end_ = consumed_;
    stack_.push_back(std::move(v));
    return true;
  }
  bool close() {
    // The finished container is popped before it is placed, so it joins its parent or becomes the
    // root; its end is just past the closing bracket.
    Value v = std::move(stack_.back());
    stack_.pop_back();
    v.end = consumed_;
    prev_end_ = consumed_;
    place(std::move(v));
    return true;
  }
  bool fail_at(std::string message, std::size_t offset) {
    // Only the first refusal is kept; later callbacks and parse_error return false without
    // replacing it.
    if (!error_) {
      error_ = ReadError{std::move(message)};
      error_offset_ = offset;
    }
    return false;
  }

  // The first byte of the word the lexer was reading when it stopped at `position`
  // (which counts the offending byte).
  char literal_start(std::size_t position) const {
    // For "[trux]" the lexer stops at 'x', and walking back over 'u', 'r', 't' gives 't' and
    // "expected ident"; "[xyz]" gives 'x' and "expected value".
    std::size_t at = std::min(position, text_.size());
    if (at == 0) return 0;
    --at;
    while (at > 0 && text_[at - 1] >= 'a' && text_[at - 1] <= 'z') --at;
    return text_[at];
  }

  std::string syntax_message(std::string_view what, char first) const {
    // The library's exception text is matched by substring, in this order, and mapped to a fixed
    // sentence; any text that matches nothing becomes "expected value".
    auto has = [&](std::string_view s) { return what.find(s) != std::string_view::npos; };
    if (has("missing closing quote")) return "EOF while parsing a string";
    if (has("unexpected end of input")) {
      // nlohmann takes a NUL byte for the end of the input; inside the text it is not
      if (consumed_ < text_.size()) return "expected value";
      // At the real end of the text the sentence names the innermost open container, or a value
      // when none is open.
      if (stack_.empty()) return "EOF while parsing a value";
      return stack_.back().kind == Kind::Object ? "EOF while parsing an object" : "EOF while parsing a list";
    }
    if (has("control character")) return "control character (\\u0000-\\u001F) found while parsing a string";
    if (has("ill-formed UTF-8")) return "invalid unicode code point";
    if (has("surrogate")) return "lone leading surrogate in hex escape";
    if (has("backslash") || has("4 hex digits")) return "invalid escape";
    if (has("invalid number")) return "invalid number";
    if (has("number overflow")) return "number out of range";
    if (has("invalid literal")) {
      return (first == 't' || first == 'f' || first == 'n') ? "expected ident" : "expected value";
    }
    if (has("object key")) return "key must be a string";
    if (has("object separator")) return "expected `:`";
    if (has("expected '}'")) return "expected `,` or `}`";
    if (has("expected ']'")) return "expected `,` or `]`";
    return "expected value";
  }

  std::string_view text_;
  // The number of bytes the lexer has read, written through the pointer held by CountingIterator.
  std::size_t consumed_ = 0;
  // The end of the last placed value, key or opening bracket; value_begin scans forward from here.
  std::size_t prev_end_ = 0;
  // Open arrays and objects, innermost last.
  std::vector<Value> stack_;
  Value root_;
  bool root_done_ = false;
  std::size_t root_end_ = 0;
  // The first refusal and its byte offset; once it is set the parse stops.
  std::optional<ReadError> error_;
  std::size_t error_offset_ = 0;
};

// Zeroes every string value and every key, depth first; Document runs this before its tree is
// dropped or replaced.
void wipe_tree(Value& v) {
  if (!v.text.empty()) sodium_memzero(v.text.data(), v.text.size());
  for (std::string& k : v.keys) {
    if (!k.empty()) sodium_memzero(k.data(), k.size());
  }
  for (Value& child : v.children) wipe_tree(child);
}

std::vector<std::size_t> line_starts_of(std::string_view text) {
  // Offset 0 plus the offset after each LF, so "a\nb" gives {0, 2}; a CR alone does not start a
  // line.
  std::vector<std::size_t> starts{0};
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (nl == nullptr) break;
    p = static_cast<const char*>(nl) + 1;
    starts.push_back(static_cast<std::size_t>(p - text.data()));
  }
  return starts;
}

Position position_in(const std::vector<std::size_t>& starts, std::size_t offset) {
  const auto it = std::upper_bound(starts.begin(), starts.end(), offset);
  const auto line = static_cast<std::size_t>(it - starts.begin());
  return {line, offset - starts[line - 1]};
}

// Whether `child`, a member of an array or object `depth` levels below the root (the
// root is at 0), would be an array or object nested deeper than kMaxDepth levels.
bool beyond_depth_limit(const nlohmann::json& child, std::size_t depth) {
  // A root container counts as level 1, and a structured child of a value at depth d counts as
  // level d + 2, so this applies the same kMaxDepth bound as the parser's open-container limit.
  return child.is_structured() && depth + 2 > kMaxDepth;
}

Value convert(const nlohmann::json& j, std::size_t depth) {
  Value v;
  using T = nlohmann::json::value_t;
  switch (j.type()) {
    // Null and discarded values become the default Value, the same one the parser builds for null.
    case T::null:
    case T::discarded:
      break;
    case T::boolean:
      v.kind = Kind::Bool;
      v.boolean = j.get<bool>();
      break;
    case T::number_integer: {
      const auto n = j.get<std::int64_t>();
      // Non-negative integers become Unsigned, as the parser reports them, so both sources give
      // the same kind.
      if (n >= 0) {
        v.kind = Kind::Unsigned;
        v.unsigned_ = static_cast<std::uint64_t>(n);
      } else {
        v.kind = Kind::Signed;
        v.signed_ = n;
      }
      v.text = std::to_string(n);
      break;
    }
    case T::number_unsigned:
      v.kind = Kind::Unsigned;
      v.unsigned_ = j.get<std::uint64_t>();
      v.text = std::to_string(v.unsigned_);
      break;
    case T::number_float:
      v.kind = Kind::Float;
      v.floating = j.get<double>();
      // With no source text, the text is rebuilt: to_string for integers and format_float for
      // floats.
      v.text = format_float(v.floating);
      break;
    case T::string:
      v.kind = Kind::String;
      v.text = j.get_ref<const std::string&>();
      break;
    case T::binary:
      v.kind = Kind::Array;
      // A binary value becomes an array of its bytes as unsigned integers.
      for (const std::uint8_t b : j.get_binary()) {
        Value e;
        e.kind = Kind::Unsigned;
        e.unsigned_ = b;
        e.text = std::to_string(b);
        v.children.push_back(std::move(e));
      }
      break;
    case T::array:
      v.kind = Kind::Array;
      v.children.reserve(j.size());
      for (const auto& e : j) {
        if (beyond_depth_limit(e, depth)) continue;  // deeper levels are left out (see the header)
        v.children.push_back(convert(e, depth + 1));
      }
      break;
    case T::object:
      v.kind = Kind::Object;
      for (const auto& [key, value] : j.items()) {
        if (beyond_depth_limit(value, depth)) continue;
        v.keys.push_back(key);
        // Converted keys have no place in any text, so key_ends holds 0.
        v.key_ends.push_back(0);
        v.children.push_back(convert(value, depth + 1));
      }
      break;
  }
  return v;
}

}  // namespace

const Value* Value::find(std::string_view key) const {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Linear scan; when keys repeat, the first one wins.
    if (keys[i] == key) return &children[i];
  }
  return nullptr;
}

Document::~Document() { wipe_tree(root_); }

Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    // The tree about to be replaced is wiped first; the self check stops a document from wiping
    // the tree it would keep.
    wipe_tree(root_);
    root_ = std::move(other.root_);
    line_starts_ = std::move(other.line_starts_);
    has_positions_ = other.has_positions_;
  }
  return *this;
}

Position Document::position_after(std::size_t offset) const {
  // Documents built by document_from_json have no positions and answer a default Position.
  if (!has_positions_ || line_starts_.empty()) return {};
  return position_in(line_starts_, offset);
}

Position Document::start_of(const Value& value) const {
  if (!has_positions_ || line_starts_.empty()) return {};
  Position p = position_in(line_starts_, value.begin);
  // begin is the index of the value's first byte, so 1 is added to give a 1-based column;
  // position_after instead expects an offset already one past a byte.
  p.column += 1;
  return p;
}

std::string position_suffix(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return " at line " + std::to_string(line) + " column " + std::to_string(offset - line_start);
}

std::optional<ReadError> check_text_start(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return ReadError{"expected value" + position_suffix(text, 1)};
  return std::nullopt;
}

std::optional<ReadError> check_text_end(std::string_view text, std::size_t value_end) {
  std::size_t rest = std::min(value_end, text.size());
  while (rest < text.size() && is_json_space(text[rest])) ++rest;
  if (rest == text.size()) return std::nullopt;
  // Only JSON white space may follow the root; the first other byte is reported with a 1-based
  // column, as in the parser's trailing branch.
  return ReadError{"trailing characters" + position_suffix(text, rest + 1)};
}

Result<Document, ReadError> parse_json(std::string_view text) {
  std::vector<std::size_t> starts = line_starts_of(text);
  // Offsets are clamped to the text and turned into line and column with the same table the
  // Document keeps.
  auto with_position = [&](ReadError e, std::size_t offset) {
    const Position p = position_in(starts, std::min(offset, text.size()));
    e.message += " at line " + std::to_string(p.line) + " column " + std::to_string(p.column);
    return e;
  };
  if (auto fault = check_text_start(text)) return fail(std::move(*fault));
  Builder builder(text);
  const char* base = text.data();
  CountingIterator first(base, base, builder.consumed());
  CountingIterator last(base, base + text.size(), builder.consumed());
  bool ok = false;
  try {
    // strict is true, so the library refuses anything after the root value; comments are not
    // accepted.
    ok = nlohmann::json::sax_parse(first, last, &builder, nlohmann::json::input_format_t::json, true, false);
  } catch (const std::exception&) {
    ok = false;  // the SAX parser reports errors through parse_error; this is a safety net
  }
  if (!ok || builder.failed()) {
    // A failure with no recorded sentence answers "expected value"; its offset is then
    // error_offset_'s initial 0.
    ReadError e = builder.failed() ? builder.take_error() : ReadError{"expected value"};
    return fail(with_position(std::move(e), builder.error_offset()));
  }
  // Checked again after a successful parse: any byte after root_end() that is not white space is
  // refused.
  if (auto fault = check_text_end(text, builder.root_end())) return fail(std::move(*fault));
  return Document(builder.take_root(), std::move(starts), true);
}

// Values converted here carry no offsets, and positions are turned off.
Document document_from_json(const nlohmann::json& value) { return Document(convert(value, 0), {}, false); }

std::string describe(const Value& value) {
  switch (value.kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return value.boolean ? "boolean `true`" : "boolean `false`";
    case Kind::Unsigned: return "integer `" + std::to_string(value.unsigned_) + "`";
    case Kind::Signed: return "integer `" + std::to_string(value.signed_) + "`";
    case Kind::Float: return "floating point `" + format_float(value.floating) + "`";
    case Kind::String: return "string " + debug_quoted(value.text);
    case Kind::Array: return "sequence";
    case Kind::Object: return "map";
  }
  return "null";
}

std::string describe(const nlohmann::json& value) {
  // Containers are described without converting their members.
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  return describe(convert(value, 0));
}

std::string debug_quoted(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case 0: out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace tarnwell::json
