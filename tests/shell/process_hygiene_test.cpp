/*
 * Checks inspector_variables and harden_process. inspector_variables picks, from a null-terminated
 * environment array, every name with the exact WEBKIT_INSPECTOR prefix. harden_process must unset
 * those names, keep other WebKit variables, clear the dumpable flag and zero the core-file limit.
 * The hardening test runs in a child process, since these changes last for the whole process.
 */
#include "app/shell/process_hygiene.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarnwell::app {
namespace {

TEST(ProcessHygiene, InspectorVariablesAreEveryNameWithTheWebKitInspectorPrefix) {
  struct Case {
    const char* what;
    std::vector<const char*> environment;
    std::vector<std::string> names;
  };
  // Names come back in environment order without their values. A name counts even with an empty
  // value or no '=' at all, but not when the prefix is mid-string, in lower case or a letter
  // short.
  const std::vector<Case> cases = {
      {"none", {"HOME=/home/a", "WEBKIT_DEBUG=all", "PATH=/bin"}, {}},
      {"both servers, in order",
       {"WEBKIT_INSPECTOR_HTTP_SERVER=127.0.0.1:9519", "LANG=C", "WEBKIT_INSPECTOR_SERVER=127.0.0.1:9520"},
       {"WEBKIT_INSPECTOR_HTTP_SERVER", "WEBKIT_INSPECTOR_SERVER"}},
      {"any suffix, an empty value, no value at all",
       {"WEBKIT_INSPECTOR=", "WEBKIT_INSPECTOR_FUTURE_KNOB=1", "WEBKIT_INSPECTOR_SERVER"},
       {"WEBKIT_INSPECTOR", "WEBKIT_INSPECTOR_FUTURE_KNOB", "WEBKIT_INSPECTOR_SERVER"}},
      {"the prefix elsewhere or in other case",
       {"X_WEBKIT_INSPECTOR_SERVER=1", "webkit_inspector_server=1", "WEBKIT_INSPECTO=1",
        "NOTE=WEBKIT_INSPECTOR_SERVER=1"},
       {}},
      {"an empty environment", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<const char*> list = c.environment;
    // inspector_variables reads up to a null entry, as environ ends, so the terminator is appended
    // here; a null array itself must give no names.
    list.push_back(nullptr);
    EXPECT_EQ(inspector_variables(list.data()), c.names);
  }
  EXPECT_TRUE(inspector_variables(nullptr).empty());
}

// Runs in a child process (the process's dumpable flag and limits are changed for
// good): answers the faults found, one per line.
std::string harden_and_look() {
  std::string faults;
  ::setenv("WEBKIT_INSPECTOR_SERVER", "127.0.0.1:9520", 1);
  ::setenv("WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:9519", 1);
  ::setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
  // Checking before hardening shows that the later 0 comes from harden_process and not from how
  // the test was started.
  if (::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 1) faults += "not dumpable before\n";
  // A failed hardening is recorded with its error text, but the checks below still run so every
  // fault is listed.
  if (auto done = harden_process(); !done) faults += done.error() + "\n";
  for (const char* name : {"WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER"}) {
    if (std::getenv(name) != nullptr) faults += std::string(name) + " is still set\n";
  }
  // WEBKIT_DISABLE_COMPOSITING_MODE shares the WEBKIT_ prefix but not the inspector one, so it
  // must survive.
  if (std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE") == nullptr)
    faults += "another WebKit variable is gone\n";
  if (::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) faults += "still dumpable\n";
  rlimit core{};
  // Both soft and hard limits must be zero, because a zero soft limit alone could be raised again
  // up to the hard one.
  if (::getrlimit(RLIMIT_CORE, &core) != 0 || core.rlim_cur != 0 || core.rlim_max != 0) {
    faults += "core limit not zero\n";
  }
  return faults;
}

TEST(ProcessHygiene, HardeningDropsTheInspectorVariablesAndCoreDumps) {
  // The child writes its faults to stderr and exits with 1 if there are any, so the parent test
  // process keeps its own environment, limits and dumpable flag.
  EXPECT_EXIT(
      {
        const std::string faults = harden_and_look();
        std::fputs(faults.c_str(), stderr);
        std::exit(faults.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarnwell::app
