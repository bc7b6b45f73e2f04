#include "app/shell/bridge_message.h"

#include <nlohmann/json.hpp>

#include "app/shell/known_commands.h"

namespace tarnwell::app {

using Json = nlohmann::ordered_json;

std::string unknown_command_sentence(std::string_view command) {
  return "command " + std::string(command) + " not found";
}

Result<Invocation, std::string> parse_bridge_message(std::string_view json_text, const InvokeKey& key,
                                                     std::uint64_t call_id) {
  // Reading is iterative, but writing the arguments back out recurses once per level:
  // a message nested deeper than any the page sends is refused before that.
  bool too_deep = false;
  const Json::parser_callback_t depth_limit = [&too_deep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth > kMaxMessageDepth) too_deep = true;
    return !too_deep;
  };
  Json msg = Json::parse(json_text, depth_limit, /*allow_exceptions=*/false);
  if (too_deep || msg.is_discarded() || !msg.is_object()) return fail(std::string(kMalformedMessage));

  const auto key_it = msg.find("key");
  if (key_it == msg.end() || !key_it->is_string() || !key.matches(key_it->get_ref<const std::string&>())) {
    return fail(std::string(kBadInvokeKey));
  }

  const auto cmd_it = msg.find("command");
  if (cmd_it == msg.end() || !cmd_it->is_string()) return fail(std::string(kMalformedMessage));
  const auto& command = cmd_it->get_ref<const std::string&>();
  if (!is_known_command(command)) return fail(unknown_command_sentence(command));

  Invocation call;
  call.call_id = call_id;
  call.command = command;

  const auto args_it = msg.find("args");
  if (args_it == msg.end() || args_it->is_null()) {
    call.args_json = "{}";
  } else if (args_it->is_object()) {
    call.args_json = args_it->dump();
  } else {
    return fail(std::string(kMalformedMessage));
  }

  const auto timed_it = msg.find("timed");
  if (timed_it != msg.end() && !timed_it->is_null()) {
    if (!timed_it->is_boolean()) return fail(std::string(kMalformedMessage));
    call.timed = timed_it->get<bool>();
  }
  return call;
}

namespace {

// Whether `text` is one JSON value and nothing else. nlohmann alone is not enough: it
// skips a leading byte-order mark and stops reading at a NUL byte, and the page's
// JSON.parse accepts neither.
bool is_json_value(std::string_view text) {
  if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF")) return false;
  return Json::accept(text);
}

}  // namespace

std::string reply_envelope(const Reply& reply) {
  if (reply.ok) {
    if (is_json_value(reply.body)) return R"({"ok":true,"value":)" + reply.body + "}";
    return Json{{"ok", false}, {"error", "the command answered an invalid value"}}.dump();
  }
  // Sentences are ours, but may carry text that came from elsewhere: replace bad UTF-8
  // rather than fail.
  return Json{{"ok", false}, {"error", reply.body}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tarnwell::app
