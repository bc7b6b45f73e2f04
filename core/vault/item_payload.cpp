/*
 * Reads an item payload from JSON text or from an already parsed value, and writes it back as
 * compact JSON. Both readers share one description of three record types (the payload, a custom
 * field, a password-history entry): each member has a key, a position and a kind, and text_member
 * and bool_member map a member index to its struct field. The text reader is a SAX handler with an
 * explicit frame stack and a single expectation state, so it can reject repeated keys and wrong
 * types with their line and column. A record may be an object keyed by member name or an array
 * giving the members in table order; unknown object keys are skipped.
 */
#include "core/vault/item_payload.h"

#include "core/codec/json_document.h"
#include "core/codec/json_writer.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace tarnwell {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Limit on open containers in the text reader. It is checked before each frame is pushed, so
// deeper input fails with "recursion limit exceeded".
constexpr std::size_t kMaxDepth = 128;

// ---------------------------------------------------------------------------
// Record descriptions shared by both readers.

enum class Rec : std::uint8_t { Payload, Field, History };
// Str and Bool are scalars written straight into a field; Fields and History are arrays of nested
// records; Data is an object whose values are strings.
enum class Kind : std::uint8_t { Str, Bool, Fields, History, Data };

// A key's position is its member index. text_member's case numbers, the array form of a payload
// and the writer's order all follow it, so entries must not move. For example, "favorite" is index
// 7, the payload's only Bool.
constexpr std::array<std::string_view, 14> kPayloadKeys = {
    "type",  "name",     "username", "password", "url",             "notes", "totp",
    "favorite", "folderId", "fields", "passwordHistory", "data", "createdAt", "updatedAt"};
// Parallel to kPayloadKeys: one kind per key, at the same index.
constexpr std::array<Kind, 14> kPayloadKinds = {
    Kind::Str, Kind::Str, Kind::Str, Kind::Str, Kind::Str, Kind::Str, Kind::Str,
    Kind::Bool, Kind::Str, Kind::Fields, Kind::History, Kind::Data, Kind::Str, Kind::Str};
constexpr std::array<std::string_view, 3> kFieldKeys = {"label", "value", "hidden"};
constexpr std::array<Kind, 3> kFieldKinds = {Kind::Str, Kind::Str, Kind::Bool};
constexpr std::array<std::string_view, 2> kHistoryKeys = {"password", "changedAt"};
constexpr std::array<Kind, 2> kHistoryKinds = {Kind::Str, Kind::Str};

// Each trailing return after a switch is reached only for a value outside the enum.
std::size_t member_count(Rec r) {
  switch (r) {
    case Rec::Payload: return kPayloadKeys.size();
    case Rec::Field: return kFieldKeys.size();
    case Rec::History: return kHistoryKeys.size();
  }
  return 0;
}

std::string_view member_key(Rec r, std::size_t i) {
  switch (r) {
    case Rec::Payload: return kPayloadKeys[i];
    case Rec::Field: return kFieldKeys[i];
    case Rec::History: return kHistoryKeys[i];
  }
  return {};
}

Kind member_kind(Rec r, std::size_t i) {
  switch (r) {
    case Rec::Payload: return kPayloadKinds[i];
    case Rec::Field: return kFieldKinds[i];
    case Rec::History: return kHistoryKinds[i];
  }
  return Kind::Str;
}

// Linear search. -1 means the key is no member of this record, and the reader then skips its
// value.
int find_member(Rec r, std::string_view key) {
  for (std::size_t i = 0; i < member_count(r); ++i) {
    if (member_key(r, i) == key) return static_cast<int>(i);
  }
  return -1;
}

// Names used in "expected" messages when a whole record has the wrong shape.
std::string_view record_name(Rec r) {
  switch (r) {
    case Rec::Payload: return "struct ItemPayload";
    case Rec::Field: return "struct CustomField";
    case Rec::History: return "struct PasswordHistoryEntry";
  }
  return {};
}

