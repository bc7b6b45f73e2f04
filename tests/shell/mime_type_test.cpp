/*
 * Checks content_type_for against a table of request paths and the Content-Type header value each
 * must give, printing the path on failure.
 */
#include "app/shell/mime_type.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwell::app {
namespace {

TEST(ContentType, ByExtensionOfTheLastSegment) {
  struct Case {
    const char* path;
    const char* header;
  };
  // The extension comes from the last path segment only and is compared without case, so
  // "/APP.CSS" is CSS while "/dir.js/file", a trailing dot, no dot or an empty path fall back to
  // application/octet-stream; text types carry a utf-8 charset, binary ones none.
  const std::vector<Case> cases = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-C5jbdNu_.js", "text/javascript; charset=utf-8"},
      {"/assets/index-CufWgDKl.css", "text/css; charset=utf-8"},
      {"/assets/APP.CSS", "text/css; charset=utf-8"},
      {"/assets/font-400.woff2", "font/woff2"},
      {"/assets/font-400.woff", "font/woff"},
      {"/icon.svg", "image/svg+xml; charset=utf-8"},
      {"/icon.png", "image/png"},
      {"/data.json", "application/json; charset=utf-8"},
      {"/favicon.ico", "image/x-icon"},
      {"/noext", "application/octet-stream"},
      {"/dir.js/file", "application/octet-stream"},
      {"/trailing.", "application/octet-stream"},
      {"", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(content_type_for(c.path).header_value(), c.header) << c.path;
  }
}

}  // namespace
}  // namespace tarnwell::app
