// Two small account rules: the minimum length of a new master password and the
// normalisation of a typed recovery code. Pure functions; any thread.
#pragma once

#include "core/base/result.h"
#include "core/base/secret.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwell {

// Number of Unicode scalar values in UTF-8 `text` (a byte that is not a continuation
// byte starts one); not bytes, not grapheme clusters.
[[nodiscard]] std::uint64_t count_code_points(std::string_view text);

// Fails with the sentence "master password must be at least {min_length} characters"
// when `password` (UTF-8) has fewer than `min_length` code points (the policies'
// minMasterPasswordLength). Nothing is trimmed; equal length passes.
[[nodiscard]] Status<std::string> check_master_password(std::string_view password, std::uint64_t min_length);

// Keeps only the ASCII letters and digits of `code`, in order, letters upper-cased;
// everything else (dashes, blanks, non-ASCII letters and digits) is dropped. The
// result may be empty. It is key material (ticket and wrap key derive from it).
[[nodiscard]] SecretBytes normalize_recovery_code(std::string_view code);

}  // namespace tarnwell
