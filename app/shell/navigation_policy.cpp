#include "app/shell/navigation_policy.h"

#include <cctype>

namespace tarnwell::app {
namespace {

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != static_cast<unsigned char>(prefix[i])) return false;
  }
  return true;
}

// No white space or control characters anywhere: such text is not a URL WebKit
// produced, and it is never handed on to another program.
bool printable(std::string_view uri) {
  for (const char c : uri) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

// http:// or https:// followed by a non-empty authority.
bool is_web_link(std::string_view uri) {
  std::string_view rest;
  if (starts_with_nocase(uri, "https://")) {
    rest = uri.substr(8);
  } else if (starts_with_nocase(uri, "http://")) {
    rest = uri.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace

NavigationVerdict decide_navigation(std::string_view uri, bool user_clicked_link) {
  if (!printable(uri)) return NavigationVerdict::kRefuse;
  // Exactly our origin followed by a path: "tarnwell://localhost.evil/" or
  // "tarnwell://localhost@evil/" never match.
  if (uri.size() >= kAppStartUri.size() && uri.substr(0, kAppStartUri.size()) == kAppStartUri) {
    return NavigationVerdict::kAllow;
  }
  if (user_clicked_link && is_web_link(uri)) return NavigationVerdict::kOpenExternally;
  return NavigationVerdict::kRefuse;
}

NavigationVerdict decide_new_window(std::string_view uri, bool user_clicked_link) {
  if (!printable(uri)) return NavigationVerdict::kRefuse;
  if (user_clicked_link && is_web_link(uri)) return NavigationVerdict::kOpenExternally;
  return NavigationVerdict::kRefuse;
}

}  // namespace tarnwell::app
