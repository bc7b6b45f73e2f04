// Shared folders, members, the family plan and the audit trail, between two or three
// devices of different accounts against the stand-in server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lib/dispatch/registration.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/random.h"
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using account_fixture::AccountsTest;
using account_fixture::Device;
using nlohmann::json;

// SetUp adds the admin and the member to the tenant; the outsider is planted but never added,
// which makes it the user of another tenant.
constexpr char kAdmin[] = "ada@corp.example";
constexpr char kMember[] = "bo@corp.example";
constexpr char kOutsider[] = "cy@elsewhere.example";
constexpr char kPassword[] = "correct horse battery";

// Each test starts with three planted accounts sharing one password, and a tenant holding the
// admin (as administrator) and the member; tests plant further accounts as they need them.
class SharingTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // The tenant id is kept so tests can add later accounts to it.
    tenant_ = server_.add_tenant("Corp");
    for (const char* email : {kAdmin, kMember, kOutsider}) plant(email, kPassword);
    server_.add_tenant_member(tenant_, kAdmin, /*is_admin=*/true);
    server_.add_tenant_member(tenant_, kMember);
  }

  // Logs a device in and synchronises once, which gives the account its key pair.
  void sign_in(Device& d, const std::string& email) {
    d.sign_in("login", url(), email, kPassword);
    d.ok("sync_now");
  }

  // The email must belong to a planted account; the answer is the server-side id used in member
  // calls.
  std::string user_id(const std::string& email) { return server_.account(email)->user_id; }

  // A shared folder made by the admin device, synchronised so the device holds its key.
  std::string shared_folder(Device& admin, const std::string& name = "Team Secrets") {
    // Without the following sync the device does not list the folder (see the first test), and
    // add_folder_member refuses it.
    const std::string id = admin.ok("create_shared_folder", {{"name", name}}).get<std::string>();
    admin.ok("sync_now");
    return id;
  }

  std::string save_shared_item(Device& d, const std::string& folder_id, const std::string& name) {
    // The sharedFolderId field places the item in the folder; the answer is the new item's id.
    return d.ok("save_item", {{"item", {{"name", name}, {"password", "s3cret"}, {"sharedFolderId", folder_id}}}})
        .get<std::string>();
  }

  static std::vector<std::string> names_of(const json& list) {
    std::vector<std::string> out;
    for (const auto& x : list) out.push_back(x["name"].get<std::string>());
    return out;
  }

  std::string tenant_;
};

TEST_F(SharingTest, CreateFolderTrimsTheNameAndShowsItOnlyAfterASync) {
  Device admin;
  sign_in(admin, kAdmin);
  server_.clear_requests();
  // The name carries a tab and spaces at both ends; the server copy checked below must be trimmed.
  const json id = admin.ok("create_shared_folder", {{"name", " \tTeam Secrets  "}});
  ASSERT_TRUE(id.is_string());
  // The folder reaches the server at once, under the id the command answered.
  ASSERT_EQ(server_.folders().size(), 1u);
  EXPECT_EQ(server_.folders()[0].name, "Team Secrets");
  EXPECT_EQ(server_.folders()[0].id, id.get<std::string>());

  // Before a sync the device lists nothing, though the server already holds the folder.
  EXPECT_EQ(admin.ok("list_shared_folders"), json::array());
  admin.ok("sync_now");
  const json listed = admin.ok("list_shared_folders");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], id);
  EXPECT_EQ(listed[0]["role"], "manager");
  EXPECT_EQ(listed[0]["canWrite"], true);

  // The creator's copy of the key opens: an item saved into the folder travels.
  save_shared_item(admin, id.get<std::string>(), "db root");
  admin.ok("sync_now");
  // One item on the server shows that the save was pushed into the folder.
  EXPECT_EQ(server_.folder_items(id.get<std::string>()).size(), 1u);
}

