// A folder only its owner may enter: the application's data folder, made the same way
// by whichever part of the program reaches it first (the single-program lock at start,
// the database setup).
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "core/base/errors.h"
#include "core/base/result.h"

namespace tarnwell {

inline constexpr mode_t kPrivateDirMode = 0700;

// Makes `dir` and any missing parent (each new one 0700), then gives `dir` itself mode
// 0700 when it has another. Fails with the system's error as an io StoreError, and with
// ENOTDIR when something other than a folder stands at the name.
[[nodiscard]] Status<StoreError> make_private_dir(const std::filesystem::path& dir);

}  // namespace tarnwell
