// The account commands through the command table, against the stand-in server:
// register, login, unlock, logout, sync_now and the refresh-and-retry rule.
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

// Each case starts from reset policies, faults and request log, on a fresh device with a new
// address, so nothing an earlier case made or injected reaches it. A refused password must send no
// register request and leave no meta rows.
TEST_F(AccountsTest, RegisterCountsPasswordCharactersNotBytes) {
  struct Case {
    const char* what;
    json policies;          // null: the client's defaults
    bool prelogin_fails;
    std::string password;
    std::string expected;   // "" = registers
  };
  // The two-byte cases are 20 and 18 bytes long: a byte count would let both pass the minimum of
  // 10, so only counting characters refuses the nine-letter one. A failed prelogin still yields
  // the default minimum.
  const std::vector<Case> cases = {
      {"9 characters, default minimum", nullptr, false, "123456789", "master password must be at least 10 characters"},
      {"prelogin fails, default minimum", nullptr, true, "123456789", "master password must be at least 10 characters"},
      {"policy minimum 12", {{"minMasterPasswordLength", 12}}, false, "abcdefghij",
       "master password must be at least 12 characters"},
      {"10 two-byte letters", nullptr, false, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ""},
      {"9 two-byte letters", nullptr, false, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "master password must be at least 10 characters"},
  };
  int n = 0;
  for (const Case& c : cases) {
    server_.set_policies(c.policies);
    server_.clear_faults();
    // Injected for this case only; clear_faults at the top of the next iteration removes it.
    if (c.prelogin_fails) server_.inject(test_server::Fault{"POST", "/auth/prelogin", 500, "down"});
    server_.clear_requests();
    Device device;
    const std::string email = "user" + std::to_string(n++) + "@example.com";
    Reply r = device.call("register", {{"serverUrl", url()}, {"email", email}, {"masterPassword", c.password}});
    if (c.expected.empty()) {
      EXPECT_TRUE(r.ok) << c.what << ": " << r.body;
      EXPECT_EQ(device.state_name(), "unlocked") << c.what;
    } else {
      EXPECT_FALSE(r.ok) << c.what;
      EXPECT_EQ(r.body, c.expected) << c.what;
      // Zero register requests: the length check runs on the device before anything is sent.
      EXPECT_EQ(requests_to("POST", "/api/v1/auth/register"), 0) << c.what;
      EXPECT_TRUE(device.meta_keys().empty()) << c.what;
    }
  }
}

// Takes one account through register, lock, a wrong and a right unlock, and logout, checking that
// the key-derivation parameters and the wrapped vault key agree between device and server.
TEST_F(AccountsTest, RegisterLockUnlockLogout) {
  Device device;
  const std::string password = "correct horse battery";
  const json status = device.sign_in("register", url(), "new@example.com", password);
  EXPECT_EQ(status["state"], "unlocked");
  EXPECT_EQ(status["email"], "new@example.com");

  // Fresh parameters, the same on the device and on the server.
  const auto kdf = json::parse(*device.meta("kdf"));
  EXPECT_EQ(kdf["memoryKiB"], 65536);
  EXPECT_EQ(kdf["iterations"], 3);
  EXPECT_EQ(kdf["parallelism"], 4);
  EXPECT_EQ(base64_decode(kdf["salt"].get<std::string>())->size(), 16u);
  const auto account = server_.account("new@example.com");
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->kdf.salt, kdf["salt"]);
  EXPECT_EQ(account->kdf.memory_kib, 65536u);
  EXPECT_EQ(base64_encode(bytes_of(*device.meta("wrapped_vault_key"))), account->wrapped_vault_key);
  EXPECT_FALSE(account->public_key.empty());  // the closing synchronisation made the key pair

  device.lock();
  // A wrong password leaves the device locked.
  EXPECT_EQ(device.err("unlock", {{"masterPassword", "wrong password!"}}), "wrong master password");
  EXPECT_EQ(device.state_name(), "locked");
  const json unlocked = device.ok("unlock", {{"masterPassword", password}});
  EXPECT_EQ(unlocked["state"], "unlocked");
  EXPECT_EQ(unlocked["hasKeypair"], false);  // until the next synchronisation

  // Cleared so the count below sees only the logout's own request.
  server_.clear_requests();
  const json out = device.ok("logout");
  EXPECT_EQ(out["state"], "no_account");
  EXPECT_EQ(out["serverUrl"], *device.meta("last_server"));
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/logout"), 1);
  // Logout keeps only last_server, so unlock then finds no account to open.
  EXPECT_EQ(device.meta_keys(), (std::vector<std::string>{"last_server"}));
  EXPECT_EQ(device.err("unlock", {{"masterPassword", password}}), "no account on this device yet");
}