TEST_F(SharingTest, GuardsComeInTheirOrderWithoutAServerCall) {
  Device admin;
  sign_in(admin, kAdmin);
  // Locking after sign-in means every guard below meets a signed-in but locked vault.
  admin.lock();
  server_.clear_requests();
  // A blank name is refused before the lock check, so input checks come first.
  EXPECT_EQ(admin.err("create_shared_folder", {{"name", "  "}}), "a folder name is required");
  EXPECT_EQ(admin.err("create_shared_folder", {{"name", "x"}}), "vault is locked");
  EXPECT_EQ(admin.err("delete_shared_folder", {{"folderId", "f"}}), "vault is locked");
  EXPECT_EQ(admin.err("list_shareable_users"), "vault is locked");
  EXPECT_EQ(admin.err("add_folder_member", {{"folderId", "f"}, {"userId", "u"}, {"role", "write"}}),
            "vault is locked");
  EXPECT_EQ(admin.err("create_family", {{"name", "x"}}), "vault is locked");
  EXPECT_EQ(admin.err("item_audit", {{"itemId", "i"}}), "vault is locked");
  // log_audit answers null even while locked, and sends nothing.
  EXPECT_EQ(admin.ok("log_audit", {{"action", "secret.copy"},
                                   {"targetType", "item"},
                                   {"targetId", "i"},
                                   {"targetName", "n"}}),
            nullptr);
  // clear_requests above makes this cover only the calls of this test: no guard may reach the
  // server.
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(SharingTest, AddedMemberSyncsAndOpensTheFolderItem) {
  Device admin, member;
  sign_in(admin, kAdmin);
  sign_in(member, kMember);
  const std::string folder = shared_folder(admin);
  const std::string item = save_shared_item(admin, folder, "db root");
  admin.ok("sync_now");

  // Only members with a sharing key are offered; the outsider is in another tenant.
  const json users = admin.ok("list_shareable_users");
  std::vector<std::string> emails;
  for (const auto& u : users) {
    emails.push_back(u["email"]);
    // Each entry has exactly three members, so a public key listed by the server is not passed on.
    EXPECT_EQ(u.size(), 3u);
    EXPECT_EQ(u["hasKeys"], true);
  }
  // Sorted because this test does not fix the listing order.
  std::sort(emails.begin(), emails.end());
  EXPECT_EQ(emails, (std::vector<std::string>{kAdmin, kMember}));

  EXPECT_EQ(admin.ok("add_folder_member",
                     {{"folderId", folder}, {"userId", user_id(kMember)}, {"role", "write"}}),
            nullptr);
  const json members = admin.ok("list_folder_members", {{"folderId", folder}});
  ASSERT_EQ(members.size(), 2u);
  // Searching the raw reply text pins the field order userId, email, role, which a comparison of
  // parsed values would not check.
  EXPECT_NE(admin.call("list_folder_members", {{"folderId", folder}})
                .body.find(R"({"userId":")" + user_id(kMember) + R"(","email":"bo@corp.example","role":"write"})"),
            std::string::npos);

  // The member sees the folder only after its own sync.
  member.ok("sync_now");
  const json shared = member.ok("list_shared_folders");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]["role"], "write");
  EXPECT_EQ(member.ok("get_item", {{"id", item}})["password"], "s3cret");

  // The member's edit comes back to the admin.
  json edited = member.ok("get_item", {{"id", item}});
  edited["password"] = "rotated";
  member.ok("save_item", {{"item", edited}});
  member.ok("sync_now");
  // The member pushes first and the admin pulls after, so the admin's read sees the edit.
  admin.ok("sync_now");
  EXPECT_EQ(admin.ok("get_item", {{"id", item}})["password"], "rotated");

  // A role change sends the role alone; removal drops the folder at the next sync.
  server_.clear_requests();
  admin.ok("set_folder_member_role", {{"folderId", folder}, {"userId", user_id(kMember)}, {"role", "read"}});
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].body, R"({"role":"read"})");
  admin.ok("remove_folder_member", {{"folderId", folder}, {"userId", user_id(kMember)}});
  member.ok("sync_now");
  EXPECT_EQ(member.ok("list_shared_folders"), json::array());
  // Removal takes the folder's items off the member's device as well as the folder.
  EXPECT_EQ(member.err("get_item", {{"id", item}}), "item not found");
}

