// How our JSON messages write a double: the shortest text that reads back as the same
// double, laid out like this: integers up to 16 digits keep a ".0" ("65536.0", "1.0"),
// other values of moderate size are plain decimals ("1.5", "0.0001"), very large and very
// small ones use an exponent without "+" or padding ("1e20", "1.8446744073709552e19",
// "1e-7"). Negative zero is "-0.0". Used inside "floating point `…`" descriptions.
//
// Thread-safety: pure; any thread.
#pragma once

#include <string>

namespace tarnwell::json {

[[nodiscard]] std::string format_float(double value);

}  // namespace tarnwell::json
