// What the window does to its own process first, before any thread or library starts,
// unless it runs for automation. It holds the keys of an unlocked vault, so:
// WebKit's remote-inspector variables leave the environment (an inspector reached
// through them could call the command bridge), and the process may not dump core nor be
// attached to by another process of the same user.
#pragma once

#include <string>
#include <vector>

#include "core/base/result.h"

namespace tarnwell::app {

// The names of the variables of `environment` (an `environ`-style list, null-terminated)
// that WebKit may read to open a remote inspector: every name that starts with
// "WEBKIT_INSPECTOR". Pure; thread-safe.
[[nodiscard]] std::vector<std::string> inspector_variables(const char* const* environment);

// Removes those variables from the process's environment, sets the process
// non-dumpable and its core-file limit (soft and hard) to zero. Fails with a sentence
// naming the step that failed. Not thread-safe: call while the process has one thread.
[[nodiscard]] Status<std::string> harden_process();

}  // namespace tarnwell::app
