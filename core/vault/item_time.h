// Item times as the item document keeps them: decimal Unix milliseconds as text.
//
// Pure functions apart from reading the system clock; thread-safe.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tarnwell {

// An RFC 3339 date-time (as the database writes row times, e.g.
// "2024-05-23T13:25:27.123Z", or with a "+hh:mm"/"-hh:mm" offset) as whole Unix
// milliseconds, truncated toward zero, in decimal with "-" before 1970. The text is
// first trimmed of Unicode white space. Any text that does not read gives "".
[[nodiscard]] std::string timestamp_to_millis_text(std::string_view text);

// The same for a text that is already trimmed.
[[nodiscard]] std::string rfc3339_to_millis_text(std::string_view text);

// Whole milliseconds since the epoch of `now`, in decimal; a time before 1970 gives "".
[[nodiscard]] std::string millis_text(std::chrono::system_clock::time_point now);

// millis_text of the system clock's current time.
[[nodiscard]] std::string now_millis_text();

}  // namespace tarnwell