std::string_view kind_expectation(Kind k) {
  switch (k) {
    case Kind::Str: return "a string";
    case Kind::Bool: return "a boolean";
    case Kind::Fields:
    case Kind::History: return "a sequence";
    case Kind::Data: return "a map";
  }
  return {};
}

// Answers a pointer into the struct behind `target` for a Str member. The caller must pass a
// target whose type matches `r`; an index of another kind gives nullptr.
std::string* text_member(Rec r, void* target, std::size_t i) {
  switch (r) {
    case Rec::Payload: {
      auto* p = static_cast<ItemPayload*>(target);
      switch (i) {
        case 0: return &p->type;
        case 1: return &p->name;
        case 2: return &p->username;
        case 3: return &p->password;
        case 4: return &p->url;
        case 5: return &p->notes;
        case 6: return &p->totp;
        case 8: return &p->folderId;
        case 12: return &p->createdAt;
        case 13: return &p->updatedAt;
        default: return nullptr;
      }
    }
    case Rec::Field: {
      auto* f = static_cast<CustomField*>(target);
      return i == 0 ? &f->label : i == 1 ? &f->value : nullptr;
    }
    case Rec::History: {
      auto* h = static_cast<PasswordHistoryEntry*>(target);
      return i == 0 ? &h->password : i == 1 ? &h->changedAt : nullptr;
    }
  }
  return nullptr;
}

// No index is needed, because each record has at most one Bool member (favorite, hidden) and
// History has none.
bool* bool_member(Rec r, void* target) {
  if (r == Rec::Payload) return &static_cast<ItemPayload*>(target)->favorite;
  if (r == Rec::Field) return &static_cast<CustomField*>(target)->hidden;
  return nullptr;
}


// For example, ("integer `5`", "a string") gives "invalid type: integer `5`, expected a string".
std::string invalid_type(std::string_view found, std::string_view expected) {
  std::string m = "invalid type: ";
  m.append(found);
  m.append(", expected ");
  m.append(expected);
  return m;
}

std::string duplicate_field(std::string_view key) {
  std::string m = "duplicate field `";
  m.append(key);
  m.append("`");
  return m;
}

// ---------------------------------------------------------------------------
// Reading from text: a SAX handler driven by nlohmann's strict parser. An input
// iterator that records how far the parser has read gives each error its place.

class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  // `mark` receives the new position after every increment. The end iterator is built without a
  // mark, so only the reading iterator moves it.
  CountingIterator(const char* p, const char** mark) : p_(p), mark_(mark) {}
  reference operator*() const { return *p_; }
  CountingIterator& operator++() {
    ++p_;
    if (mark_ != nullptr) *mark_ = p_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++*this;
    return old;
  }
  // Equality compares positions only, so the reading iterator meets the end iterator when the text
  // runs out.
  bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
  bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

 private:
  const char* p_ = nullptr;
  const char** mark_ = nullptr;
};

// Keeps one frame per open container and an expectation of what the next value must be. Each SAX
// callback checks the value against that expectation and stores it, then after_value moves the
// expectation on. Returning false stops nlohmann's parse, with `error` holding the handler's own
// message.
class PayloadSax {
 public:
  PayloadSax(std::string_view text, const char** mark) : text_(text), mark_(mark) {}

  // Outcome.
  ItemPayload payload;
  std::optional<std::string> error;  // set when the handler stopped the parse
  bool done = false;                 // the top-level value is complete

  // Tells the end-of-input message which closing bracket the parser still awaited; a skipped value
  // remembers its bracket in is_array.
  [[nodiscard]] bool in_array_frame() const {
    return !stack_.empty() && (stack_.back().type == FrameType::RecordArray || stack_.back().type == FrameType::Seq ||
                               (stack_.back().type == FrameType::Skip && stack_.back().is_array));
  }
  [[nodiscard]] bool stack_empty() const { return stack_.empty(); }

