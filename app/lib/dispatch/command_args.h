// The arguments of one call, as the page sent them, and the one set of sentences with
// which every command refuses a bad argument:
//   "invalid args `{key}` for command `{cmd}`: {reason}"
// where the reason is "command {cmd} missing required key {key}" for an absent member,
// or the JSON reader's message for a value of the wrong kind, e.g.
//   "invalid type: integer `5`, expected a string".
//
// A call whose arguments text is not a JSON object is read as if it had no members.
// The parsed strings are overwritten with zeros when the object is destroyed (they may
// hold a master password).
//
// Ownership: owns its parsed copy. Thread-safety: none; one call, one owner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/codec/json_reader.h"

namespace tarnwell::app {

class CommandArgs final {
 public:
  // Parses `args_json` and wipes the source text.
  CommandArgs(std::string command, std::string& args_json);
  CommandArgs(CommandArgs&&) noexcept = default;
  CommandArgs& operator=(CommandArgs&&) noexcept = default;
  CommandArgs(const CommandArgs&) = delete;
  CommandArgs& operator=(const CommandArgs&) = delete;
  ~CommandArgs();

  [[nodiscard]] const std::string& command() const { return command_; }

  // The member's value, or nullptr when absent.
  [[nodiscard]] const nlohmann::json* find(std::string_view key) const;

  // A required JSON string. Error: the full argument sentence.
  [[nodiscard]] Result<std::string, std::string> text(std::string_view key) const;
  // An optional JSON string: absent and null both give nullopt.
  [[nodiscard]] Result<std::optional<std::string>, std::string> optional_text(std::string_view key) const;

  // A required argument read by the codec's record readers (a type with its own
  // `read_value`); the error is the full argument sentence.
  template <class T>
  [[nodiscard]] Result<T, std::string> value(std::string_view key) const {
    return json::ArgumentReader(args_, command_).value<T>(key);
  }
  // The same for an optional one: absent and null both give nullopt.
  template <class T>
  [[nodiscard]] Result<std::optional<T>, std::string> optional_value(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr || v->is_null()) return std::optional<T>{};
    auto r = value<T>(key);
    if (!r) return fail(std::move(r).error());
    return std::optional<T>(std::move(r).value());
  }

  // Full sentences for record readers built on `find`.
  [[nodiscard]] std::string missing(std::string_view key) const;
  [[nodiscard]] std::string invalid(std::string_view key, std::string_view reason) const;

 private:
  std::string command_;
  nlohmann::json args_;  // an object, or null when the text was not an object
};

}  // namespace tarnwell::app
