/*
 * Turns a double into its shortest round-trip digits with std::to_chars in scientific form, then
 * lays those digits out as plain decimals or with an exponent, depending on where the decimal
 * point falls. NaN and infinities get fixed words.
 */
#include "core/codec/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tarnwell::json {

std::string format_float(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Shortest round-trip digits in scientific form, e.g. "6.5536e+04".
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  std::string out;
  if (!sci.empty() && sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const std::size_t e = sci.find('e');
  std::string digits;
  for (const char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  // std::to_chars writes the exponent with a sign and at least two digits ("e+04", "e-07"), and
  // atoi reads it as a plain int.
  const int exp10 = std::atoi(std::string(sci.substr(e + 1)).c_str());
  const int len = static_cast<int>(digits.size());
  const int kk = exp10 + 1;  // the decimal point sits after kk digits
  const int k = kk - len;    // value = digits * 10^k
  // Example: 65536 gives digits "65536", exp10 4, kk 5 and k 0, so "65536.0". 1.5 gives kk 1 and k
  // -1 and takes the next branch, "1.5". 1e-4 gives kk -3, "0.0001". 1e-7 gives kk -6 and falls to
  // the exponent form, "1e-7".
  if (k >= 0 && kk <= 16) {
    out += digits;
    out.append(static_cast<std::size_t>(k), '0');
    out += ".0";
  } else if (kk > 0 && kk <= 16) {
    out += digits.substr(0, static_cast<std::size_t>(kk));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(kk));
  } else if (kk > -5 && kk <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-kk), '0');
    out += digits;
  } else {
    out += digits[0];
    if (len > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += std::to_string(kk - 1);
  }
  return out;
}

}  // namespace tarnwell::json