// A writer of a shared folder pushes rows into it under the id of another
// member's personal item (with an edit of it pending) and of an item of a second
// folder that both may only read. The victim's device keeps both rows as they are,
// takes the folder's honest rows, and names each id once.
TEST_F(SharingTest, AFolderWriterCannotReplaceItemsOfOtherVaults) {
  constexpr char kWriter[] = "mal@corp.example";
  // A third tenant member is planted for this test only.
  plant(kWriter, kPassword);
  server_.add_tenant_member(tenant_, kWriter);
  Device admin, victim, writer;
  sign_in(admin, kAdmin);
  sign_in(victim, kMember);
  sign_in(writer, kWriter);
  const std::string team = shared_folder(admin, "Team Secrets");
  const std::string board = shared_folder(admin, "Board");
  // Victim and writer may both write to team but only read board.
  for (const char* email : {kMember, kWriter}) {
    admin.ok("add_folder_member", {{"folderId", team}, {"userId", user_id(email)}, {"role", "write"}});
    admin.ok("add_folder_member", {{"folderId", board}, {"userId", user_id(email)}, {"role", "read"}});
  }
  const std::string minutes = save_shared_item(admin, board, "board minutes");
  admin.ok("sync_now");
  // The victim's personal item, outside any folder.
  const std::string bank =
      victim.ok("save_item", {{"item", {{"name", "bank"}, {"password", "first"}}}}).get<std::string>();
  victim.ok("sync_now");
  writer.ok("sync_now");
  const std::string honest = save_shared_item(writer, team, "from the writer");
  writer.ok("sync_now");

  // The writer's own client offers rows under the two foreign ids; the server keeps
  // ids per vault and takes them.
  ApiClient writer_api(url());
  // A raw API client holding the writer's access token pushes rows directly, without going through
  // the writer's device.
  writer_api.set_token(server_.issue_tokens(kWriter)->access_token);
  const auto push_foreign_rows = [&] {
    std::vector<WirePushItem> rows;
    for (const std::string& id : {bank, minutes}) {
      std::int64_t version = 0;
      // On the first call neither id is in the team folder, so the version stays 0; on the second
      // call the rows pushed before are found and their version is sent.
      for (const auto& item : server_.folder_items(team)) version = item.id == id ? item.version : version;
      rows.push_back(WirePushItem{id, base64_encode(random_bytes(64)), version, false});
    }
    auto pushed = push_changes(writer_api, team, rows);
    ASSERT_TRUE(pushed.ok());
    // Every row must be accepted, or the victim's checks below would test nothing.
    for (const auto& r : pushed->results) ASSERT_EQ(r.status, "ok") << r.id;
  };
  push_foreign_rows();

  json edited = victim.ok("get_item", {{"id", bank}});
  edited["password"] = "pending";
  victim.ok("save_item", {{"item", edited}});
  // The personal push is answered without a result for the edit, so it is still
  // pending when the folders are pulled.
  server_.inject({"POST", "/sync/push", 200, R"({"results":[],"latestSeq":0})", "application/json"});
  const json report = victim.ok("sync_now");
  const auto warning = [](const std::string& id) {
    return "item " + id + ": the server sent it for another vault; the copy on this device is kept as it is";
  };
  // Exactly one warning per foreign id, bank first and then minutes.
  EXPECT_EQ(report["errors"], json::array({warning(bank), warning(minutes)}));

  // Reads the row straight from the victim's database under the state lock; a failed read counts
  // as no row.
  const auto stored = [&](const std::string& id) {
    auto g = lock_state(victim.state());
    auto row = get_item_row(*g->db, id);
    return row.ok() ? *row : std::nullopt;
  };
  EXPECT_EQ(victim.ok("get_item", {{"id", bank}})["password"], "pending");
  ASSERT_TRUE(stored(bank).has_value());
  // Still dirty: the pending edit was neither overwritten nor cleared.
  EXPECT_TRUE(stored(bank)->dirty);
  // No folder id: the row stayed personal rather than being moved into the writer's folder.
  EXPECT_EQ(stored(bank)->folder_id, std::nullopt);
  EXPECT_EQ(victim.ok("get_item", {{"id", minutes}})["name"], "board minutes");
  ASSERT_TRUE(stored(minutes).has_value());
  // The board item keeps its own folder.
  EXPECT_EQ(stored(minutes)->folder_id, board);
  // The writer's honest row in the team folder is still taken.
  EXPECT_EQ(victim.ok("get_item", {{"id", honest}})["name"], "from the writer");

  // Offered again: kept again, without a second warning.
  push_foreign_rows();
  const json again = victim.ok("sync_now");
  // An empty errors array: the second offer of the same ids is kept without a word.
  EXPECT_EQ(again["errors"], json::array());
  EXPECT_EQ(victim.ok("get_item", {{"id", bank}})["password"], "pending");
  EXPECT_EQ(victim.ok("get_item", {{"id", minutes}})["name"], "board minutes");
}

