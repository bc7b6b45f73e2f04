/*
 * Reads the account's meta rows and the in-memory lock state into a `VaultStatus`, then writes it
 * as JSON in a fixed key order. `meta_or_absent` turns both a missing row and a read error into an
 * absent value. That is how `build_vault_status` keeps from failing.
 */
#include "app/lib/state/vault_status.h"

#include <nlohmann/json.hpp>

#include "core/codec/unicode.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {
namespace {

// Drops the error, so a database failure looks the same as a missing row.
std::optional<std::string> meta_or_absent(Database& db, std::string_view key) {
  auto v = read_meta_string(db, key);
  if (!v) return std::nullopt;
  return std::move(v).value();
}

}  // namespace

Result<std::optional<std::string>, std::string> read_meta_string(Database& db, std::string_view key) {
  auto stored = get_meta(db, key);
  if (!stored) return fail(stored.error().message());
  // A row that is present gives a value, even an empty one. Only a missing row gives nullopt here.
  if (!stored.value()) return std::optional<std::string>{};
  return std::optional<std::string>(utf8_lossy(std::span<const std::uint8_t>(*stored.value())));
}

VaultStatus build_vault_status(AppStateInner& inner) {
  VaultStatus s;
  if (inner.db) {
    Database& db = *inner.db;
    s.email = meta_or_absent(db, "email");
    s.server_url = meta_or_absent(db, "server_url");
    // "last_server" is used only when "server_url" is absent or unreadable.
    if (!s.server_url) s.server_url = meta_or_absent(db, "last_server");
    if (inner.keys) {
      auto dirty = count_dirty_items(db);
      // A failed count or a count of zero leaves `pending` at 0.
      if (dirty && *dirty > 0) s.pending = static_cast<std::uint64_t>(*dirty);
    }
    // An absent value compares unequal to "1". A stored "true" or "yes" also gives false.
    s.is_admin = meta_or_absent(db, "is_admin") == std::optional<std::string>("1");
    const auto escrow = meta_or_absent(db, "recovery_escrowed_to");
    // A stored empty text counts as not escrowed.
    s.recovery_escrowed = escrow && !escrow->empty();
  }
  if (inner.keys) {
    s.state = "unlocked";
  } else {
    // Without keys, the email decides the state. With no database the email stays absent, so the
    // state is "no_account".
    s.state = s.email ? "locked" : "no_account";
  }
  s.auto_lock_minutes = inner.auto_lock_minutes;
  // False while locked, even when the account has a keypair, because the sharing key is held only
  // in memory.
  s.has_keypair = inner.keys && inner.keys->sharing_key.has_value();
  s.policies = load_policies(inner);
  return s;
}

std::string write_vault_status(const VaultStatus& status) {
  // `ordered_json` keeps insertion order, so the keys come out in the order they are written
  // below.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["state"] = status.state;
  // An absent value is written as JSON null; the key itself is never left out.
  out["email"] = status.email ? nlohmann::ordered_json(*status.email) : nlohmann::ordered_json(nullptr);
  out["serverUrl"] = status.server_url ? nlohmann::ordered_json(*status.server_url) : nlohmann::ordered_json(nullptr);
  out["autoLockMinutes"] = status.auto_lock_minutes;
  out["pending"] = status.pending;
  out["hasKeypair"] = status.has_keypair;
  out["isAdmin"] = status.is_admin;
  out["policies"] = policies_json(status.policies);
  out["recoveryEscrowed"] = status.recovery_escrowed;
  return to_compact_json(out);
}

Reply vault_status_reply(const VaultStatus& status) { return Reply::value(write_vault_status(status)); }

}  // namespace tarnwell::app
