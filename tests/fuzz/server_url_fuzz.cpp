// The server address reader: any typed text is refused with one of its sentences or
// becomes a canonical text whose connection address names the same host (the part a
// URL parser takes as the authority is the canonical authority), uses plain http only
// for an explicit http address or a loopback host, and, typed again, gives the same
// canonical text. A canonical text without a later "://" is its own canonical form.
#include <string>

#include "core/api/server_url.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string_view authority_of(std::string_view rest) { return rest.substr(0, rest.find('/')); }

}  // namespace

TARNWELL_FUZZ_ENTRY {
  const std::string_view typed = tarnwell::fuzz::as_text(data, size);
  auto canonical = tarnwell::canonical_server(typed);
  if (!canonical) {
    FUZZ_CHECK(!canonical.error().message().empty());
    (void)tarnwell::normalize_server_url(typed);  // never fails, whatever it is given
    return 0;
  }
  const std::string& text = *canonical;
  const bool explicit_http = text.starts_with("http://");
  const std::string_view authority = authority_of(std::string_view(text).substr(explicit_http ? 7 : 0));
  FUZZ_CHECK(!authority.empty() && authority.front() != ':' && authority.back() != ':');
  FUZZ_CHECK(authority.find_first_of("#?@\\ \t\r\n") == std::string_view::npos);
  FUZZ_CHECK(!text.ends_with('/'));

  const std::string url = tarnwell::normalize_server_url(text);
  const bool plain = url.starts_with("http://");
  FUZZ_CHECK(plain || url.starts_with("https://"));
  FUZZ_CHECK(authority_of(std::string_view(url).substr(plain ? 7 : 8)) == authority);
  if (plain) FUZZ_CHECK(explicit_http || tarnwell::is_loopback_host(authority));

  auto from_url = tarnwell::canonical_server(url);
  FUZZ_CHECK(from_url.ok() && *from_url == text);
  if (text.find("://", explicit_http ? 7 : 0) == std::string::npos) {
    auto again = tarnwell::canonical_server(text);
    FUZZ_CHECK(again.ok() && *again == text);
  }
  return 0;
}