TEST_F(SharingTest, AddMemberRefusalsInTheirOrder) {
  // The member device is never signed in, so the member account has no key pair.
  Device admin, member;
  sign_in(admin, kAdmin);
  const std::string folder = shared_folder(admin);
  // Created without a sync, so the device does not yet know this folder.
  const std::string unsynced = admin.ok("create_shared_folder", {{"name", "fresh"}}).get<std::string>();

  struct Row {
    const char* what;
    std::string folder, user, sentence;
  };
  // The member has not signed in yet: listed in the tenant, but without a key pair.
  const std::vector<Row> rows = {
      {"folder not synchronised", unsynced, user_id(kMember), "you are not a member of that shared folder"},
      {"user of another tenant", folder, user_id(kOutsider), "that user is not part of your organisation"},
      {"user id in another case", folder, user_id(kMember) + "X", "that user is not part of your organisation"},
      {"member without a key pair", folder, user_id(kMember),
       "that user hasn't signed in yet, so they have no sharing key"},
  };
  // Each row runs alone after clear_requests, and the loop checks that no PUT went out for a
  // refused add.
  for (const Row& r : rows) {
    server_.clear_requests();
    EXPECT_EQ(admin.err("add_folder_member", {{"folderId", r.folder}, {"userId", r.user}, {"role", "write"}}),
              r.sentence)
        << r.what;
    for (const auto& req : server_.requests()) EXPECT_NE(req.method, "PUT") << r.what;
  }
  // Refused before the tenant list is asked for.
  server_.clear_requests();
  // The answer is dropped; only the requests made count here.
  static_cast<void>(admin.err("add_folder_member", {{"folderId", unsynced}, {"userId", "u"}, {"role", "read"}}));
  EXPECT_EQ(requests_to("GET", "/api/v1/tenant/members"), 0);
}

