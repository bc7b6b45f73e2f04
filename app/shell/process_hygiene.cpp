/*
 * Scrubs the process at start, one step at a time. It collects the inspector variable names from
 * environ and unsets each one, then makes the process non-dumpable and sets its core limit to
 * zero. The first step that fails ends the run with a message built from errno, and steps already
 * done are not undone.
 */
#include "app/shell/process_hygiene.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace tarnwell::app {
namespace {

constexpr std::string_view kInspectorPrefix = "WEBKIT_INSPECTOR";

// `step` with the system's reason; errno is read before anything else can change it.
Status<std::string> failed(std::string_view step) {
  const int err = errno;
  return fail(std::string(step) + ": " + std::strerror(err));
}

}  // namespace

std::vector<std::string> inspector_variables(const char* const* environment) {
  std::vector<std::string> names;
  // A null environment yields an empty list, and the scan stops at the null terminator.
  for (const char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    // An entry with no '=' makes find return npos, so the whole entry is taken as the name. The
    // prefix test is case-sensitive.
    const std::string_view name = text.substr(0, text.find('='));
    if (name.starts_with(kInspectorPrefix)) names.emplace_back(name);
  }
  return names;
}

Status<std::string> harden_process() {
  // Collected first: unsetenv changes the list being read.
  for (const std::string& name : inspector_variables(environ)) {
    if (::unsetenv(name.c_str()) != 0) return failed("cannot clear WebKit's inspector variables");
  }
  if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) return failed("cannot make the process non-dumpable");
  // Both the soft and the hard limit become zero. An unprivileged process cannot raise the hard
  // limit back afterwards.
  const rlimit none{0, 0};
  if (::setrlimit(RLIMIT_CORE, &none) != 0) return failed("cannot turn core dumps off");
  return {};
}

}  // namespace tarnwell::app
