/*
 * Registers the shared-folder, family and audit commands. Each handler locks the state for its
 * whole body and runs its server calls through call_with_refresh. It then shapes the outcome into
 * a reply: null or the error for actions, a compact JSON array for lists, or the server's JSON
 * passed through. Two commands also do key work on the device. Creating a folder seals a fresh
 * random folder key to this account's own sharing public key. Adding a member seals the existing
 * folder key to that member's listed public key.
 */
#include "app/lib/commands/sharing/sharing_commands.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/items/item_rows.h"
#include "app/lib/session/account_keys.h"
#include "app/lib/session/session_call.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/codec/unicode.h"
#include "core/crypto/random.h"
#include "core/crypto/sealed_box.h"

namespace tarnwell::app {
namespace {

using nlohmann::ordered_json;

// Actions that carry no payload answer with the JSON literal null when they succeed.
Reply null_or_error(const Status<std::string>& s) { return s ? Reply::value("null") : Reply::error(s.error()); }

// A server reply handed to the page as it came: any JSON value, written compactly.
// (Its objects reach us with their keys already in byte order.)
Reply pass_through(Result<nlohmann::json, std::string> r) {
  if (!r) return Reply::error(std::move(r).error());
  // No field is checked or renamed, so the page receives exactly what the server answered, or the
  // error text.
  return Reply::value(to_request_body(r.value()));
}

// ---- Shared folders -------------------------------------------------------------------

Result<std::string, std::string> create_shared_folder(AppStateInner& inner, std::string_view raw_name) {
  // White space is trimmed first, so a name made only of spaces counts as empty and is refused
  // before any key or server work.
  const std::string name = trim_white_space(raw_name);
  if (name.empty()) return fail(std::string("a folder name is required"));
  // The sharing key must be loaded before its public half can be derived below.
  if (auto s = ensure_sharing_key(inner); !s) return fail(std::move(s).error());

  // The folder key lives only here and, sealed, in the request.
  const Key32 folder_key = random_key();
  // The folder key is sealed to this account's own public key, so only the holder of the sharing
  // secret can open the stored copy.
  const PublicKey own = public_key_from_secret(*inner.keys->sharing_key);
  auto sealed = seal_to_public_key(own, folder_key);
  if (!sealed) return fail(sealed.error().message());
  // The server's answer is what the handler writes back to the page as a JSON string.
  return call_with_refresh(inner, [&](ApiClient& api) { return api.create_folder(name, *sealed); });
}

// ---- Members --------------------------------------------------------------------------

Reply list_shareable_users(AppStateInner& inner) {
  auto members = call_with_refresh(inner, [](ApiClient& api) { return api.list_tenant_members(); });
  if (!members) return Reply::error(std::move(members).error());
  ordered_json out = ordered_json::array();
  for (const WireTenantMember& m : members.value()) {
    // Members without keys are left out because nothing could be sealed to them, so every kept
    // entry carries hasKeys true.
    if (!m.hasKeys) continue;
    out.push_back(ordered_json{{"id", m.id}, {"email", m.email}, {"hasKeys", true}});
  }
  return Reply::value(to_compact_json(out));
}

Reply list_folder_members(AppStateInner& inner, std::string_view folder_id) {
  auto members = call_with_refresh(inner, [&](ApiClient& api) { return api.list_folder_members(folder_id); });
  if (!members) return Reply::error(std::move(members).error());
  ordered_json out = ordered_json::array();
  for (const WireFolderMember& m : members.value()) {
    // Each entry carries the server's user id, email and role, in the order the server listed
    // them.
    out.push_back(ordered_json{{"userId", m.userId}, {"email", m.email}, {"role", m.role}});
  }
  return Reply::value(to_compact_json(out));
}

// Seals this account's copy of the folder key to the member's listed public key and
// uploads it with the role. Only members of the caller's organisation that have a
// sharing key can be added.
Status<std::string> add_folder_member(AppStateInner& inner, std::string_view folder_id, std::string_view user_id,
                                      std::string_view role) {
  if (auto s = ensure_sharing_key(inner); !s) return fail(std::move(s).error());
  // If this account's copy of the folder key cannot be had, the add stops before the
  // organisation's member list is fetched.
  auto folder_key = shared_folder_key(inner, std::string(folder_id));
  if (!folder_key) return fail(std::move(folder_key).error());

  auto members = call_with_refresh(inner, [](ApiClient& api) { return api.list_tenant_members(); });
  if (!members) return fail(std::move(members).error());
  // A linear search by id that keeps the first match. The pointer is valid only while the members
  // result is alive.
  const WireTenantMember* member = nullptr;
  for (const WireTenantMember& m : members.value()) {
    if (m.id == user_id) {
      member = &m;
      break;
    }
  }
  if (member == nullptr) return fail(std::string("that user is not part of your organisation"));
  // A member listed without a public key cannot be sealed to, so the add is refused with a
  // sentence instead of sending anything.
  if (!member->publicKey.has_value()) {
    return fail(std::string("that user hasn't signed in yet, so they have no sharing key"));
  }
  // The listed key arrives base64 encoded, and a bad encoding fails with the decoder's message.
  auto public_key = base64_decode(*member->publicKey);
  if (!public_key) return fail(public_key.error().message());
  auto sealed = seal_to_public_key(*public_key, *folder_key);
  if (!sealed) return fail(sealed.error().message());
  // The sealed bytes are moved into the call together with the role.
  return set_folder_member_with_refresh(inner, folder_id, user_id, role, std::move(sealed).value());
}

// ---- Audit ----------------------------------------------------------------------------

// Best effort: whatever happens, the page learns nothing.
void log_audit(AppStateInner& inner, TextArgs& args) {
  auto sent = call_with_refresh(
      inner, [&](ApiClient& api) { return api.record_audit_event(args[0], args[1], args[2], args[3]); });
  // The result is discarded, so a failed send never reaches the page.
  static_cast<void>(sent);
}

}  // namespace

void register_sharing_commands(CommandTable& table) {
  must(table.install_text("create_shared_folder", [](const AppState& state, TextArgs& args) {
    // The lock is held across the server round trips as well, so no other locking command runs in
    // the meantime.
    auto guard = lock_state(state);
    auto id = create_shared_folder(*guard, args[0]);
    if (!id) return Reply::error(std::move(id).error());
    return Reply::value(to_compact_json(ordered_json(id.value())));
  }));
  must(table.install_text("delete_shared_folder", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    // args[0] is the id of the folder to delete.
    return null_or_error(call_with_refresh(*guard, [&](ApiClient& api) { return api.delete_folder(args[0]); }));
  }));
  must(table.install_text("list_shareable_users", [](const AppState& state, TextArgs&) {
    auto guard = lock_state(state);
    return list_shareable_users(*guard);
  }));
  must(table.install_text("list_folder_members", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return list_folder_members(*guard, args[0]);
  }));
  must(table.install_text("add_folder_member", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return null_or_error(add_folder_member(*guard, args[0], args[1], args[2]));
  }));
  must(table.install_text("set_folder_member_role", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return null_or_error(call_with_refresh(
        *guard, [&](ApiClient& api) { return api.set_folder_member(args[0], args[1], args[2], std::nullopt); }));
  }));
  must(table.install_text("remove_folder_member", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return null_or_error(
        call_with_refresh(*guard, [&](ApiClient& api) { return api.remove_folder_member(args[0], args[1]); }));
  }));

  must(table.install_text("create_family", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return pass_through(call_with_refresh(*guard, [&](ApiClient& api) { return api.family_create(args[0]); }));
  }));
  // Takes no arguments.
  must(table.install_text("family_invite", [](const AppState& state, TextArgs&) {
    auto guard = lock_state(state);
    return pass_through(call_with_refresh(*guard, [](ApiClient& api) { return api.family_invite(); }));
  }));
  must(table.install_text("family_join", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return pass_through(call_with_refresh(*guard, [&](ApiClient& api) { return api.family_join(args[0]); }));
  }));

  must(table.install_text("log_audit", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    log_audit(*guard, args);
    // Always answers null, whether or not the event was recorded.
    return Reply::value("null");
  }));
  must(table.install_text("item_audit", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return pass_through(call_with_refresh(*guard, [&](ApiClient& api) { return api.audit_item(args[0]); }));
  }));
}

}  // namespace tarnwell::app
