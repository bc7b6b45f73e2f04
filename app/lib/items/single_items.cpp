/*
 * Runs the single-record commands against the locked state. Each command first needs open storage
 * and unlocked keys, checked directly or through load_item. A change to a row stored in a shared
 * folder must pass check_shared_write first. delete_folder reseals each personal item filed in the
 * folder under the vault key, with its folder cleared, before it tombstones the folder. totp_now
 * reads time through an injected clock, and the auto-lock and generator commands read the stored
 * policies to bound their values.
 */
#include "app/lib/items/single_items.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/lib/items/item_rows.h"
#include "app/lib/records/policies.h"
#include "core/crypto/aead.h"
#include "core/crypto/generator.h"
#include "core/vault/store.h"

namespace tarnwell::app {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Storage is checked before the keys, so an uninitialised store reports that rather than a locked
// vault.
Status<std::string> check_open(AppStateInner& inner) {
  if (!inner.db) return fail(std::string("vault storage is not initialized"));
  if (!inner.keys) return fail(std::string("vault is locked"));
  return {};
}

// Upper bound in minutes (one day) used when the policies set no maximum.
constexpr std::uint64_t kNoPolicyAutoLockCap = 1440;

}  // namespace

Result<std::string, std::string> get_item(AppStateInner& inner, std::string_view id) {
  auto item = load_item(inner, id);
  if (!item) return fail(std::move(item).error());
  return write_item_full_answer(item.value());
}

Status<std::string> delete_item(AppStateInner& inner, std::string_view id) {
  if (auto s = check_open(inner); !s) return s;
  auto row = get_item_row(*inner.db, id);
  if (!row) return fail(row.error().message());
  // A missing row is not an error here; the id still goes to tombstone_item.
  if (row.value() && row.value()->folder_id) {
    if (auto s = check_shared_write(inner, *row.value()->folder_id); !s) return s;
  }
  if (auto s = tombstone_item(*inner.db, id); !s) return fail(s.error().message());
  return {};
}

Status<std::string> delete_folder(AppStateInner& inner, std::string_view id) {
  if (auto s = check_open(inner); !s) return s;
  // The row that will be tombstoned: a shared row needs write access before anything
  // is changed.
  auto target = get_item_row(*inner.db, id);
  if (!target) return fail(target.error().message());
  if (target.value() && target.value()->folder_id) {
    if (auto s = check_shared_write(inner, *target.value()->folder_id); !s) return s;
  }
  auto rows = list_live_items(*inner.db);
  if (!rows) return fail(rows.error().message());
  for (const StoredItem& row : rows.value()) {
    // Shared rows are skipped. Rows that do not open under the vault key are passed over without
    // an error.
    if (row.folder_id) continue;
    auto opened = open_item_row_with(inner.keys->vault_key, row);
    if (!opened) continue;
    ItemPayload& p = opened.value();
    // Folder records and items filed in other folders are left as they are.
    if (p.type == "folder" || p.folderId != id) continue;
    p.folderId.clear();
    auto plaintext = write_item_full(p);
    if (!plaintext) return fail(std::move(plaintext).error());
    // Resealed under the same row id and the vault key, so the row still opens after the rewrite.
    auto blob = aead_seal(inner.keys->vault_key, bytes_of(row.id), bytes_of(plaintext.value()));
    wipe_string(plaintext.value());
    if (!blob) return fail(blob.error().message());
    if (auto s = upsert_local_item(*inner.db, row.id, blob.value(), std::nullopt); !s) return fail(s.error().message());
  }
  // The folder is tombstoned last. If an item rewrite fails above, the folder stays, and the items
  // already rewritten stay at the root.
  if (auto s = tombstone_item(*inner.db, id); !s) return fail(s.error().message());
  return {};
}

WallClock system_wall_clock() {
  return [] { return std::chrono::system_clock::now(); };
}

Result<TotpCode, std::string> totp_now(AppStateInner& inner, std::string_view id, const WallClock& clock) {
  auto item = load_item(inner, id);
  if (!item) return fail(std::move(item).error());
  const std::string& secret = item->payload.totp;
  if (secret.empty()) return fail(std::string("this item has no TOTP secret"));
  const auto since_epoch = clock().time_since_epoch();
  // A clock before 1970 is refused, so the cast to unsigned below cannot wrap.
  if (since_epoch.count() < 0) return fail(std::string("second time provided was later than self"));
  // Whole seconds, truncated: 1,700,000,000.9 s since the epoch gives 1,700,000,000.
  const auto secs = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count());
  auto code = totp_from_secret(secret, secs);
  if (!code) return fail(code.error().message());
  return std::move(code).value();
}

std::string write_totp_code(const TotpCode& code) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o["code"] = code.code;
  o["secondsLeft"] = code.seconds_left;
  return o.dump();
}

std::uint64_t bounded_auto_lock_minutes(AppStateInner& inner, std::uint64_t requested) {
  const std::uint64_t max = load_policies(inner).maxAutoLockMinutes;
  // With no maximum, 5000 becomes 1440 and 0 stays 0; with a maximum of 30, both 0 and 60 become
  // 30 and 15 stays 15.
  if (max == 0) return std::min(requested, kNoPolicyAutoLockCap);
  if (requested == 0) return max;
  return std::min(requested, max);
}

Status<std::string> set_auto_lock_minutes(AppStateInner& inner, std::uint64_t requested) {
  const std::uint64_t kept = bounded_auto_lock_minutes(inner, requested);
  inner.auto_lock_minutes = kept;
  if (inner.db) {
    if (auto s = set_meta_text(*inner.db, "auto_lock_minutes", std::to_string(kept)); !s) {
      return fail(s.error().message());
    }
  }
  return {};
}

Result<std::string, std::string> generate_password(const AppState& state, const std::optional<GeneratorOptions>& opts) {
  const GeneratorOptions o = opts.value_or(default_generator_options());
  std::uint64_t min_length = 0;
  {
    auto guard = lock_state(state);
    min_length = load_policies(guard.inner()).generatorMinLength;
  }
  // Example: a requested length of 6 with a policy minimum of 8 gives 8; a minimum of 0 leaves the
  // requested length as it is.
  PasswordRequest request{std::max(o.length, min_length), o.lowercase, o.uppercase, o.digits, o.symbols};
  auto password = make_password(request);
  if (!password) return fail(password.error().message());
  // Copies the generated characters into a plain string for the answer.
  return std::string(password->view());
}

}  // namespace tarnwell::app
