// The local database's schema and its upgrade ladder.
//
// Tables: `meta` (key TEXT PRIMARY KEY, value BLOB), `items` (one row per item, folder
// record or tombstone) and `shared_folders`, with the index `items_folder_idx`. The
// schema version lives in `PRAGMA user_version`; the current one is 3.
//
// Upgrade (a stored version of 3 or more is left alone): the whole ladder and the new
// version run in one transaction, so a failure leaves the file as it was:
//   version 0 with `items`: add `folder_id` unless the column is already there;
//   `items` exists: add `created_at` (filled from `updated_at`) unless it is there;
//   no `items`: create `meta` and `items` (fails if `meta` alone exists);
//   then `shared_folders` and the index (IF NOT EXISTS), and version 3.
//
// Thread-safety: none; runs during set-up, before the connection is shared.
#pragma once

#include <cstdint>

#include "core/base/errors.h"
#include "core/base/result.h"
#include "core/vault/store.h"

namespace tarnwell::app {

inline constexpr std::int64_t kSchemaVersion = 3;

[[nodiscard]] Status<StoreError> migrate_schema(Database& db);

// PRAGMA user_version as a signed integer.
[[nodiscard]] Result<std::int64_t, StoreError> read_user_version(Database& db);

}  // namespace tarnwell::app
