/*
 * Tests the fixed command table and the argument frame in front of each body. all_command_specs
 * and find_command_spec expose a static list of 49 names. Each entry carries a kind (Here, Sync or
 * Async), whether the command records activity, and typed argument specs. A CommandTable instance
 * holds the handlers installed into it; find returns an entry, and prepare reads the argument text
 * against that entry's specs. prepare yields either a refusal sentence or a ready body, and a
 * command without an installed handler gets a body whose reply states it is not available.
 * json::debug_quoted escaping is checked at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/lib/dispatch/command_table.h"
#include "core/codec/json_document.h"

namespace tarnwell::app {
namespace {

// Every name the page may call, with where it runs and whether it records activity.
TEST(CommandTable, AllFortyNineNamesWithKindAndActivity) {
  // The expected split by kind is 8 + 11 + 30 = 49 names. quiet lists the commands that must not
  // record activity.
  const std::set<std::string> here = {"lock",      "vault_status", "list_items",        "list_folders",
                                      "list_shared_folders", "save_item", "save_folder", "generate_password"};
  const std::set<std::string> sync = {"security_key_present", "get_item",    "delete_item", "delete_folder",
                                      "totp_now",             "get_settings", "set_settings", "save_export",
                                      "save_binary",          "cert_inspect", "cert_convert"};
  const std::set<std::string> async = {
      "register",          "login",           "unlock",              "unlock_with_security_key",
      "change_master_password", "recover_account", "logout",         "sync_now",
      "sso_availability",  "sso_login",       "sso_complete",        "poll_sso_device_approval",
      "pending_devices",   "approve_device",  "revoke_device",       "list_unlock_methods",
      "enroll_security_key", "remove_unlock_method", "create_shared_folder", "delete_shared_folder",
      "list_shareable_users", "list_folder_members", "add_folder_member", "set_folder_member_role",
      "remove_folder_member", "create_family", "family_invite",       "family_join",
      "log_audit",         "item_audit"};
  const std::set<std::string> quiet = {"lock",         "generate_password", "get_settings", "security_key_present",
                                       "logout",       "sso_availability",  "save_export",  "save_binary",
                                       "cert_inspect", "cert_convert"};
  // Asserting the sizes first checks the expectation sets themselves, so a typo in them stops the
  // test before it makes misleading comparisons.
  ASSERT_EQ(here.size() + sync.size() + async.size(), 49u);
  ASSERT_EQ(quiet.size(), 10u);

  std::set<std::string> seen;
  for (const CommandSpec& spec : all_command_specs()) {
    const std::string name(spec.name);
    SCOPED_TRACE(name);
    // insert reports false on a repeated name, which flags a duplicate in the table.
    EXPECT_TRUE(seen.insert(name).second) << "listed twice";
    // A name in none of the sets would fall through to Async here; the check on the next line
    // reports it as unexpected instead.
    const CommandKind want = here.count(name) ? CommandKind::Here : sync.count(name) ? CommandKind::Sync : CommandKind::Async;
    EXPECT_TRUE(here.count(name) + sync.count(name) + async.count(name) == 1) << "unexpected name";
    EXPECT_EQ(spec.kind, want);
    EXPECT_EQ(spec.records_activity, quiet.count(name) == 0);
    // The lookup must return a pointer to the very entry being iterated, not an equal copy.
    EXPECT_EQ(find_command_spec(name), &spec);
    // Asynchronous commands read only required texts, but for the fingerprint the
    // approval dialog sends with approve_device.
    if (spec.kind == CommandKind::Async) {
      for (const ArgSpec& a : spec.args) {
        // approve_device's fingerprint is the one optional text among asynchronous commands, so
        // sending it absent or null is accepted.
        const bool optional = name == "approve_device" && a.key == "fingerprint";
        EXPECT_EQ(a.kind, optional ? ArgKind::OptionalText : ArgKind::Text) << a.key;
      }
    }
  }
  // No duplicates, every name in exactly one set, and 49 distinct names together mean the table
  // holds exactly the expected names.
  EXPECT_EQ(seen.size(), 49u);
}

TEST(CommandTable, NamesMatchByteForByte) {
  // Case, surrounding spaces, hyphens, extra or missing letters and the empty name must all miss;
  // lookup does no normalisation.
  for (const char* name : {"Lock", "lock ", " lock", "vault-status", "VAULT_STATUS", "lockx", "", "list_item",
                           "sevenxx"}) {
    EXPECT_EQ(find_command_spec(name), nullptr) << '"' << name << '"';
  }
  // The view has length 5 and includes the NUL byte. A comparison that stopped at the NUL would
  // wrongly match "lock".
  EXPECT_EQ(find_command_spec(std::string_view("lock\0", 5)), nullptr);
  EXPECT_NE(find_command_spec("lock"), nullptr);
}

// Installing twice under one name, installing under a name outside the spec list, and installing a
// text-only handler for a command that reads a record are each refused.
TEST(CommandTable, InstallRefusesUnknownAndDuplicateNamesAndRecordCommandsAsText) {
  CommandTable table;
  auto body = [](const AppState&, TextArgs&) { return Reply::value("null"); };
  EXPECT_TRUE(table.install_text("get_item", body).ok());
  EXPECT_EQ(table.install_text("get_item", body).error(), "command get_item already has a handler");
  EXPECT_EQ(table.install_text("Get_item", body).error(), "unknown command Get_item");
  EXPECT_FALSE(table.install_text("save_item", body).ok());  // reads a record
}

// What the frame answers before any body runs: the argument sentences, or the
// stand-in sentence of a command without a handler.
TEST(CommandTable, ArgumentSentencesAndStandIn) {
  CommandTable table;
  std::string seen_id;
  ASSERT_TRUE(table
                  .install_text("get_item",
                                [&](const AppState&, TextArgs& a) {
                                  // The first argument text is the id, recorded so the end of the
                                  // test can confirm the body saw the parsed value.
                                  seen_id = a[0];
                                  return Reply::value("null");
                                })
                  .ok());
  const AppState state = AppState::create();
  struct Case {
    const char* command;
    std::string args;
    std::string want;  // "ok:<reply>" or "refused:<sentence>"
  };
  // The cases show the frame's rules. Extra members are ignored, and text that is not JSON reads
  // as having no members. A missing required key, or a value of the wrong type (integer, null,
  // boolean, floating point, sequence or map), is refused with a sentence naming the key. Empty
  // strings and strings with escaped quotes or newlines are accepted. An optional text may be
  // absent or null, but not an integer.
  const Case cases[] = {
      {"get_item", R"({"id":"x1","foo":1})", "ok:null"},
      {"get_item", R"({"id":5})", "refused:invalid args `id` for command `get_item`: invalid type: integer `5`, expected a string"},
      {"get_item", R"({})", "refused:invalid args `id` for command `get_item`: command get_item missing required key id"},
      {"get_item", "not json", "refused:invalid args `id` for command `get_item`: command get_item missing required key id"},
      {"login", R"({"serverUrl":"s","masterPassword":"p"})",
       "refused:invalid args `email` for command `login`: command login missing required key email"},
      {"unlock", R"({"masterPassword":5})",
       "refused:invalid args `masterPassword` for command `unlock`: invalid type: integer `5`, expected a string"},
      {"unlock", R"({"masterPassword":null})",
       "refused:invalid args `masterPassword` for command `unlock`: invalid type: null, expected a string"},
      {"unlock", R"({"masterPassword":true})",
       "refused:invalid args `masterPassword` for command `unlock`: invalid type: boolean `true`, expected a string"},
      {"unlock", R"({"masterPassword":"a\"b"})", "ok:unlock is not available in this build"},
      {"unlock", R"({"masterPassword":""})", "ok:unlock is not available in this build"},
      {"save_folder", R"({"id":null})",
       "refused:invalid args `name` for command `save_folder`: command save_folder missing required key name"},
      {"save_folder", R"({"id":7,"name":"n"})",
       "refused:invalid args `id` for command `save_folder`: invalid type: integer `7`, expected a string"},
      {"save_folder", R"({"name":"n"})", "ok:save_folder is not available in this build"},
      {"save_item", R"({})",
       "refused:invalid args `item` for command `save_item`: command save_item missing required key item"},
      {"log_audit", R"({"action":"a","targetType":"t","targetId":"i","targetName":1.5})",
       "refused:invalid args `targetName` for command `log_audit`: invalid type: floating point `1.5`, expected a string"},
      {"item_audit", R"({"itemId":["x"]})",
       "refused:invalid args `itemId` for command `item_audit`: invalid type: sequence, expected a string"},
      {"revoke_device", R"({"deviceId":{"a":1}})",
       "refused:invalid args `deviceId` for command `revoke_device`: invalid type: map, expected a string"},
      {"family_join", R"({"code":"x\ny"})", "ok:family_join is not available in this build"},
      {"approve_device", R"({"deviceId":"d"})", "ok:approve_device is not available in this build"},
      {"approve_device", R"({"deviceId":"d","fingerprint":null})", "ok:approve_device is not available in this build"},
      {"approve_device", R"({"deviceId":"d","fingerprint":5})",
       "refused:invalid args `fingerprint` for command `approve_device`: invalid type: integer `5`, expected a string"},
  };
  // Each case goes through the same steps as a real call: find the entry, prepare the arguments,
  // then either record the refusal or run the body against the state.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    const CommandTable::Entry* entry = table.find(c.command);
    ASSERT_NE(entry, nullptr);
    // CommandArgs is given a local mutable string rather than the case's own text.
    std::string text = c.args;
    CommandArgs args(c.command, text);
    auto body = table.prepare(*entry, args);
    std::string got;
    if (!body.ok()) {
      got = "refused:" + body.error();
    } else {
      Reply r = body.value()(state);
      got = "ok:" + r.body;
    }
    EXPECT_EQ(got, c.want);
  }
  // Only the first get_item case passes the frame, so its id "x1" is the one value the body can
  // have seen.
  EXPECT_EQ(seen_id, "x1");
}

TEST(QuotedLiteral, EscapesLikeADebugString) {
  EXPECT_EQ(json::debug_quoted("state mutex poisoned"), "\"state mutex poisoned\"");
  EXPECT_EQ(json::debug_quoted("a\"b\\c\nd\te\x01"), R"("a\"b\\c\nd\te\u{1}")");
}

}  // namespace
}  // namespace tarnwell::app
