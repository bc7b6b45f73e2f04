// The password generator: a password of the requested length drawn uniformly from the
// chosen character classes, holding at least one character of each chosen class.
//
// Classes, always in this order: lower case "a".."z", upper case "A".."Z", digits
// "0".."9", symbols "!@#$%^&*-_=+?~". Every draw comes from the system random source.
//
// Thread-safety: reentrant; may run on any thread at once.
#pragma once

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/base/secret.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tarnwell {

inline constexpr std::string_view kLowercaseChars = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kUppercaseChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kDigitChars = "0123456789";
inline constexpr std::string_view kSymbolChars = "!@#$%^&*-_=+?~";

inline constexpr std::uint64_t kPasswordMinLength = 4;
inline constexpr std::uint64_t kPasswordMaxLength = 128;
// Candidates drawn before giving up on one that holds every chosen class.
inline constexpr int kPasswordMaxCandidates = 200;

// What the generator is asked for (the app's generator options, after the command has
// applied the organisation's minimum length).
struct PasswordRequest {
  std::uint64_t length = 0;
  bool lowercase = false;
  bool uppercase = false;
  bool digits = false;
  bool symbols = false;
};

// The unbiased index rule, as a pure function of one 64-bit draw `v` for a pool of
// `n` (>= 1; 0 gives nullopt) characters: zone = (n << countl_zero(n)) - 1; the 128-bit product v * n
// is rejected (nullopt: draw again) when its low 64 bits exceed zone, else the index
// is its high 64 bits (< n).
[[nodiscard]] std::optional<std::uint64_t> index_from_draw(std::uint64_t v, std::uint64_t n);

// Draws until index_from_draw accepts; `draw` supplies the 64-bit values.
[[nodiscard]] std::uint64_t uniform_index(std::uint64_t n, const std::function<std::uint64_t()>& draw);

// The generator. Errors, each CryptoError::invalid_input with the text, in this order
// of precedence: "select at least one character class" (no class chosen, whatever the
// length), "length must be between 4 and 128", "length too short for selected classes"
// (200 candidates in a row missed a chosen class).
[[nodiscard]] Result<SecretBytes, CryptoError> make_password(const PasswordRequest& request);

// The same with the draws supplied by `draw` (tests feed fixed sequences).
[[nodiscard]] Result<SecretBytes, CryptoError> make_password_with(const PasswordRequest& request,
                                                                  const std::function<std::uint64_t()>& draw);

}  // namespace tarnwell
