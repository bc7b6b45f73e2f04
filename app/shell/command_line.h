// The program's command line: nothing, or "--automation" alone (the window may then
// be driven by WebKitWebDriver for end-to-end tests, and skips the process hygiene of
// process_hygiene.h). Pure; thread-safe.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell::app {

struct CommandLine {
  bool automation = false;
};

inline constexpr std::string_view kUsage = "usage: tarnwell [--automation]";

// `args` excludes the program name. Fails with the line to print.
[[nodiscard]] Result<CommandLine, std::string> parse_command_line(std::span<const std::string_view> args);

}  // namespace tarnwell::app