// An item pushed from one device is present on a second device of the same account right after its
// sign-in.
TEST_F(AccountsTest, SecondDeviceSeesTheFirstDevicesItems) {
  plant("both@example.com", "a long password");
  Device first;
  first.sign_in("login", url(), "both@example.com", "a long password");
  first.save_item("item-1", "shared between devices");
  const json report = first.ok("sync_now");
  // One push result ok, and the pull of the same run writes one item as well.
  EXPECT_EQ(report, json::parse(R"({"pushed":1,"pulled":1,"conflicts":0,"errors":[]})"));

  Device second;
  second.sign_in("login", url(), "both@example.com", "a long password");
  // No sync_now on the second device: its sign-in alone brings the item.
  EXPECT_EQ(second.item_name("item-1"), "shared between devices");
}

// Signing in again over unpushed local work: the same address keeps the local item and meta and
// pushes the item; any other address, including one that differs only in letter case, wipes both.
TEST_F(AccountsTest, LoginAsAnotherAddressWipesLocalData) {
  plant("owner@example.com", "owner password");
  plant("other@example.com", "other password");
  struct Case {
    std::string email;
    std::string password;
    bool wiped;
  };
  const std::vector<Case> cases = {
      {"owner@example.com", "owner password", false},
      {"OWNER@example.com", "owner password", true},  // byte for byte: case counts
      {"other@example.com", "other password", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new item id per case, so the server lookup in the kept case only matches that case's item.
    const std::string id = "local-only-" + std::to_string(n++);
    Device device;
    device.sign_in("login", url(), "owner@example.com", "owner password");
    device.save_item(id, "not yet pushed");
    {
      auto g = lock_state(device.state());
      // A meta row the wipe must remove; it survives only when the address matches byte for byte.
      ASSERT_TRUE(set_meta_text(*g->db, "auto_lock_minutes", "7").ok());
    }
    device.sign_in("login", url(), c.email, c.password);
    EXPECT_EQ(*device.meta("email"), c.email);
    EXPECT_EQ(device.meta("auto_lock_minutes").has_value(), !c.wiped) << c.email;
    if (!c.wiped) {
      EXPECT_EQ(device.item_name(id), "not yet pushed");
      const auto on_server = server_.items("owner@example.com");
      EXPECT_TRUE(std::any_of(on_server.begin(), on_server.end(), [&](const auto& i) { return i.id == id; }))
          << "pushed by the closing synchronisation";
    } else {
      EXPECT_EQ(device.item_name(id), "") << c.email;
    }
  }
}

// Register under a new address also wipes the previous account's local items and replaces the
// stored address.
TEST_F(AccountsTest, RegisterAsAnotherAddressWipesLocalData) {
  plant("before@example.com", "before password");
  Device device;
  device.sign_in("login", url(), "before@example.com", "before password");
  device.save_item("old-item", "old");
  device.sign_in("register", url(), "after@example.com", "after password!");
  EXPECT_EQ(device.item_name("old-item"), "");
  EXPECT_EQ(*device.meta("email"), "after@example.com");
}

// Unlock needs only local data: it succeeds after the server has been stopped.
TEST_F(AccountsTest, UnlockWorksWithTheServerStopped) {
  plant("offline@example.com", "offline password");
  Device device;
  device.sign_in("login", url(), "offline@example.com", "offline password");
  device.lock();
  server_.stop();
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "offline password"}})["state"], "unlocked");
}

