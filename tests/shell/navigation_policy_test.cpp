/*
 * Checks decide_navigation and decide_new_window over one table of URIs, each row giving whether
 * the user clicked and the verdict each function must return.
 */
#include "app/shell/navigation_policy.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwell::app {
namespace {

using V = NavigationVerdict;

TEST(NavigationPolicy, OnlyOurOriginLoadsAndClickedWebLinksGoToTheBrowser) {
  struct Case {
    const char* uri;
    bool clicked;
    V navigation;
    V new_window;
  };
  // Only the app's own origin with a path loads in place: a missing path, a longer host, user info
  // before the host or a port each make another origin and are refused. Web links open externally
  // only when clicked, in any scheme letter case, with a real host and no space or line break.
  // Unclicked ones, local addresses, other schemes and the empty string are refused, and a new
  // window never loads in place.
  const std::vector<Case> cases = {
      {"tarnwell://localhost/", false, V::kAllow, V::kRefuse},
      {"tarnwell://localhost/index.html", true, V::kAllow, V::kRefuse},
      {"tarnwell://localhost/assets/x.js?v=1#top", false, V::kAllow, V::kRefuse},
      {"tarnwell://localhost", false, V::kRefuse, V::kRefuse},
      {"tarnwell://localhost.evil.com/", false, V::kRefuse, V::kRefuse},
      {"tarnwell://localhost@evil.com/", false, V::kRefuse, V::kRefuse},
      {"tarnwell://localhost:8080/", false, V::kRefuse, V::kRefuse},
      {"tarnwell://other/", true, V::kRefuse, V::kRefuse},
      {"https://example.com/help", true, V::kOpenExternally, V::kOpenExternally},
      {"HTTP://example.com/", true, V::kOpenExternally, V::kOpenExternally},
      {"https://example.com/help", false, V::kRefuse, V::kRefuse},  // script or redirect
      {"http://127.0.0.1:8080/", false, V::kRefuse, V::kRefuse},
      {"https:///path-only", true, V::kRefuse, V::kRefuse},
      {"https://", true, V::kRefuse, V::kRefuse},
      {"https://exa mple.com/", true, V::kRefuse, V::kRefuse},
      {"https://example.com/\n--help", true, V::kRefuse, V::kRefuse},
      {"file:///etc/passwd", true, V::kRefuse, V::kRefuse},
      {"javascript:alert(1)", true, V::kRefuse, V::kRefuse},
      {"data:text/html,<p>x", true, V::kRefuse, V::kRefuse},
      {"about:blank", false, V::kRefuse, V::kRefuse},
      {"mailto:a@example.com", true, V::kRefuse, V::kRefuse},
      {"", true, V::kRefuse, V::kRefuse},
  };
  // Each row is checked against both functions, with the URI and click flag printed on failure.
  for (const Case& c : cases) {
    EXPECT_EQ(decide_navigation(c.uri, c.clicked), c.navigation) << c.uri << " clicked=" << c.clicked;
    EXPECT_EQ(decide_new_window(c.uri, c.clicked), c.new_window) << c.uri << " clicked=" << c.clicked;
  }
}

}  // namespace
}  // namespace tarnwell::app
