// Content types of the embedded front end's files, chosen by file extension.
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace tarnwell::app {

struct ContentType {
  std::string_view mime;  // e.g. "text/css"
  bool text = false;      // served as UTF-8 text

  // The Content-Type header value ("text/css; charset=utf-8").
  [[nodiscard]] std::string header_value() const;
};

// By the extension of the path's last segment, ASCII case-insensitive;
// "application/octet-stream" when unknown.
[[nodiscard]] ContentType content_type_for(std::string_view path);

}  // namespace tarnwell::app
