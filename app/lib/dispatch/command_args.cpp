#include "app/lib/dispatch/command_args.h"

#include <cstdio>

#include "core/base/secret.h"

namespace tarnwell::app {
namespace {

void wipe_json_strings(nlohmann::json& v) {
  if (v.is_string()) {
    wipe_string(v.get_ref<std::string&>());
  } else if (v.is_array() || v.is_object()) {
    for (auto& child : v) wipe_json_strings(child);
  }
}

std::string describe(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case nlohmann::json::value_t::number_float: {
      std::string t = v.dump();
      if (t.find_first_of(".eE") == std::string::npos) t += ".0";
      return "floating point `" + t + "`";
    }
    case nlohmann::json::value_t::string: return "string " + quoted_literal(v.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "unknown";
  }
}

}  // namespace

CommandArgs::CommandArgs(std::string command, std::string& args_json) : command_(std::move(command)) {
  nlohmann::json parsed = nlohmann::json::parse(args_json, nullptr, /*allow_exceptions=*/false);
  wipe_string(args_json);
  if (parsed.is_object()) {
    args_ = std::move(parsed);
  } else {
    wipe_json_strings(parsed);
  }
}

CommandArgs::~CommandArgs() { wipe_json_strings(args_); }

const nlohmann::json* CommandArgs::find(std::string_view key) const {
  if (!args_.is_object()) return nullptr;
  auto it = args_.find(key);
  return it == args_.end() ? nullptr : &*it;
}

Result<std::string, std::string> CommandArgs::text(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (v == nullptr) return fail(missing(key));
  if (!v->is_string()) return fail(invalid(key, invalid_type_message(*v, "a string")));
  return v->get<std::string>();
}

Result<std::optional<std::string>, std::string> CommandArgs::optional_text(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (v == nullptr || v->is_null()) return std::optional<std::string>{};
  if (!v->is_string()) return fail(invalid(key, invalid_type_message(*v, "a string")));
  return std::optional<std::string>(v->get<std::string>());
}

std::string CommandArgs::missing(std::string_view key) const {
  return invalid(key, "command " + command_ + " missing required key " + std::string(key));
}

std::string CommandArgs::invalid(std::string_view key, std::string_view reason) const {
  std::string out = "invalid args `";
  out += key;
  out += "` for command `";
  out += command_;
  out += "`: ";
  out += reason;
  return out;
}

std::string invalid_type_message(const nlohmann::json& found, std::string_view expected) {
  return "invalid type: " + describe(found) + ", expected " + std::string(expected);
}

std::string quoted_literal(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[16];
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

}  // namespace tarnwell::app
