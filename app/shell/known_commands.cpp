/*
 * Holds the fixed list of command names the page may call, as a sorted compile-time array, so
 * membership is a binary search over string_view comparisons. known_command_names exposes the
 * whole list as a read-only span; is_known_command answers for one name, matching exactly and
 * case-sensitively.
 */
#include "app/shell/known_commands.h"

#include <algorithm>
#include <array>

namespace tarnwell::app {
namespace {

// Sorted, for the binary search below.
constexpr std::array<std::string_view, 49> kNames{
    "add_folder_member",  "approve_device",      "cert_convert",
    "cert_inspect",       "change_master_password", "create_family",
    "create_shared_folder", "delete_folder",     "delete_item",
    "delete_shared_folder", "enroll_security_key", "family_invite",
    "family_join",        "generate_password",   "get_item",
    "get_settings",       "item_audit",          "list_folder_members",
    "list_folders",       "list_items",          "list_shareable_users",
    "list_shared_folders", "list_unlock_methods", "lock",
    "log_audit",          "login",               "logout",
    "pending_devices",    "poll_sso_device_approval", "recover_account",
    "register",           "remove_folder_member", "remove_unlock_method",
    "revoke_device",      "save_binary",         "save_export",
    "save_folder",        "save_item",           "security_key_present",
    "set_folder_member_role", "set_settings",    "sso_availability",
    "sso_complete",       "sso_login",           "sync_now",
    "totp_now",           "unlock",              "unlock_with_security_key",
    "vault_status",
};

}  // namespace

// The span points into static storage, so it stays valid for the whole program.
std::span<const std::string_view> known_command_names() { return kNames; }

// binary_search is correct only while kNames stays in ascending byte order; a name inserted out of
// place may be reported as unknown. The declared size must also equal the number of names, since
// an unfilled slot becomes an empty string at the end and breaks that order.
bool is_known_command(std::string_view name) {
  return std::binary_search(kNames.begin(), kNames.end(), name);
}

}  // namespace tarnwell::app