// Each case plants an account with one bad element and checks the message, whether a login request
// went out, and that the failed sign-in stores no meta row and leaves no account.
TEST_F(AccountsTest, LoginFailures) {
  struct Case {
    const char* what;
    KdfParams numbers;
    std::optional<std::string> wrapped;
    std::optional<std::string> salt;
    std::string password;
    std::string expected;
    bool login_sent;
  };
  // Only the wrong password and the wrapped key that does not open get as far as the login
  // request; a bad salt or derivation numbers out of range are refused before it. Each numeric
  // case moves one of memory, passes or lanes just past a limit.
  const std::vector<Case> cases = {
      {"wrong password", kCheap, {}, {}, "wrong", "invalid email or master password", true},
      {"salt not base64", kCheap, {}, "!!not-base64", "right", "server error: bad salt encoding", false},
      {"memory below range", {16383, 2, 1}, {}, {}, "right", "key derivation failed", false},
      {"memory above range", {1048577, 2, 1}, {}, {}, "right", "key derivation failed", false},
      {"one pass", {16384, 1, 1}, {}, {}, "right", "key derivation failed", false},
      {"too many passes", {16384, 101, 1}, {}, {}, "right", "key derivation failed", false},
      {"no lanes", {16384, 2, 0}, {}, {}, "right", "key derivation failed", false},
      {"too many lanes", {16384, 2, 17}, {}, {}, "right", "key derivation failed", false},
      {"wrapped key that does not open", kCheap, base64_encode(random_bytes(72)), {}, "right",
       "could not decrypt vault key (wrong password?)", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string email = "fail" + std::to_string(n++) + "@example.com";
    plant(email, "right", c.numbers, c.wrapped, c.salt);
    server_.clear_requests();
    Device device;
    EXPECT_EQ(device.sign_in_error("login", url(), email, c.password), c.expected) << c.what;
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/login"), c.login_sent ? 1 : 0) << c.what;
    EXPECT_TRUE(device.meta_keys().empty()) << c.what;
    EXPECT_EQ(device.state_name(), "no_account") << c.what;
  }
}

// sync_now answers a 401 with at most one refresh and one retry; other failures pass through with
// no refresh. Each case counts refresh requests and checks whether the stored pair changed.
TEST_F(AccountsTest, SyncNowRefreshesOnceOnUnauthorized) {
  struct Case {
    const char* what;
    int me_401s;
    int me_status;  // another failure of GET /me, once (0: none)
    bool revoke;
    bool drop_tokens;
    std::string expected;  // "" = a report
    int refreshes;
    bool tokens_replaced;
  };
  // Two 401s: the single refresh succeeds and replaces the pair, but the retry also fails and
  // "unauthorized" surfaces. A revoked pair makes the refresh itself fail with "session expired";
  // with no stored pair nothing is sent and the same message comes back.
  const std::vector<Case> cases = {
      {"401 once, refresh, retry", 1, 0, false, false, "", 1, true},
      {"refresh refused", 0, 0, true, false, "session expired; log in again", 1, false},
      {"401 twice", 2, 0, false, false, "unauthorized", 1, true},
      {"500 without refresh", 0, 500, false, false, "server error: HTTP 500: boom", 0, false},
      {"429 without refresh", 0, 429, false, false, "rate limited, try again shortly", 0, false},
      {"401 with no stored pair", 1, 0, false, true, "session expired; log in again", 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string email = "refresh" + std::to_string(n++) + "@example.com";
    plant(email, "password");
    Device device;
    device.sign_in("login", url(), email, "password");
    if (c.drop_tokens) {
      // Removes the stored pair so there is nothing to refresh with.
      ASSERT_TRUE(delete_meta(*lock_state(device.state())->db, "tokens").ok());
    }
    const auto before = device.stored_tokens();
    // Confirms the setup: the pair is empty exactly when it was dropped.
    ASSERT_EQ(before.first.empty(), c.drop_tokens);
    if (c.revoke) server_.revoke_all_tokens(email);
    if (c.me_401s > 0) server_.inject(test_server::Fault{"GET", "/me", 401, "", "text/plain", c.me_401s});
    if (c.me_status > 0) server_.inject(test_server::Fault{"GET", "/me", c.me_status, "boom"});
    server_.clear_requests();

    Reply r = device.call("sync_now");
    if (c.expected.empty()) {
      EXPECT_TRUE(r.ok) << c.what << ": " << r.body;
    } else {
      EXPECT_FALSE(r.ok) << c.what;
      EXPECT_EQ(r.body, c.expected) << c.what;
    }
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), c.refreshes) << c.what;
    const auto after = device.stored_tokens();
    EXPECT_EQ(after != before, c.tokens_replaced) << c.what;
    // Cleared so a left-over GET /me fault cannot hit the next case's sign-in.
    server_.clear_faults();
  }
}

