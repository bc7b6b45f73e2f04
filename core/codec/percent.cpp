/*
 * Percent-encodes one text segment byte by byte: letters, digits and "-._~" stay as they are, and
 * every other byte becomes %XX in uppercase hex.
 */
#include "core/codec/percent.h"

namespace tarnwell {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percent_encode_segment(std::string_view segment) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(segment.size());
  for (const char ch : segment) {
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // Example: a space (0x20) becomes "%20", and the UTF-8 byte 0xC3 becomes "%C3".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace tarnwell
