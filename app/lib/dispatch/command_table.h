// The table of the 49 commands the page may call: for each name, whether it runs on
// the command thread or on a worker, whether it records activity, the arguments it
// reads, and the handler that serves it.
//
// Names, kinds, activity and argument keys are fixed here; the command areas only
// install handlers. A name with no handler installed answers
// "{name} is not available in this build" (after its arguments were checked).
//
// How a command area registers (one function per area, called from
// `register_all_commands` in registration.cpp):
//
//   void register_item_commands(CommandTable& table) {
//     // All-text arguments: the table reads them (in its order) before the body runs.
//     must(table.install_text("get_item", [](const AppState& state, TextArgs& args) {
//       const std::string& id = args[0];
//       auto guard = lock_state(state);
//       ...
//       return Reply::value(json_text);   // or Reply::error("item not found")
//     }));
//     // Record arguments: decode them yourself first; return the body or the sentence.
//     must(table.install("set_settings", [](const CommandArgs& args) -> Result<CommandBody, std::string> {
//       const nlohmann::json* v = args.find("settings");
//       if (v == nullptr) return fail(args.missing("settings"));
//       ... on a bad value: return fail(args.invalid("settings", reader_message));
//       return CommandBody([settings](const AppState& state) { ... return Reply::value("null"); });
//     }));
//   }
//
// The frame around every handler: arguments are decoded first (a refusal answers the
// argument sentence, records no activity and runs no body); then `touch_activity` for
// commands that record activity; then the body, on the command thread (synchronous
// commands, one after another in arrival order) or on a worker thread (asynchronous
// ones). A body that throws answers "task {id} panicked with message \"…\"" and, if it
// held the state lock, leaves it poisoned.
//
// Thread-safety: fill the table before the dispatcher starts; afterwards it is only read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/dispatch/command_args.h"
#include "app/lib/dispatch/invocation.h"
#include "app/lib/state/app_state.h"
#include "core/base/result.h"

namespace tarnwell::app {

// Where a command runs.
enum class CommandKind {
  Here,   // answered by the dispatcher's own commands, on the command thread
  Sync,   // a command area's synchronous command, on the command thread
  Async,  // a command area's asynchronous command, body on a worker thread
};

enum class ArgKind {
  Text,          // required JSON string
  OptionalText,  // JSON string, null or absent
  Record,        // required JSON value read by the command's own record reader
  OptionalRecord // JSON value, null or absent, read by the command's own reader
};

struct ArgSpec {
  std::string_view key;
  ArgKind kind;
};

struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  bool records_activity;
  std::span<const ArgSpec> args;  // in the order they are read
};

// The body of one accepted call: runs with the state handle and answers once.
using CommandBody = std::function<Reply(const AppState&)>;
// Decodes a call's arguments: the body to run, or the argument sentence.
using CommandHandler = std::function<Result<CommandBody, std::string>(const CommandArgs&)>;

// The text arguments of a call, in the table's order; wiped when destroyed.
class TextArgs final {
 public:
  TextArgs() = default;
  explicit TextArgs(std::vector<std::optional<std::string>> values) : values_(std::move(values)) {}
  TextArgs(TextArgs&& other) noexcept = default;
  TextArgs& operator=(TextArgs&&) = delete;
  TextArgs(const TextArgs&) = delete;
  TextArgs& operator=(const TextArgs&) = delete;
  ~TextArgs();

  // A required argument (always present once the call was accepted).
  std::string& operator[](std::size_t i) { return *values_.at(i); }
  // An optional argument: nullopt when absent or null.
  [[nodiscard]] const std::optional<std::string>& optional(std::size_t i) const { return values_.at(i); }
  [[nodiscard]] std::size_t size() const { return values_.size(); }

 private:
  std::vector<std::optional<std::string>> values_;
};

using TextBody = std::function<Reply(const AppState&, TextArgs&)>;

// The specs of all 49 commands, in no particular order.
[[nodiscard]] std::span<const CommandSpec> all_command_specs();
// The spec of a name (byte-exact, case-sensitive), or nullptr for an unknown name.
[[nodiscard]] const CommandSpec* find_command_spec(std::string_view name);

class CommandTable final {
 public:
  CommandTable();

  // Installs the handler of a known command. Refuses an unknown name and a second
  // handler for one name.
  [[nodiscard]] Status<std::string> install(std::string_view name, CommandHandler handler);
  // Installs a body for a command whose arguments are all texts: the frame reads them
  // in the table's order (optional ones may be null or absent) and hands them over.
  [[nodiscard]] Status<std::string> install_text(std::string_view name, TextBody body);

  struct Entry {
    const CommandSpec* spec = nullptr;
    CommandHandler handler;  // empty: "not available in this build"
  };
  // The entry of a known name, or nullptr.
  [[nodiscard]] const Entry* find(std::string_view name) const;

  // The handler the frame uses: the installed one, or the stand-in that checks the
  // table's arguments and answers "{name} is not available in this build".
  [[nodiscard]] Result<CommandBody, std::string> prepare(const Entry& entry, const CommandArgs& args) const;

 private:
  std::vector<Entry> entries_;  // same order as all_command_specs()
};

// Reads a command's text arguments as the table lists them. Error: the sentence.
[[nodiscard]] Result<TextArgs, std::string> read_text_args(const CommandSpec& spec, const CommandArgs& args);

// Aborts with the message when a registration failed (a programming error).
void must(Status<std::string> status);

}  // namespace tarnwell::app