// A folder-member update that meets a 401 follows the same rule as sync_now: one refresh, a retry,
// and the role ends as write on the server.
TEST_F(AccountsTest, FolderMemberUploadFollowsTheRefreshRule) {
  const std::string tenant = server_.add_tenant("Org");
  plant("manager@example.com", "password");
  plant("member@example.com", "password");
  server_.add_tenant_member(tenant, "manager@example.com", true);
  server_.add_tenant_member(tenant, "member@example.com");
  const std::string folder = server_.add_folder("Team", "manager@example.com", base64_encode(random_bytes(80)));
  // Starting at read, so the final role shows the update reached the server.
  server_.set_folder_member(folder, "member@example.com", "read", base64_encode(random_bytes(80)));
  const std::string member_id = server_.account("member@example.com")->user_id;

  Device device;
  device.sign_in("login", url(), "manager@example.com", "password");
  server_.inject(test_server::Fault{"PUT", "/folders/*/members/*", 401, ""});
  server_.clear_requests();
  {
    auto g = lock_state(device.state());
    auto done = set_folder_member_with_refresh(*g, folder, member_id, "write", std::nullopt);
    // Ending ok means the retried PUT was not refused again.
    EXPECT_TRUE(done.ok()) << done.error();
  }
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 1);
  const auto folders = server_.folders();
  ASSERT_EQ(folders.size(), 1u);
  const auto member = std::find_if(folders[0].members.begin(), folders[0].members.end(),
                                   [&](const auto& m) { return m.user_id == member_id; });
  ASSERT_NE(member, folders[0].members.end());
  EXPECT_EQ(member->role, "write");
}

// The sharing key is loaded from the server's copy with one GET /me and then kept in state, so a
// second call sends no request.
TEST_F(AccountsTest, EnsureSharingKeyLoadsOnceAndThenSendsNothing) {
  plant("sharer@example.com", "password");
  Device device;
  device.sign_in("login", url(), "sharer@example.com", "password");  // the closing sync made the key pair
  device.lock();
  device.ok("unlock", {{"masterPassword", "password"}});
  {
    auto g = lock_state(device.state());
    // Unlock alone leaves the sharing key unloaded.
    ASSERT_FALSE(g->keys->sharing_key.has_value());
    ASSERT_TRUE(delete_meta(*g->db, "enc_private_key").ok());  // only the server's copy is left
  }
  server_.clear_requests();
  {
    auto g = lock_state(device.state());
    ASSERT_TRUE(ensure_sharing_key(*g).ok());
    EXPECT_TRUE(g->keys->sharing_key.has_value());
  }
  EXPECT_EQ(requests_to("GET", "/api/v1/me"), 1);
  server_.clear_requests();
  {
    auto g = lock_state(device.state());
    ASSERT_TRUE(ensure_sharing_key(*g).ok());
  }
  EXPECT_TRUE(server_.requests().empty());
}

// The no-storage device is also locked and the locked device has no session, so the messages also
// show the order of the checks: storage first, then lock, then session.
TEST_F(AccountsTest, SyncNowGuards) {
  Device no_db;
  lock_state(no_db.state())->db.reset();
  EXPECT_EQ(no_db.err("sync_now"), "vault storage is not initialized");

  Device locked;
  EXPECT_EQ(locked.err("sync_now"), "vault is locked");

  plant("guard@example.com", "password");
  Device no_session;
  no_session.sign_in("login", url(), "guard@example.com", "password");
  lock_state(no_session.state())->session.reset();
  EXPECT_EQ(no_session.err("sync_now"), "not connected to a server");
}