  // --- nlohmann SAX interface -------------------------------------------------
  bool null() { return scalar("null", ScalarType::Null); }
  // The value is kept in a member because scalar receives only its description; scalar reads
  // bool_value_ back.
  bool boolean(bool v) {
    bool_value_ = v;
    return scalar(v ? "boolean `true`" : "boolean `false`", ScalarType::Bool);
  }
  bool number_integer(Json::number_integer_t v) { return scalar("integer `" + std::to_string(v) + "`", ScalarType::Other); }
  bool number_unsigned(Json::number_unsigned_t v) { return scalar("integer `" + std::to_string(v) + "`", ScalarType::Other); }
  bool number_float(Json::number_float_t /*v*/, const std::string& s) {
    return scalar("floating point `" + s + "`", ScalarType::Other);
  }
  // Only a pointer is kept; scalar moves the text out of the parser's string before this callback
  // returns.
  bool string(std::string& s) {
    string_value_ = &s;
    return scalar({}, ScalarType::Str);
  }
  bool binary(Json::binary_t& /*b*/) { return fail_here("invalid type: byte array"); }

  bool start_object(std::size_t /*n*/) { return start_container(false); }
  bool start_array(std::size_t /*n*/) { return start_container(true); }
  bool end_object() { return end_container(); }
  bool end_array() { return end_container(); }

  // Keys inside a skipped value are ignored. In a Map frame the key is held until its value
  // arrives. In a record object each member's bit in `seen` catches a repeat: "name" sets bit 1
  // the first time and fails with "duplicate field" the second time.
  bool key(std::string& k) {
    Frame& f = stack_.back();
    if (f.type == FrameType::Skip) return true;
    if (f.type == FrameType::Map) {
      map_key_ = std::move(k);
      expect_ = Expect{ExpectType::MapValue};
      return true;
    }
    // RecordObject
    int idx = find_member(f.rec, k);
    if (idx < 0) {
      expect_ = Expect{ExpectType::SkipValue};
      return true;
    }
    // The payload has 14 members, so every bit fits in 32.
    std::uint32_t bit = 1U << static_cast<unsigned>(idx);
    if ((f.seen & bit) != 0U) return fail_here(duplicate_field(k));
    f.seen |= bit;
    expect_ = Expect{ExpectType::Member, f.rec, static_cast<std::size_t>(idx), f.target};
    return true;
  }

  // Only the parser's text is kept; read_item_payload later strips its position and adds its own.
  bool parse_error(std::size_t /*pos*/, const std::string& /*tok*/, const nlohmann::detail::exception& ex) {
    parse_error_text_ = ex.what();
    return false;
  }

  [[nodiscard]] const std::string& parse_error_text() const { return parse_error_text_; }

  // " at line L column C" for the place the parser has read up to.
  [[nodiscard]] std::string position() const { return json::position_suffix(text_, consumed()); }

  // Where the top-level value ended (valid once `done`).
  [[nodiscard]] std::size_t value_end() const { return value_end_; }

 private:
  // RecordObject and RecordArray hold a record in either form; Seq holds the fields or history
  // list; Map holds the data object; Skip holds a container under an unknown key, at any depth.
  enum class FrameType : std::uint8_t { RecordObject, RecordArray, Seq, Map, Skip };
  // Top applies before the value starts. Key applies between an object's members. TooMany follows
  // the complete value or a record array's last member, so anything more is "trailing characters".
  enum class ExpectType : std::uint8_t { Top, Member, SeqElem, MapValue, SkipValue, Key, TooMany };
  enum class ScalarType : std::uint8_t { Null, Bool, Str, Other };

  // target and list point into `payload` or its vectors. A new element is added only to the vector
  // whose Seq frame is on top, after the previous element's frame was popped, so no live frame
  // points at a moved element.
  struct Frame {
    FrameType type;
    Rec rec = Rec::Payload;
    void* target = nullptr;       // ItemPayload*, CustomField*, PasswordHistoryEntry*
    std::size_t index = 0;        // next position in a RecordArray
    std::uint32_t seen = 0;       // members seen in a RecordObject
    Kind seq_kind = Kind::Fields;  // Seq: which list
    void* list = nullptr;         // Seq: the vector; Map: the map
    bool is_array = false;        // Skip: which bracket closes it
  };

