/*
 * UTF-8 helpers built on one private decoder step: utf8_step measures either a well-formed
 * sequence or a maximal ill-formed subpart, and walk_utf8 drives it across the bytes, calling one
 * of two callbacks for each piece. utf8_lossy, is_valid_utf8 and code_point_count are thin
 * callback pairs over that walk, so a byte string adds as many to code_point_count as it gains
 * U+FFFD in utf8_lossy. Trimming and lower-casing go through ICU's own UTF-8 macros and
 * UnicodeString instead.
 */
#include "core/codec/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace tarnwell {
namespace {

// The UTF-8 bytes of U+FFFD, appended once for each ill-formed subpart the walk reports.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One step of a UTF-8 decoder that follows the "maximal subpart" rule: answers the
// length of the well-formed sequence at `i` (1..4), or 0 with `bad` set to the length of
// the maximal ill-formed subpart to replace by one U+FFFD.
std::size_t utf8_step(const unsigned char* s, std::size_t n, std::size_t i, std::size_t& bad) {
  const unsigned char b0 = s[i];
  // Set before any return so that a lead byte which can never start a sequence is skipped alone,
  // as one subpart.
  bad = 1;
  if (b0 < 0x80) return 1;
  std::size_t need = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    // Narrowing only the second byte's range is what rejects overlongs (E0 80..9F, F0 80..8F),
    // surrogates (ED A0..BF) and values above U+10FFFF (F4 90..BF); e.g. ED A0 80 stops at k=1
    // with bad=1, and A0 and 80 then fail as lone bytes, giving three U+FFFD.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;  // 0x80..0xC1, 0xF5..0xFF never start a sequence
  }
  for (std::size_t k = 1; k <= need; ++k) {
    // Input ends mid-sequence: the k bytes read so far form the maximal subpart, e.g. F0 9F 98 at
    // the end passes k=1 and k=2, then gives bad=3 and one U+FFFD.
    if (i + k >= n) {
      bad = k;
      return 0;
    }
    const unsigned char b = s[i + k];
    const unsigned char l = k == 1 ? lo : 0x80;
    const unsigned char h = k == 1 ? hi : 0xBF;
    if (b < l || b > h) {
      bad = k;
      return 0;
    }
  }
  return need + 1;
}

template <class OnGood, class OnBad>
void walk_utf8(std::string_view bytes, OnGood on_good, OnBad on_bad) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    std::size_t bad = 0;
    const std::size_t len = utf8_step(s, n, i, bad);
    // Both branches advance i by at least one byte, so the walk always ends.
    if (len > 0) {
      on_good(i, len);
      i += len;
    } else {
      on_bad(i, bad);
      i += bad;
    }
  }
}

}  // namespace

std::string_view trim_white_space_view(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(text.size());
  std::int32_t begin = 0;
  while (begin < n) {
    std::int32_t next = begin;
    UChar32 c = 0;
    U8_NEXT(s, next, n, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  std::int32_t end = n;
  while (end > begin) {
    std::int32_t prev = end;
    UChar32 c = 0;
    // Bounding U8_PREV by begin keeps the backward scan from stepping into bytes the leading trim
    // already removed.
    U8_PREV(s, begin, prev, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = prev;
  }
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::string trim_white_space(std::string_view text) { return std::string(trim_white_space_view(text)); }

std::string to_lower_full(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  // The root locale applies no language-specific rules such as the Turkish dotless i.
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  walk_utf8(
      bytes, [&](std::size_t i, std::size_t len) { out.append(bytes.substr(i, len)); },
      [&](std::size_t, std::size_t) { out.append(kReplacement); });
  return out;
}

std::string utf8_lossy(std::span<const std::uint8_t> bytes) {
  return utf8_lossy(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool is_valid_utf8(std::string_view bytes) {
  bool valid = true;
  walk_utf8(bytes, [](std::size_t, std::size_t) {}, [&](std::size_t, std::size_t) { valid = false; });
  return valid;
}

std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  walk_utf8(text, [&](std::size_t, std::size_t) { ++count; }, [&](std::size_t, std::size_t) { ++count; });
  return count;
}

}  // namespace tarnwell
