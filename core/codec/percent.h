// Percent-encoding of one URL path segment (an id put into a request path).
//
// Every byte other than "A"-"Z", "a"-"z", "0"-"9", "-", ".", "_" and "~" becomes "%"
// and two upper-case hexadecimal digits, so the result can never add a path segment,
// a query or a fragment. UUIDs and other ids made of letters, digits and hyphens come
// back unchanged. Refusing "", "." and ".." is the caller's business.
//
// Thread-safety: pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace tarnwell {

[[nodiscard]] std::string percent_encode_segment(std::string_view segment);

}  // namespace tarnwell
