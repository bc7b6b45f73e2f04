/*
 * Implements the strict readers declared in the header. Reader words positioned type and value
 * errors, and each read_value overload checks a Value's kind (and range, for integers) before
 * copying it out. RecordReader stores field declarations, and finish then applies them in an
 * object walk or a positional array walk. ArgumentReader looks a member up in an nlohmann object
 * and converts it to a Document only to read or describe it.
 */
#include "core/codec/json_reader.h"

#include <limits>

namespace tarnwell::json {
namespace {

bool is_container(const Value& v) { return v.kind == Kind::Array || v.kind == Kind::Object; }

}  // namespace

ReadError Reader::error_at(std::string message, std::size_t offset) const {
  // Positions are appended only in Text mode over a document that has them, so Value-mode messages
  // and position-less documents get the bare message.
  if (mode_ == Mode::Text && doc_->has_positions()) {
    const Position p = doc_->position_after(offset);
    message += " at line " + std::to_string(p.line) + " column " + std::to_string(p.column);
  }
  return ReadError{std::move(message)};
}

ReadError Reader::type_error(const Value& found, std::string_view expected) const {
  std::string message = "invalid type: " + describe(found) + ", expected ";
  message += expected;
  // A streaming reader stops before an array or object it cannot take, after a scalar.
  return error_at(std::move(message), is_container(found) ? found.begin : found.end);
}

ReadError Reader::value_error(const Value& found, std::string_view expected) const {
  std::string message = "invalid value: " + describe(found) + ", expected ";
  message += expected;
  return error_at(std::move(message), found.end);
}

Status<ReadError> read_value(const Reader& r, const Value& v, std::string& out) {
  if (v.kind != Kind::String) return fail(r.type_error(v, "a string"));
  out = v.text;
  return {};
}

Status<ReadError> read_value(const Reader& r, const Value& v, bool& out) {
  if (v.kind != Kind::Bool) return fail(r.type_error(v, "a boolean"));
  out = v.boolean;
  return {};
}

Status<ReadError> read_value(const Reader& r, const Value& v, std::uint64_t& out) {
  switch (v.kind) {
    case Kind::Unsigned:
      out = v.unsigned_;
      return {};
    // A Signed value is always negative, so it has the right kind but is out of range for u64.
    // Floats, strings and the other kinds are the wrong kind.
    case Kind::Signed:
      return fail(r.value_error(v, "u64"));
    default:
      return fail(r.type_error(v, "u64"));
  }
}

Status<ReadError> read_value(const Reader& r, const Value& v, std::uint32_t& out) {
  switch (v.kind) {
    case Kind::Unsigned:
      // Example: 4294967296 is Unsigned but exceeds the u32 maximum, so it is an invalid value,
      // not an invalid type.
      if (v.unsigned_ > std::numeric_limits<std::uint32_t>::max()) return fail(r.value_error(v, "u32"));
      out = static_cast<std::uint32_t>(v.unsigned_);
      return {};
    case Kind::Signed:
      return fail(r.value_error(v, "u32"));
    default:
      return fail(r.type_error(v, "u32"));
  }
}

Status<ReadError> read_value(const Reader& r, const Value& v, std::int64_t& out) {
  switch (v.kind) {
    case Kind::Unsigned:
      // Example: 9223372036854775808 parses as Unsigned and is one above the i64 maximum, so it is
      // refused as an invalid value.
      if (v.unsigned_ > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return fail(r.value_error(v, "i64"));
      }
      out = static_cast<std::int64_t>(v.unsigned_);
      return {};
    case Kind::Signed:
      out = v.signed_;
      return {};
    default:
      return fail(r.type_error(v, "i64"));
  }
}

Status<ReadError> read_value(const Reader& r, const Value& v, double& out) {
  switch (v.kind) {
    case Kind::Unsigned:
      // Integer kinds are accepted as f64; magnitudes above 2^53 round to the nearest double.
      out = static_cast<double>(v.unsigned_);
      return {};
    case Kind::Signed:
      out = static_cast<double>(v.signed_);
      return {};
    case Kind::Float:
      out = v.floating;
      return {};
    default:
      return fail(r.type_error(v, "f64"));
  }
}

Status<ReadError> read_value(const Reader& r, const Value& v, std::map<std::string, std::string>& out) {
  if (v.kind != Kind::Object) return fail(r.type_error(v, "a map"));
  out.clear();
  for (std::size_t i = 0; i < v.keys.size(); ++i) {
    std::string text;
    if (auto s = read_value(r, v.children[i], text); !s) return s;
    out.insert_or_assign(v.keys[i], std::move(text));  // a repeated key keeps its last value
  }
  return {};
}

RecordReader& RecordReader::custom(std::string key, Need need, FieldFn read) {
  fields_.push_back(Field{std::move(key), need, std::move(read)});
  return *this;
}

Status<ReadError> RecordReader::finish() {
  // An object is accepted in either form and an array only when the record allows ObjectOrArray.
  // Anything else is an invalid type against "struct " plus the name.
  if (value_.kind == Kind::Object) return finish_object();
  if (value_.kind == Kind::Array && form_ == Form::ObjectOrArray) return finish_array();
  return fail(reader_.type_error(value_, "struct " + name_));
}

Status<ReadError> RecordReader::finish_object() {
  const std::size_t count = value_.keys.size();
  // seen is indexed like fields_ and marks each declared field already read, for both the
  // duplicate check and the missing-field pass.
  std::vector<bool> seen(fields_.size(), false);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& key = value_.keys[i];
    std::size_t field = fields_.size();
    for (std::size_t j = 0; j < fields_.size(); ++j) {
      if (fields_[j].key == key) {
        field = j;
        break;
      }
    }
    if (field == fields_.size()) continue;  // unknown key: skipped whatever its value
    if (reader_.mode() == Mode::Value) {
      // An already parsed object holds one value per key: the last one.
      bool later = false;
      // The scan looks only at later members, so the last occurrence is read and earlier ones
      // never reach the duplicate check.
      for (std::size_t k = i + 1; k < count && !later; ++k) later = value_.keys[k] == key;
      if (later) continue;
    }
    if (seen[field]) {
      // The duplicate is placed just past its key's closing quote, or at the object's end when
      // key_ends has no entry for this member.
      const std::size_t at = i < value_.key_ends.size() ? value_.key_ends[i] : value_.end;
      return fail(reader_.error_at("duplicate field `" + key + "`", at));
    }
    seen[field] = true;
    if (auto s = fields_[field].read(value_.children[i]); !s) return s;
  }
  for (std::size_t j = 0; j < fields_.size(); ++j) {
    // Runs only after every member has been read, so an error inside a member wins over a missing
    // field. The message is placed just past the object's last byte.
    if (!seen[j] && fields_[j].need == Need::Required) {
      return fail(reader_.error_at("missing field `" + fields_[j].key + "`", value_.end));
    }
  }
  return {};
}

