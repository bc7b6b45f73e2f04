/*
 * Accepts no arguments, or exactly "--automation" alone; anything else, including a repeat or an
 * extra word, fails with the usage line.
 */
#include "app/shell/command_line.h"

namespace tarnwell::app {

Result<CommandLine, std::string> parse_command_line(std::span<const std::string_view> args) {
  CommandLine line;
  if (args.empty()) return line;
  if (args.size() == 1 && args[0] == "--automation") {
    line.automation = true;
    return line;
  }
  return fail(std::string(kUsage));
}

}  // namespace tarnwell::app