  struct Expect {
    ExpectType type = ExpectType::Top;
    Rec rec = Rec::Payload;
    std::size_t index = 0;
    void* target = nullptr;
  };

  // Appends " at line L column C" for how far the parser has read.
  bool fail_here(std::string message) {
    error = std::move(message) + position();
    return false;
  }

  // What the value now starting should be, as text for an "expected" message.
  [[nodiscard]] std::string expected_text() const {
    // Member uses the member's kind; SeqElem names the record type of the list on top of the
    // stack.
    switch (expect_.type) {
      case ExpectType::Top: return std::string(record_name(Rec::Payload));
      case ExpectType::Member: return std::string(kind_expectation(member_kind(expect_.rec, expect_.index)));
      case ExpectType::SeqElem: return std::string(record_name(stack_.back().seq_kind == Kind::Fields ? Rec::Field : Rec::History));
      case ExpectType::MapValue: return "a string";
      default: return {};
    }
  }

  // Every scalar callback ends here. SkipValue drops the value; Member accepts only the member's
  // kind, e.g. a string for "name" or a boolean for "favorite"; MapValue accepts only a string.
  // Anything else breaks out to an "invalid type" error naming what was found and what was
  // expected.
  bool scalar(std::string found, ScalarType t) {
    switch (expect_.type) {
      case ExpectType::SkipValue: after_value(); return true;
      case ExpectType::TooMany: return fail_here("trailing characters");
      case ExpectType::Member: {
        Kind k = member_kind(expect_.rec, expect_.index);
        if (k == Kind::Str && t == ScalarType::Str) {
          *text_member(expect_.rec, expect_.target, expect_.index) = std::move(*string_value_);
          after_value();
          return true;
        }
        if (k == Kind::Bool && t == ScalarType::Bool) {
          *bool_member(expect_.rec, expect_.target) = bool_value_;
          after_value();
          return true;
        }
        break;
      }
      case ExpectType::MapValue:
        if (t == ScalarType::Str) {
          auto* m = static_cast<std::map<std::string, std::string>*>(stack_.back().list);
          (*m)[std::move(map_key_)] = std::move(*string_value_);  // a repeated key keeps its last value
          after_value();
          return true;
        }
        break;
      default: break;
    }
    // A string's description comes from json::describe of its text and is built only on this
    // failure path.
    if (t == ScalarType::Str) found = json::describe(Json(*string_value_));
    return fail_here(invalid_type(found, expected_text()));
  }

