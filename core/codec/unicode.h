// Unicode helpers on ICU: trimming, full lower-casing, lossy UTF-8 decoding and
// counting code points. All texts are UTF-8 in std::string / std::string_view.
//
// Thread-safety: pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwell {

// Removes every leading and trailing code point with the Unicode White_Space property
// (not isspace: U+00A0 NO-BREAK SPACE, U+2028, U+3000 IDEOGRAPHIC SPACE … count too;
// U+200B ZERO WIDTH SPACE and U+FEFF do not). Inner white space is kept. Bytes that are
// not well-formed UTF-8 count as non-white space and stay as they are.
[[nodiscard]] std::string trim_white_space(std::string_view text);
// The same, as a view into `text` (valid only while `text` lives).
[[nodiscard]] std::string_view trim_white_space_view(std::string_view text);

// Full lower-case mapping of the root locale (as ICU's UnicodeString::toLower with
// Locale::getRoot()): one code point may become several ("İ" U+0130 → "i̇", i + U+0307)
// and a capital sigma at the end of a word becomes final sigma ("ΣΑΣ" → "σας").
// Ill-formed UTF-8 is first replaced by U+FFFD.
[[nodiscard]] std::string to_lower_full(std::string_view text);

// Decodes bytes as UTF-8, replacing each maximal ill-formed subpart with one U+FFFD (the
// Unicode / WHATWG recommendation): e.g. "\xF0\x9F\x98" (a cut 4-byte sequence) gives one
// U+FFFD, "\xC0\xAF" (overlong) gives two, an encoded surrogate "\xED\xA0\x80" gives three.
// Well-formed input comes back unchanged.
[[nodiscard]] std::string utf8_lossy(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string utf8_lossy(std::string_view bytes);

// Whether `bytes` is well-formed UTF-8 (no surrogates, no overlongs, nothing above U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

// Number of code points (Unicode scalar values) in a text, e.g. the length of a master
// password in characters. Each maximal ill-formed subpart counts as one, as in utf8_lossy.
[[nodiscard]] std::size_t code_point_count(std::string_view text);

}  // namespace tarnwell
