// Server addresses: the canonical server text (stored and compared) and the connection
// address an ApiClient is built from. Pure text functions; callable from any thread.
#pragma once

#include <string>
#include <string_view>

#include "core/base/result.h"

namespace tarnwell {

struct ServerAddressError {
  enum class Kind { Empty, Invalid, UnsupportedScheme };
  Kind kind = Kind::Invalid;

  // "enter your server address, for example vault.example.com",
  // "that doesn't look like a server address",
  // "only http and https addresses are supported".
  [[nodiscard]] std::string message() const;
  bool operator==(const ServerAddressError&) const = default;
};

// Validates and canonicalises a typed address: [ "http://" ] authority [ path ], the
// authority lower-cased, trailing "/" removed; "http://" kept only for an explicit
// http to a host that is not loopback. An authority holding "#", "?", "@" or "\", or
// ending in ":" (an empty port), is refused as Invalid.
[[nodiscard]] Result<std::string, ServerAddressError> canonical_server(std::string_view typed);

// The connection address of a canonical text: kept when it starts with "http://" or
// "https://", else "http://" for a loopback host and "https://" otherwise.
[[nodiscard]] std::string normalize_server_url(std::string_view server);

// "localhost", "127.0.0.1", "[::1]", "::1" or a name ending in ".localhost", with an
// optional port. Loopback names are made only of a-z 0-9 "." "-"; the bracketed form
// is exactly "[::1]". Compares bytes exactly (callers pass lower-cased authorities).
[[nodiscard]] bool is_loopback_host(std::string_view authority);

}  // namespace tarnwell