  bool start_container(bool is_array) {
    // The limit is counted before the switch, so skipped containers count toward it too.
    if (stack_.size() >= kMaxDepth) return fail_here("recursion limit exceeded");
    const std::string_view found = is_array ? "sequence" : "map";
    switch (expect_.type) {
      case ExpectType::SkipValue:
        stack_.push_back(Frame{FrameType::Skip});
        stack_.back().is_array = is_array;
        expect_ = Expect{ExpectType::SkipValue};
        return true;
      case ExpectType::TooMany: return fail_here("trailing characters");
      case ExpectType::Top:
        // The payload itself may be an object or an array in member order.
        push_record(Rec::Payload, &payload, is_array);
        return true;
      case ExpectType::SeqElem: {
        Frame& seq = stack_.back();
        if (seq.seq_kind == Kind::Fields) {
          auto* v = static_cast<std::vector<CustomField>*>(seq.list);
          // The element exists before its members are read, so a failing parse can leave a
          // half-filled element; the payload is then never returned.
          v->emplace_back();
          push_record(Rec::Field, &v->back(), is_array);
        } else {
          auto* v = static_cast<std::vector<PasswordHistoryEntry>*>(seq.list);
          v->emplace_back();
          push_record(Rec::History, &v->back(), is_array);
        }
        return true;
      }
      case ExpectType::Member: {
        Kind k = member_kind(expect_.rec, expect_.index);
        auto* p = static_cast<ItemPayload*>(expect_.target);
        if (is_array && (k == Kind::Fields || k == Kind::History)) {
          Frame f{FrameType::Seq};
          f.seq_kind = k;
          if (k == Kind::Fields) {
            // Each list starts from empty, so it holds only this value's elements.
            p->fields.clear();
            f.list = &p->fields;
          } else {
            p->passwordHistory.clear();
            f.list = &p->passwordHistory;
          }
          stack_.push_back(f);
          expect_ = Expect{ExpectType::SeqElem};
          return true;
        }
        if (!is_array && k == Kind::Data) {
          p->data.clear();
          Frame f{FrameType::Map};
          f.list = &p->data;
          stack_.push_back(f);
          expect_ = Expect{ExpectType::Key};
          return true;
        }
        // An array for a Str, Bool or Data member, or an object for a list member, falls through
        // to the invalid-type error.
        break;
      }
      default: break;
    }
    return fail_here(invalid_type(found, expected_text()));
  }

  // The array form expects member 0 at once; the object form waits for a key.
  void push_record(Rec rec, void* target, bool is_array) {
    Frame f{is_array ? FrameType::RecordArray : FrameType::RecordObject};
    f.rec = rec;
    f.target = target;
    stack_.push_back(f);
    if (is_array) {
      expect_ = Expect{ExpectType::Member, rec, 0, target};
    } else {
      expect_ = Expect{ExpectType::Key};
    }
  }

  // Closing a container completes one value of the enclosing frame, so after_value advances that
  // frame to its next key, index or element.
  bool end_container() {
    stack_.pop_back();
    after_value();
    return true;
  }

  // A value has been read completely in the context of the top frame.
  void after_value() {
    // An empty stack means the top-level value has just closed; its end offset is kept for
    // check_text_end.
    if (stack_.empty()) {
      done = true;
      value_end_ = consumed();
      expect_ = Expect{ExpectType::TooMany};
      return;
    }
    Frame& f = stack_.back();
    switch (f.type) {
      case FrameType::RecordObject:
      case FrameType::Map: expect_ = Expect{ExpectType::Key}; break;
      // Array form, e.g. a custom field ["l","v",true]: indices 0, 1 and 2 are expected in turn,
      // then TooMany. A fourth element fails, while a shorter array leaves the later members at
      // their defaults.
      case FrameType::RecordArray:
        ++f.index;
        if (f.index < member_count(f.rec)) {
          expect_ = Expect{ExpectType::Member, f.rec, f.index, f.target};
        } else {
          expect_ = Expect{ExpectType::TooMany};
        }
        break;
      case FrameType::Seq: expect_ = Expect{ExpectType::SeqElem}; break;
      case FrameType::Skip: expect_ = Expect{ExpectType::SkipValue}; break;
    }
  }

  std::string_view text_;
  const char** mark_;
  std::vector<Frame> stack_;
  Expect expect_{};
  std::string map_key_;
  std::string* string_value_ = nullptr;
  bool bool_value_ = false;
  std::string parse_error_text_;
  std::size_t value_end_ = 0;

  // The offset of the furthest position the counting iterator has reached.
  [[nodiscard]] std::size_t consumed() const { return static_cast<std::size_t>(*mark_ - text_.data()); }
};

