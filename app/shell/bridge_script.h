// The script injected at document start into the top frame of our own page. It keeps
// the invoke key in a closure and defines the frozen `window.__TARNWELL_IPC__` with
// one function, invoke(command, args, timed), which posts the message to the native
// handler and settles with the envelope's value or error sentence.
#pragma once

#include <string>
#include <string_view>

#include "app/shell/invoke_key.h"

namespace tarnwell::app {

// Name of the script message handler (window.webkit.messageHandlers.<name>).
inline constexpr std::string_view kBridgeHandlerName = "tarnwell";

[[nodiscard]] std::string bridge_script(const InvokeKey& key);

}  // namespace tarnwell::app