TEST_F(SharingTest, BadListedPublicKeysAreRefusedBeforeAnythingIsSent) {
  Device admin;
  sign_in(admin, kAdmin);
  const std::string folder = shared_folder(admin);
  // Thirty-two zero bytes have the right length but are refused as a key.
  const std::vector<std::uint8_t> low_order(32, 0);
  struct Row {
    std::string key, sentence;
  };
  const std::vector<Row> rows = {
      {base64_encode(low_order), "invalid input: public key is not valid"},
      {base64_encode(std::vector<std::uint8_t>(31, 7)), "invalid input: public key must be 32 bytes"},
      {base64_encode(std::vector<std::uint8_t>(33, 7)), "invalid input: public key must be 32 bytes"},
  };
  // Each row plants the same email with a different listed key, so the user id is looked up afresh
  // each time.
  for (const Row& r : rows) {
    test_server::AccountSpec spec;
    spec.email = "dee@corp.example";
    spec.auth_key = base64_encode(std::vector<std::uint8_t>(32, 1));
    spec.public_key = r.key;
    server_.add_account(spec);
    server_.add_tenant_member(tenant_, spec.email);
    server_.clear_requests();
    EXPECT_EQ(admin.err("add_folder_member",
                        {{"folderId", folder}, {"userId", user_id(spec.email)}, {"role", "write"}}),
              r.sentence);
    // No PUT for the member goes out for any bad key.
    EXPECT_EQ(requests_to("PUT", "/api/v1/folders/" + folder + "/members/" + user_id(spec.email)), 0);
  }
  // A listed key that is not base64 answers the decoder's own sentence.
  server_.inject({"GET", "/tenant/members", 200,
                  json::array({{{"id", "u9"}, {"email", "x@corp.example"}, {"hasKeys", true}, {"publicKey", "%%%"}}})
                      .dump(),
                  "application/json"});
  const std::string sentence =
      admin.err("add_folder_member", {{"folderId", folder}, {"userId", "u9"}, {"role", "write"}});
  EXPECT_EQ(sentence, "Invalid symbol 37, offset 0.");
}

TEST_F(SharingTest, ShareableUsersKeepOnlyMembersWithKeys) {
  Device admin;
  sign_in(admin, kAdmin);
  // Three members: one with keys, one with hasKeys false, and one without the field.
  server_.inject({"GET", "/tenant/members", 200,
                  R"([{"id":"a","email":"a@x","hasKeys":true,"publicKey":"AAAA"},)"
                  R"({"id":"b","email":"b@x","hasKeys":false},{"id":"c","email":"c@x"}])",
                  "application/json"});
  const Reply reply = admin.call("list_shareable_users");
  // Only the first stays, and its publicKey is left out of the reply.
  EXPECT_EQ(reply.body, R"([{"id":"a","email":"a@x","hasKeys":true}])");
}

TEST_F(SharingTest, DeletedFolderStaysReadableUntilTheNextSync) {
  Device admin;
  sign_in(admin, kAdmin);
  const std::string folder = shared_folder(admin);
  const std::string item = save_shared_item(admin, folder, "db root");
  admin.ok("sync_now");

  // Deletion answers null but changes nothing on the device yet.
  EXPECT_EQ(admin.ok("delete_shared_folder", {{"folderId", folder}}), nullptr);
  EXPECT_EQ(admin.ok("list_shared_folders").size(), 1u);
  EXPECT_EQ(admin.ok("get_item", {{"id", item}})["name"], "db root");
  admin.ok("sync_now");
  EXPECT_EQ(admin.ok("list_shared_folders"), json::array());

  const std::string unknown = admin.err("delete_shared_folder", {{"folderId", folder}});
  // rfind at position 0 tests that the text starts with the prefix.
  EXPECT_EQ(unknown.rfind("server error: HTTP 404", 0), 0u) << unknown;
}

TEST_F(SharingTest, ExpiredAccessTokenIsRefreshedOnceAndTheCallRepeated) {
  Device admin;
  sign_in(admin, kAdmin);
  // The refresh below still succeeds after the access tokens expire.
  server_.expire_access_tokens(kAdmin);
  server_.clear_requests();
  const json id = admin.ok("create_shared_folder", {{"name", "after refresh"}});
  EXPECT_TRUE(id.is_string());
  // Two folder posts: the refused first one and the repeat after a single refresh.
  EXPECT_EQ(requests_to("POST", "/api/v1/folders"), 2);
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 1);
  // The device still holds a non-empty access token after the refresh.
  EXPECT_NE(admin.stored_tokens().first, "");
}

