/*
 * Validates and canonicalises typed server addresses and turns stored text back into a connection
 * URL. canonical_server trims Unicode white space, checks the scheme and authority, lower-cases
 * the authority, and drops the scheme except for explicit http to a non-loopback host.
 * normalize_server_url restores a scheme to scheme-less text using the same loopback test, so a
 * canonical loopback address comes back as http.
 */
#include "core/api/server_url.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace tarnwell {

namespace {

// Decodes the code point at `i` (advancing it); invalid bytes give a negative value.
UChar32 next_code_point(std::string_view text, std::int32_t& i) {
  UChar32 c = 0;
  // U8_NEXT advances i past at least one byte even on an invalid sequence and sets c negative
  // then, so the scanning loops always terminate.
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), i, static_cast<std::int32_t>(text.size()), c);
  return c;
}

// Negative values from invalid bytes count as non-space, so trim keeps them.
bool is_white_space(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c) != 0; }

// Removes Unicode White_Space from both ends.
std::string_view trim(std::string_view text) {
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(text.size());
  std::size_t first = text.size();
  std::size_t last = 0;  // one past the last non-space code point
  // Example: "  a b\t" gives first 2 and last 5, which returns "a b". The interior space stays.
  while (i < n) {
    const std::int32_t at = i;
    const UChar32 c = next_code_point(text, i);
    if (!is_white_space(c)) {
      if (first == text.size()) first = static_cast<std::size_t>(at);
      last = static_cast<std::size_t>(i);
    }
  }
  // Empty or all-white-space text gives an empty view.
  if (first == text.size()) return {};
  return text.substr(first, last - first);
}

bool holds_white_space(std::string_view text) {
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(text.size());
  while (i < n) {
    if (is_white_space(next_code_point(text, i))) return true;
  }
  return false;
}

std::string_view strip_trailing_slashes(std::string_view text) {
  while (!text.empty() && text.back() == '/') text.remove_suffix(1);
  return text;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_loopback_name(std::string_view host) {
  if (host.empty()) return false;
  for (const char c : host) {
    // Upper-case letters are refused here, which is why callers lower-case first.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return false;
  }
  // "a.localhost" counts as loopback, but "localhost.example" does not.
  return host == "localhost" || host == "127.0.0.1" || host.ends_with(".localhost");
}

}  // namespace

std::string ServerAddressError::message() const {
  switch (kind) {
    case Kind::Empty: return "enter your server address, for example vault.example.com";
    case Kind::Invalid: return "that doesn't look like a server address";
    case Kind::UnsupportedScheme: return "only http and https addresses are supported";
  }
  return {};
}

bool is_loopback_host(std::string_view authority) {
  // The bare form is tested before splitting, because its colons would otherwise be read as a port
  // separator.
  if (authority == "::1") return true;
  std::string_view host = authority;
  std::string_view rest;
  // Example: "[::1]:8080" splits into host "[::1]" and rest ":8080". Without "]", the whole
  // authority stays the host.
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close != std::string_view::npos) {
      host = authority.substr(0, close + 1);
      rest = authority.substr(close + 1);
    }
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    rest = authority.substr(colon);
  }
  // Only a port may follow the host.
  if (!rest.empty() && rest.front() != ':') return false;
  if (host == "[::1]") return true;
  return is_loopback_name(host);
}

Result<std::string, ServerAddressError> canonical_server(std::string_view typed) {
  using Kind = ServerAddressError::Kind;
  const std::string_view text = trim(typed);
  if (text.empty()) return fail(ServerAddressError{Kind::Empty});

  std::string scheme;
  bool has_scheme = false;
  std::string_view rest = text;
  if (const auto sep = text.find("://"); sep != std::string_view::npos) {
    has_scheme = true;
    scheme = ascii_lower(text.substr(0, sep));
    if (scheme != "http" && scheme != "https") return fail(ServerAddressError{Kind::UnsupportedScheme});
    rest = text.substr(sep + 3);
  }
  rest = strip_trailing_slashes(rest);
  if (rest.empty() || holds_white_space(rest)) return fail(ServerAddressError{Kind::Invalid});

  const auto slash = rest.find('/');
  const std::string_view authority_raw = rest.substr(0, slash);
  // The path keeps its case; only the authority is lower-cased.
  const std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  if (authority_raw.empty() || authority_raw.front() == ':') return fail(ServerAddressError{Kind::Invalid});
  // An empty port is no address; allowed, "https://http://evil.com" would keep the
  // authority "http:" and read back as a plain-http address of another host.
  if (authority_raw.back() == ':') return fail(ServerAddressError{Kind::Invalid});
  // These would make the authority name another host than the one it seems to name.
  if (authority_raw.find_first_of("#?@\\") != std::string_view::npos) return fail(ServerAddressError{Kind::Invalid});

  const std::string authority = ascii_lower(authority_raw);
  std::string out;
  if (has_scheme && scheme == "http" && !is_loopback_host(authority)) out = "http://";
  out += authority;
  out += path;
  return out;
}

std::string normalize_server_url(std::string_view server) {
  const std::string_view text = strip_trailing_slashes(trim(server));
  if (text.starts_with("http://") || text.starts_with("https://")) return std::string(text);
  const std::string_view host = text.substr(0, text.find('/'));
  return (is_loopback_host(host) ? "http://" : "https://") + std::string(text);
}

}  // namespace tarnwell
