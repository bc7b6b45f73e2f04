/*
 * Maps a path to a content type by taking the extension of its last segment and looking it up in a
 * fixed table, comparing ASCII case-insensitively. header_value then adds a UTF-8 charset to the
 * types marked as text. Unknown or missing extensions fall back to application/octet-stream, which
 * is never marked as text.
 */
#include "app/shell/mime_type.h"

#include <array>
#include <cctype>

namespace tarnwell::app {
namespace {

struct Entry {
  std::string_view ext;
  ContentType type;
};

// The MIME strings are literals, so the string_views that content_type_for returns stay valid for
// the whole program.
constexpr std::array kTypes{
    Entry{"html", {"text/html", true}},        Entry{"htm", {"text/html", true}},
    Entry{"js", {"text/javascript", true}},    Entry{"mjs", {"text/javascript", true}},
    Entry{"css", {"text/css", true}},          Entry{"json", {"application/json", true}},
    Entry{"map", {"application/json", true}},  Entry{"txt", {"text/plain", true}},
    Entry{"svg", {"image/svg+xml", true}},     Entry{"png", {"image/png", false}},
    Entry{"jpg", {"image/jpeg", false}},       Entry{"jpeg", {"image/jpeg", false}},
    Entry{"gif", {"image/gif", false}},        Entry{"webp", {"image/webp", false}},
    Entry{"ico", {"image/x-icon", false}},     Entry{"woff", {"font/woff", false}},
    Entry{"woff2", {"font/woff2", false}},     Entry{"ttf", {"font/ttf", false}},
    Entry{"otf", {"font/otf", false}},         Entry{"wasm", {"application/wasm", false}},
};

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only `a` is lowered, so "PNG" matches "png". A table extension that contained capitals would
    // never match.
    if (std::tolower(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string ContentType::header_value() const {
  std::string value(mime);
  if (text) value += "; charset=utf-8";
  return value;
}

ContentType content_type_for(std::string_view path) {
  const auto slash = path.rfind('/');
  // The dot is searched for only after the last slash, so "v1.2/readme" has no extension and falls
  // back to octet-stream.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    // For "app.min.js" this is "js". For a name that ends in ".", it is empty and matches no
    // entry.
    const std::string_view ext = name.substr(dot + 1);
    for (const Entry& e : kTypes) {
      if (iequals(ext, e.ext)) return e.type;
    }
  }
  return {"application/octet-stream", false};
}

}  // namespace tarnwell::app
