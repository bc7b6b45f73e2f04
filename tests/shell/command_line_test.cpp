/*
 * Checks that the command line accepts either no arguments or exactly one --automation flag, and
 * that every other form is refused with the usage text.
 */
#include "app/shell/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tarnwell::app {
namespace {

TEST(CommandLine, OnlyAutomationIsAccepted) {
  struct Case {
    std::vector<std::string_view> args;
    bool ok;
    bool automation;
  };
  const std::vector<Case> cases = {
      {{}, true, false},
      {{"--automation"}, true, true},
      {{"--automation", "--automation"}, false, false},
      {{"--automation=1"}, false, false},
      {{"-automation"}, false, false},
      {{"--help"}, false, false},
      {{"tarnwell://localhost/"}, false, false},
      {{""}, false, false},
  };
  for (const Case& c : cases) {
    auto line = parse_command_line(c.args);
    // The failure message shows the first argument, or "(none)" for an empty list.
    ASSERT_EQ(line.ok(), c.ok) << (c.args.empty() ? "(none)" : c.args[0]);
    if (c.ok) {
      EXPECT_EQ(line->automation, c.automation);
    } else {
      // Every refusal carries kUsage, whatever the bad argument was: a repeated flag, a value
      // suffix, a single dash, a URL or an empty string.
      EXPECT_EQ(line.error(), kUsage);
    }
  }
}

}  // namespace
}  // namespace tarnwell::app