Status<ReadError> RecordReader::finish_array() {
  const std::size_t found = value_.children.size();
  for (std::size_t j = 0; j < fields_.size(); ++j) {
    if (j < found) {
      if (auto s = fields_[j].read(value_.children[j]); !s) return s;
    } else if (fields_[j].need == Need::Required) {
      const std::size_t n = fields_.size();
      // Example: three declared fields, two elements and a required third field give "invalid
      // length 2, expected struct X with 3 elements".
      std::string expected = "struct " + name_ + " with " + std::to_string(n) + (n == 1 ? " element" : " elements");
      return fail(reader_.error_at("invalid length " + std::to_string(j) + ", expected " + expected, value_.end));
    }
  }
  if (found > fields_.size()) {
    if (reader_.mode() == Mode::Text) {
      // The +1 makes the column count the surplus element's first byte. For example, "[1,2]" read
      // with one field stops after "[1,2", at column 4.
      return fail(reader_.error_at("trailing characters", value_.children[fields_.size()].begin + 1));
    }
    return fail(reader_.error_at("invalid length " + std::to_string(found) + ", expected fewer elements in array",
                                 value_.end));
  }
  return {};
}

std::string invalid_args_message(std::string_view key, std::string_view command, std::string_view reason) {
  std::string out = "invalid args `";
  out += key;
  out += "` for command `";
  out += command;
  out += "`: ";
  out += reason;
  return out;
}

std::string missing_key_message(std::string_view command, std::string_view key) {
  std::string out = "command ";
  out += command;
  out += " missing required key ";
  out += key;
  return out;
}

ArgumentReader::ArgumentReader(const nlohmann::json& args, std::string command)
    : args_(args), command_(std::move(command)) {}

const nlohmann::json* ArgumentReader::find(std::string_view key) const {
  if (!args_.is_object()) return nullptr;
  const auto it = args_.find(std::string(key));
  return it == args_.end() ? nullptr : &*it;
}

std::string ArgumentReader::missing(std::string_view key) const {
  // Example: a missing key name for command login gives "invalid args `name` for command `login`:
  // command login missing required key name".
  return invalid_args_message(key, command_, missing_key_message(command_, key));
}

std::string ArgumentReader::invalid(std::string_view key, std::string_view reason) const {
  return invalid_args_message(key, command_, reason);
}

Result<std::string, std::string> ArgumentReader::text(std::string_view key) const {
  const nlohmann::json* member = find(key);
  if (member == nullptr) return fail(missing(key));
  if (member->is_string()) return member->get<std::string>();
  // The member is converted only so describe words its kind the way the readers do. The result has
  // no positions, so no location is added.
  const Document doc = document_from_json(*member);
  return fail(invalid(key, "invalid type: " + describe(doc.root()) + ", expected a string"));
}

}  // namespace tarnwell::json
