/*
 * Holds one command's arguments as parsed JSON and wipes every string copy: the raw text right
 * after parsing, a parse result that is not an object straight away, and what remains in the
 * destructor. Lookups answer only when the arguments are an object, and the error helpers build
 * sentences naming the command and key.
 */
#include "app/lib/dispatch/command_args.h"

#include <cstdio>
#include <vector>

#include "core/base/secret.h"

namespace tarnwell::app {
namespace {

// Walks the value with a stack of its own: the page may nest arrays a hundred thousand
// levels deep, far beyond what a recursive walk can take on a worker thread's stack.
void wipe_json_strings(nlohmann::json& root) {
  // Each node is popped and, for arrays and objects, its children pushed, so depth costs heap
  // memory, not call stack, and strings at every depth get wiped.
  std::vector<nlohmann::json*> pending{&root};
  while (!pending.empty()) {
    nlohmann::json* v = pending.back();
    pending.pop_back();
    if (v->is_string()) {
      wipe_string(v->get_ref<std::string&>());
    } else if (v->is_array() || v->is_object()) {
      for (auto& child : *v) pending.push_back(&child);
    }
  }
}

}  // namespace

CommandArgs::CommandArgs(std::string command, std::string& args_json) : command_(std::move(command)) {
  // With exceptions off, malformed input gives a discarded value, which is not an object, so args_
  // keeps its default and every lookup finds nothing.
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
  return json::ArgumentReader(args_, command_).text(key);
}

// An absent key and an explicit null both give an empty optional; any other value must pass the
// same check as text().
Result<std::optional<std::string>, std::string> CommandArgs::optional_text(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (v == nullptr || v->is_null()) return std::optional<std::string>{};
  auto t = text(key);
  if (!t) return fail(std::move(t).error());
  return std::optional<std::string>(std::move(t).value());
}

std::string CommandArgs::missing(std::string_view key) const {
  return json::invalid_args_message(key, command_, json::missing_key_message(command_, key));
}

std::string CommandArgs::invalid(std::string_view key, std::string_view reason) const {
  return json::invalid_args_message(key, command_, reason);
}

}  // namespace tarnwell::app
