// Where the web view may go. The page lives on tarnwell://localhost/ and nowhere else;
// http(s) links that the user clicks open in the system browser instead; everything
// else is refused. Pure functions; thread-safe.
#pragma once

#include <string_view>

namespace tarnwell::app {

inline constexpr std::string_view kAppOrigin = "tarnwell://localhost";
inline constexpr std::string_view kAppStartUri = "tarnwell://localhost/";

enum class NavigationVerdict {
  kAllow,           // load it in the web view
  kOpenExternally,  // refuse it here and hand it to the system browser
  kRefuse,          // refuse it
};

// `user_clicked_link`: the navigation comes from a link the user clicked (a user
// gesture), not from a script or a redirect.
[[nodiscard]] NavigationVerdict decide_navigation(std::string_view uri, bool user_clicked_link);

// Same rule for a request to open a new window: never allowed; a user-clicked http(s)
// link goes to the system browser.
[[nodiscard]] NavigationVerdict decide_new_window(std::string_view uri, bool user_clicked_link);

}  // namespace tarnwell::app
