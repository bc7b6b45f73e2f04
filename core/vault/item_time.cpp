/*
 * Parses RFC 3339 date-time text into decimal Unix milliseconds using a small byte cursor, and
 * formats clock time points the same way. rfc3339_to_millis_text reads each field strictly left to
 * right and checks that nothing trails. Only then does it range-check the calendar and clock
 * values and convert them. Any failure gives an empty string.
 */
#include "core/vault/item_time.h"


#include <cstdint>
#include <optional>

#include "core/base/civil_date.h"
#include "core/codec/unicode.h"

namespace tarnwell {
namespace {

// Walks a string_view through an index. On failure the index may already have moved, so callers
// give up on the whole parse.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}
  [[nodiscard]] bool at_end() const { return i_ == s_.size(); }
  [[nodiscard]] char peek() const { return at_end() ? '\0' : s_[i_]; }
  bool take(char c) {
    // peek gives '\0' at the end, so the at_end test is still needed when c itself is '\0'.
    if (peek() != c || at_end()) return false;
    ++i_;
    return true;
  }
  // Exactly `n` ASCII digits.
  std::optional<int> digits(int n) {
    int v = 0;
    for (int k = 0; k < n; ++k) {
      if (at_end() || s_[i_] < '0' || s_[i_] > '9') return std::nullopt;
      v = v * 10 + (s_[i_++] - '0');
    }
    return v;
  }
  // One character of any kind (a whole UTF-8 sequence).
  bool skip_char() {
    if (at_end()) return false;
    auto lead = static_cast<unsigned char>(s_[i_++]);
    // The lead byte gives the count of continuation bytes. Only bytes of the form 10xxxxx are
    // consumed, so a cut-off sequence stops early instead of running past the end.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    for (; extra > 0 && !at_end() && (static_cast<unsigned char>(s_[i_]) & 0xC0U) == 0x80U; --extra) ++i_;
    return true;
  }
  // A run of one or more digits as nanoseconds (digits past the ninth are dropped).
  std::optional<std::int64_t> fraction_nanos() {
    std::int64_t v = 0;
    int count = 0;
    while (!at_end() && s_[i_] >= '0' && s_[i_] <= '9') {
      if (count < 9) v = v * 10 + (s_[i_] - '0');
      ++count;
      ++i_;
    }
    if (count == 0) return std::nullopt;
    // Scales to nine places: ".5" gives 5, then 500000000 ns.
    for (int k = count; k < 9; ++k) v *= 10;
    return v;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}


}  // namespace

std::string rfc3339_to_millis_text(std::string_view text) {
  Cursor c(text);
  auto year = c.digits(4);
  if (!year || !c.take('-')) return {};
  auto month = c.digits(2);
  if (!month || !c.take('-')) return {};
  auto day = c.digits(2);
  // Any single character separates date from time, so 'T', 't' and a space all pass.
  if (!day || !c.skip_char()) return {};
  auto hour = c.digits(2);
  if (!hour || !c.take(':')) return {};
  auto minute = c.digits(2);
  if (!minute || !c.take(':')) return {};
  auto second = c.digits(2);
  if (!second) return {};
  std::int64_t nanos = 0;
  if (c.take('.')) {
    auto f = c.fraction_nanos();
    if (!f) return {};
    nanos = *f;
  }
  std::int64_t offset_seconds = 0;
  if (c.take('Z') || c.take('z')) {
  } else {
    int sign = 0;
    if (c.take('+')) {
      sign = 1;
    } else if (c.take('-')) {
      sign = -1;
    } else {
      return {};
    }
    auto oh = c.digits(2);
    if (!oh || *oh > 23 || !c.take(':')) return {};
    auto om = c.digits(2);
    if (!om || *om > 59) return {};
    // A positive offset means local time is ahead of UTC, so it is subtracted: 13:25+02:00 becomes
    // 11:25Z.
    offset_seconds = sign * (*oh * 3600 + *om * 60);
  }
  if (!c.at_end()) return {};
  // Month is tested before days_in_month, which keeps the table index in 0..11. February 29 needs
  // a leap year.
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) return {};
  if (*hour > 23 || *minute > 59 || *second > 59) return {};

  // Example: secs = -2 with nanos = 500000000 is -1.5 s, and the negative branch gives -2000 + 500
  // = -1500. Likewise, -1 s plus 1 ns gives -1000 + 1 = -999.
  const std::int64_t secs = days_from_civil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) * 86400 +
                            *hour * 3600 + *minute * 60 + *second - offset_seconds;
  // The instant is secs + nanos/1e9 with 0 <= nanos < 1e9; divide the total by 1e6
  // rounding toward zero without forming the (possibly overflowing) nanosecond total.
  const std::int64_t millis = secs >= 0 ? secs * 1000 + nanos / 1000000 : secs * 1000 + (nanos + 999999) / 1000000;
  return std::to_string(millis);
}

std::string timestamp_to_millis_text(std::string_view text) {
  return rfc3339_to_millis_text(trim_white_space_view(text));
}

std::string millis_text(std::chrono::system_clock::time_point now) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // duration_cast truncates toward zero, so -0.5 ms would print as "0". Testing the sign of the
  // raw count returns "" instead.
  if (now.time_since_epoch().count() < 0) return {};
  return std::to_string(ms);
}

std::string now_millis_text() { return millis_text(std::chrono::system_clock::now()); }

}  // namespace tarnwell