TEST_F(SharingTest, FamilyRoadPassesTheServersAnswersThrough) {
  Device organiser, joiner;
  sign_in(organiser, kOutsider);
  plant("dan@home.example", kPassword);
  sign_in(joiner, "dan@home.example");

  server_.clear_requests();
  const json family = organiser.ok("create_family", {{"name", " The Quillfords "}});
  // The family name is sent as given, untrimmed, unlike a shared folder's name.
  EXPECT_EQ(server_.requests().back().body, R"({"name":" The Quillfords "})");
  EXPECT_TRUE(family.contains("name"));

  const json invite = organiser.ok("family_invite");
  // family_invite sends an empty JSON object as its body.
  EXPECT_EQ(server_.requests().back().body, "{}");
  ASSERT_TRUE(invite.contains("code"));
  const json joined = joiner.ok("family_join", {{"code", invite["code"]}});
  EXPECT_EQ(joined["name"], family["name"]);
  // The server itself records the joiner in the same family.
  EXPECT_EQ(server_.family_of("dan@home.example")["name"], family["name"]);

  // A code works once.
  plant("eve@home.example", kPassword);
  Device third;
  sign_in(third, "eve@home.example");
  const std::string reused = third.err("family_join", {{"code", invite["code"]}});
  // A second use of the code comes back as an HTTP error from the server.
  EXPECT_EQ(reused.rfind("server error: HTTP", 0), 0u) << reused;

  // Whatever JSON the server answers is handed on, and an empty body is a decode error.
  server_.inject({"POST", "/family/invite", 200, R"("just text")", "application/json"});
  // A bare JSON string is passed through as the result.
  EXPECT_EQ(organiser.ok("family_invite"), "just text");
  server_.inject({"POST", "/family/invite", 200, "null", "application/json"});
  EXPECT_EQ(organiser.ok("family_invite"), nullptr);
  server_.inject({"POST", "/family/invite", 200, "", "application/json"});
  // An empty body is not JSON, so decoding fails instead of answering null.
  EXPECT_EQ(organiser.err("family_invite"), "server error: error decoding response body");
}

TEST_F(SharingTest, AuditEventsAreReportedAndListedPerItem) {
  Device admin;
  sign_in(admin, kAdmin);
  // save_item answers the new id as a JSON string, used below as the targetId.
  const json item = admin.ok("save_item", {{"item", {{"name", "router"}, {"password", "pw"}}}});
  const json event = {{"action", "secret.reveal"}, {"targetType", "item"}, {"targetId", item}, {"targetName", "router"}};
  server_.clear_requests();
  EXPECT_EQ(admin.ok("log_audit", event), nullptr);
  ASSERT_EQ(server_.requests().size(), 1u);
  // The expected body is compact, with keys in byte order.
  EXPECT_EQ(server_.requests()[0].body,
            R"({"action":"secret.reveal","targetId":")" + item.get<std::string>() +
                R"(","targetName":"router","targetType":"item"})");

  const json activity = admin.ok("item_audit", {{"itemId", item}});
  ASSERT_TRUE(activity.is_array());
  ASSERT_EQ(activity.size(), 1u);
  EXPECT_EQ(activity[0]["action"], "secret.reveal");

  // Refusals and an unreachable server are swallowed by log_audit, not by item_audit.
  server_.inject({"POST", "/audit", 500, "boom"});
  EXPECT_EQ(admin.ok("log_audit", event), nullptr);
  server_.inject({"GET", "/audit/item/*", 500, "boom"});
  // item_audit passes on both the status and the server's body.
  EXPECT_EQ(admin.err("item_audit", {{"itemId", item}}), "server error: HTTP 500: boom");
  // With the server stopped, log_audit still answers null instead of failing.
  server_.stop();
  EXPECT_EQ(admin.ok("log_audit", event), nullptr);
}

}  // namespace
}  // namespace tarnwell::app