// Logout must drop keys, session, items and every meta row but last_server whatever the server
// does; it sends a logout request only when unlocked, since a locked device has no tokens to send
// with.
TEST_F(AccountsTest, LogoutWipesWhetherOrNotTheServerCanBeReached) {
  plant("leaving@example.com", "leaving password");
  struct Case {
    const char* what;
    bool locked;
    std::optional<test_server::Fault> fault;
    bool sends;
  };
  test_server::Fault dropped{"POST", "/auth/logout", 0, "", "text/plain", 0, std::chrono::milliseconds(0), true};
  // Every case expects logout to succeed, including when the connection is dropped or the server
  // answers 500.
  const std::vector<Case> cases = {
      {"server drops the connection", false, dropped, true},
      {"server refuses", false, test_server::Fault{"POST", "/auth/logout", 500, "no"}, true},
      {"locked: no tokens to send", true, std::nullopt, false},
      {"server up", false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Device device;
    device.sign_in("login", url(), "leaving@example.com", "leaving password");
    device.save_item("local-item", "on this device");
    if (c.locked) device.lock();
    server_.clear_faults();
    if (c.fault) server_.inject(*c.fault);
    server_.clear_requests();

    const json out = device.ok("logout");
    EXPECT_EQ(out["state"], "no_account");
    EXPECT_EQ(out["serverUrl"], *device.meta("last_server"));
    EXPECT_EQ(device.meta_keys(), (std::vector<std::string>{"last_server"}));
    {
      auto g = lock_state(device.state());
      EXPECT_FALSE(g->keys.has_value());
      EXPECT_EQ(g->session, nullptr);
      auto items = list_live_items(*g->db);
      ASSERT_TRUE(items.ok());
      EXPECT_TRUE(items->empty());
    }
    // Only logout requests, and only when there was something to send with.
    const auto sent = server_.requests();
    for (const auto& r : sent) EXPECT_EQ(r.target, "/api/v1/auth/logout");
    EXPECT_EQ(!sent.empty(), c.sends);
  }
  server_.clear_faults();
}

// With nothing listening, logout still signs the device out and keeps only last_server.
TEST_F(AccountsTest, LogoutWithTheServerStoppedStillWipes) {
  plant("offline-out@example.com", "leaving password");
  Device device;
  device.sign_in("login", url(), "offline-out@example.com", "leaving password");
  server_.stop();
  const json out = device.ok("logout");
  EXPECT_EQ(out["state"], "no_account");
  EXPECT_EQ(device.meta_keys(), (std::vector<std::string>{"last_server"}));
}

// Login bounds the auto-lock minutes by the policy's maximum; register leaves whatever value was
// there.
TEST_F(AccountsTest, LoginBoundsTheAutoLockTimeByThePolicyRegisterDoesNot) {
  struct Case {
    std::uint64_t policy_max;
    std::uint64_t before;
    std::uint64_t after_login;
  };
  // {15, 0, 15}: 0 becomes the maximum; {15, 30, 15} is cut down; {15, 10, 10} stays; with maximum
  // 0, 5000 is cut to 1440 and 0 stays 0.
  const std::vector<Case> cases = {
      {15, 0, 15}, {15, 30, 15}, {15, 10, 10}, {0, 5000, 1440}, {0, 0, 0},
  };
  plant("bounded@example.com", "bounded password");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.policy_max) + " / " + std::to_string(c.before));
    server_.set_policies({{"generatorMinLength", 8},
                          {"maxAutoLockMinutes", c.policy_max},
                          {"minMasterPasswordLength", 10},
                          {"sharedFolderCreation", "admins"}});
    Device login;
    // Set in state before sign-in, so the result shows what login does with an existing value.
    lock_state(login.state())->auto_lock_minutes = c.before;
    const json status = login.sign_in("login", url(), "bounded@example.com", "bounded password");
    EXPECT_EQ(lock_state(login.state())->auto_lock_minutes, c.after_login);
    EXPECT_EQ(status["autoLockMinutes"], c.after_login);

    Device fresh;
    lock_state(fresh.state())->auto_lock_minutes = c.before;
    // A new address for each case, so every register creates a new account.
    fresh.sign_in("register", url(), "fresh" + std::to_string(n++) + "@example.com", "a fresh password");
    EXPECT_EQ(lock_state(fresh.state())->auto_lock_minutes, c.before);
  }
}

// With the session reset and server_url deleted, unlock succeeds but creates no session, sync_now
// reports "not connected to a server", and no request reaches the server.
TEST_F(AccountsTest, UnlockWithoutAStoredServerLeavesNoSession) {
  plant("serverless@example.com", "serverless password");
  Device device;
  device.sign_in("login", url(), "serverless@example.com", "serverless password");
  device.lock();
  {
    auto g = lock_state(device.state());
    g->session.reset();
    ASSERT_TRUE(delete_meta(*g->db, "server_url").ok());
  }
  server_.clear_requests();
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "serverless password"}})["state"], "unlocked");
  EXPECT_EQ(lock_state(device.state())->session, nullptr);
  EXPECT_EQ(device.err("sync_now"), "not connected to a server");
  EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
}  // namespace tarnwell::app
