// The command names the page may call. The bridge answers any other name itself,
// before it reaches the dispatcher.
#pragma once

#include <span>
#include <string_view>

namespace tarnwell::app {

[[nodiscard]] std::span<const std::string_view> known_command_names();
[[nodiscard]] bool is_known_command(std::string_view name);

}  // namespace tarnwell::app