// The part of nlohmann's parse-error text after "…column N: ".
std::string syntax_message(const std::string& what) {
  // For a text ending in "column 7: some message" this answers "some message"; without either
  // marker it answers the whole text.
  auto col = what.find("column ");
  if (col != std::string::npos) {
    auto colon = what.find(": ", col);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}

// ---------------------------------------------------------------------------
// Reading from a parsed value.

std::string describe(const Json& v) { return json::describe(v); }

using ReadError = std::optional<std::string>;

// Declared ahead because list members read nested records.
ReadError read_record_value(const Json& v, Rec rec, void* target);

// Checks the JSON type against the member's kind first, then writes into the matching field of
// `target`; list and Data members rebuild their container from empty.
ReadError read_member_value(const Json& v, Rec rec, void* target, std::size_t i) {
  Kind k = member_kind(rec, i);
  switch (k) {
    case Kind::Str:
      if (!v.is_string()) return invalid_type(describe(v), kind_expectation(k));
      *text_member(rec, target, i) = v.get<std::string>();
      return std::nullopt;
    case Kind::Bool:
      if (!v.is_boolean()) return invalid_type(describe(v), kind_expectation(k));
      *bool_member(rec, target) = v.get<bool>();
      return std::nullopt;
    case Kind::Fields: {
      if (!v.is_array()) return invalid_type(describe(v), kind_expectation(k));
      auto& out = static_cast<ItemPayload*>(target)->fields;
      out.clear();
      // Elements are appended as they are read, and the first failing element ends the read.
      for (const auto& e : v) {
        out.emplace_back();
        if (auto err = read_record_value(e, Rec::Field, &out.back())) return err;
      }
      return std::nullopt;
    }
    case Kind::History: {
      if (!v.is_array()) return invalid_type(describe(v), kind_expectation(k));
      auto& out = static_cast<ItemPayload*>(target)->passwordHistory;
      out.clear();
      for (const auto& e : v) {
        out.emplace_back();
        if (auto err = read_record_value(e, Rec::History, &out.back())) return err;
      }
      return std::nullopt;
    }
    case Kind::Data: {
      if (!v.is_object()) return invalid_type(describe(v), kind_expectation(k));
      auto& out = static_cast<ItemPayload*>(target)->data;
      out.clear();
      for (const auto& [key, val] : v.items()) {
        // A non-string value fails with "expected a string", as in the text reader's map.
        if (!val.is_string()) return invalid_type(describe(val), "a string");
        out[key] = val.get<std::string>();
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Object form: unknown keys are ignored, members are read in the object's key order, and the first
// error stops the read.
ReadError read_record_members(const Json& object, Rec rec, void* target) {
  for (const auto& [key, val] : object.items()) {
    int idx = find_member(rec, key);
    if (idx < 0) continue;
    if (auto err = read_member_value(val, rec, target, static_cast<std::size_t>(idx))) return err;
  }
  return std::nullopt;
}

// A record given as an array longer than its member count fails, e.g. four elements for a custom
// field give "invalid length 4, expected fewer elements in array".
ReadError read_record_value(const Json& v, Rec rec, void* target) {
  if (v.is_object()) return read_record_members(v, rec, target);
  if (v.is_array()) {
    if (v.size() > member_count(rec)) {
      return "invalid length " + std::to_string(v.size()) + ", expected fewer elements in array";
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (auto err = read_member_value(v[i], rec, target, i)) return err;
    }
    return std::nullopt;
  }
  // Any other value fails naming the record type, e.g. "expected struct CustomField".
  return invalid_type(describe(v), record_name(rec));
}

}  // namespace

Result<ItemPayload, PayloadError> read_item_payload(std::string_view text) {
  // json::check_text_start checks the text's opening before the parser runs; its fault message is
  // returned as it is.
  if (auto fault = json::check_text_start(text)) return fail(PayloadError{std::move(fault->message)});
  // `mark` starts at the text's first byte, and the reading iterator moves it forward.
  const char* mark = text.data();
  PayloadSax sax(text, &mark);
  CountingIterator first(text.data(), &mark);
  CountingIterator last(text.data() + text.size(), nullptr);
  bool ok = false;
  try {
    // Strict mode makes the parser reject anything after the value, which lands in the branches
    // below with `done` already set.
    ok = Json::sax_parse(first, last, &sax, Json::input_format_t::json, /*strict=*/true);
  } catch (const std::exception& e) {  // the parser reports through the handler; this is a safety net
    return fail(PayloadError{std::string(e.what()) + sax.position()});
  }
  if (ok && sax.done) {
    // nlohmann ends the text at a NUL byte; the whole text must be the one value.
    if (auto fault = json::check_text_end(text, sax.value_end())) return fail(PayloadError{std::move(fault->message)});
    return std::move(sax.payload);
  }
  // The handler's own message, which already carries a position, takes precedence over the
  // parser's.
  if (sax.error) return fail(PayloadError{*sax.error});
  std::string message;
  // The value completed but the parse still failed, so only something after the value can be the
  // cause.
  if (sax.done) {
    message = "trailing characters";
  } else if (mark == text.data() + text.size()) {
    message = sax.stack_empty() ? "EOF while parsing a value"
              : sax.in_array_frame() ? "EOF while parsing a list"
                                     : "EOF while parsing an object";
  } else {
    // Otherwise it is a syntax error: nlohmann's message without its own position, followed by
    // ours.
    message = syntax_message(sax.parse_error_text());
  }
  return fail(PayloadError{message + sax.position()});
}

Result<ItemPayload, PayloadError> read_item_payload_members(const nlohmann::json& object) {
  ItemPayload p;
  // Members absent from `object` keep ItemPayload's defaults.
  if (auto err = read_record_members(object, Rec::Payload, &p)) return fail(PayloadError{*err});
  return p;
}

void write_custom_fields(nlohmann::ordered_json& object, const std::vector<CustomField>& fields) {
  // The array is written even when empty, each entry with label, value and hidden in that order.
  auto arr = OrderedJson::array();
  for (const auto& f : fields) {
    OrderedJson e = OrderedJson::object();
    e["label"] = f.label;
    e["value"] = f.value;
    e["hidden"] = f.hidden;
    arr.push_back(std::move(e));
  }
  object["fields"] = std::move(arr);
}

void write_password_history(nlohmann::ordered_json& object, const std::vector<PasswordHistoryEntry>& history) {
  auto arr = OrderedJson::array();
  for (const auto& h : history) {
    OrderedJson e = OrderedJson::object();
    e["password"] = h.password;
    e["changedAt"] = h.changedAt;
    arr.push_back(std::move(e));
  }
  object["passwordHistory"] = std::move(arr);
}

void write_item_data(nlohmann::ordered_json& object, const std::map<std::string, std::string>& data) {
  OrderedJson m = OrderedJson::object();
  // The data object is written even when empty.
  for (const auto& [k, v] : data) m[k] = v;  // std::map iterates in byte order
  object["data"] = std::move(m);
}

// Every member is written, empty ones included, in kPayloadKeys order; ordered_json keeps that
// insertion order in the output.
void write_item_payload_members(nlohmann::ordered_json& o, const ItemPayload& p) {
  o["type"] = p.type;
  o["name"] = p.name;
  o["username"] = p.username;
  o["password"] = p.password;
  o["url"] = p.url;
  o["notes"] = p.notes;
  o["totp"] = p.totp;
  o["favorite"] = p.favorite;
  o["folderId"] = p.folderId;
  write_custom_fields(o, p.fields);
  write_password_history(o, p.passwordHistory);
  write_item_data(o, p.data);
  o["createdAt"] = p.createdAt;
  o["updatedAt"] = p.updatedAt;
}

Result<std::string, PayloadError> dump_compact(const nlohmann::ordered_json& value) {
  try {
    // Any exception from serialisation becomes a PayloadError carrying its message.
    return to_compact_json(value);
  } catch (const std::exception& e) {
    return fail(PayloadError{e.what()});
  }
}

Result<std::string, PayloadError> write_item_payload(const ItemPayload& payload) {
  OrderedJson o = OrderedJson::object();
  write_item_payload_members(o, payload);
  return dump_compact(o);
}

}  // namespace tarnwell
