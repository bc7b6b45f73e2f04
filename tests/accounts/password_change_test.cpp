// change_master_password through the command table, against the stand-in server: the
// success road on this device and on a second one, the order of its refusals, the
// policies it checks against, and the one transaction of its writes.
#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

// Builds the argument object change_master_password reads: the current password to check and the
// new one to set, under the keys the command expects.
json change_args(const std::string& current, const std::string& next) {
  return {{"currentPassword", current}, {"newPassword", next}};
}

// Follows one change from end to end: the server is asked once with no refresh, the key-derivation
// record gets a fresh salt and the fixed parameters below, the wrapped vault key and tokens match
// what the server now holds, and both this device offline and a second device then need the new
// password.
TEST_F(AccountsTest, ChangeMasterPasswordOnThisDeviceAndTheNext) {
  plant("change@example.com", "old password 1");
  Device device;
  device.sign_in("login", url(), "change@example.com", "old password 1");
  device.save_item("item-1", "kept across the change");
  device.ok("sync_now");
  // Taken before the change so the test can show that the change stored the token pair its answer
  // carried instead of keeping the old pair.
  const auto tokens_before = device.stored_tokens();
  const std::string salt_before = json::parse(*device.meta("kdf"))["salt"];
  const std::string email_before = *device.meta("email");
  // Cleared so the request counts below cover only the change itself.
  server_.clear_requests();

  const json status = device.ok("change_master_password", change_args("old password 1", "new password 22"));
  EXPECT_EQ(status["state"], "unlocked");
  // Exactly one password request, and the zero refresh count shows the change used the session's
  // current access token without renewing it first.
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/password"), 1);
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 0);

  // Fresh parameters, the same on the device and on the server; the tokens are the
  // pair the change answered (the server's current ones); nothing else moved.
  const json kdf = json::parse(*device.meta("kdf"));
  // A change writes fixed figures whatever the old record held: 65536 KiB of memory, 3 passes, 4
  // lanes, and a salt that decodes to 16 bytes.
  EXPECT_EQ(kdf["memoryKiB"], 65536);
  EXPECT_EQ(kdf["iterations"], 3);
  EXPECT_EQ(kdf["parallelism"], 4);
  EXPECT_EQ(base64_decode(kdf["salt"].get<std::string>())->size(), 16u);
  EXPECT_NE(kdf["salt"], salt_before);
  const auto account = server_.account("change@example.com");
  ASSERT_TRUE(account.has_value());
  // The server must hold the same salt and memory figure, so that another device derives the same
  // key from the new password.
  EXPECT_EQ(account->kdf.salt, kdf["salt"]);
  EXPECT_EQ(account->kdf.memory_kib, 65536u);
  // The device keeps the wrapped vault key as raw bytes while the server holds base64 text, so the
  // stored bytes are encoded before they are compared.
  EXPECT_EQ(base64_encode(bytes_of(*device.meta("wrapped_vault_key"))), account->wrapped_vault_key);
  const auto tokens_after = device.stored_tokens();
  EXPECT_NE(tokens_after, tokens_before);
  // The live session must carry the stored access token, so that memory and disk agree after the
  // change.
  EXPECT_EQ(lock_state(device.state())->session->token(), tokens_after.first);
  EXPECT_EQ(*device.meta("email"), email_before);
  server_.clear_requests();
  // A sync right after the change, with no refresh, shows the stored token is one the server still
  // honours.
  EXPECT_TRUE(device.ok("sync_now").is_object()) << "the stored access token is one the server accepts";
  EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 0);

  // Offline: the old password no longer unlocks, the new one does, items still open.
  device.lock();
  // Unlock works from the local record alone, so this refusal shows the old record was replaced
  // rather than kept beside the new one.
  EXPECT_EQ(device.err("unlock", {{"masterPassword", "old password 1"}}), "wrong master password");
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "new password 22"}})["state"], "unlocked");
  EXPECT_EQ(device.item_name("item-1"), "kept across the change");

  // A second device: the old password is refused by the server, the new one signs in
  // and opens the same vault.
  Device second;
  // A fresh device has no local record and must ask the server, which now refuses the old
  // password.
  EXPECT_EQ(second.sign_in_error("login", url(), "change@example.com", "old password 1"),
            "invalid email or master password");
  EXPECT_EQ(second.sign_in("login", url(), "change@example.com", "new password 22")["state"], "unlocked");
  EXPECT_EQ(second.item_name("item-1"), "kept across the change");
}

// Each case signs in a fresh account, sets one fault or policy, and checks which refusal wins and
// how many /me and password requests were made: the current-password, same-password and session
// checks answer with no request at all, the length check follows one /me call for policies, and
// only then is the change sent.
TEST_F(AccountsTest, ChangeMasterPasswordRefusalsComeInTheirOrder) {
  const std::string nine = "123456789";
  // Twenty bytes making ten two-byte characters; the case below lets it pass a minimum of 10, so
  // the length rule counts characters, not bytes.
  const std::string ten_two_byte =
      "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
  enum class Setup { None, NoSession, ExpiredToken, MeFails, ChangeFails };
  struct Case {
    const char* what;
    Setup setup;
    json policies;  // null: no organisation policy
    std::string current;
    std::string next;
    std::string expected;  // "" = changed
    // me_calls and change_calls are the expected counts of GET /api/v1/me and POST
    // /api/v1/auth/password for the case.
    int me_calls;
    int change_calls;
  };
  const std::string right = "right password";
  // With /me failing, the policy of 12 goes unseen and the default minimum of 10 applies, so nine
  // characters are refused and the ten of abcdefghij pass. An expired token answers as an
  // incorrect current password only after the change request has been sent.
  const std::vector<Case> cases = {
      {"wrong current that equals the new one", Setup::None, nullptr, "wrong password", "wrong password",
       "current master password is incorrect", 0, 0},
      {"wrong current and a short new one", Setup::None, nullptr, "wrong password", "short",
       "current master password is incorrect", 0, 0},
      {"same password twice", Setup::None, nullptr, right, right, "that is already your master password", 0,
       0},
      {"no session comes before the length check", Setup::NoSession, nullptr, right, "short",
       "not connected to a server", 0, 0},
      {"9 characters, no policy", Setup::None, nullptr, right, nine,
       "master password must be at least 10 characters", 1, 0},
      {"policy minimum 12",
       Setup::None,
       {{"minMasterPasswordLength", 12}},
       right,
       "abcdefghij",
       "master password must be at least 12 characters",
       1,
       0},
      {"policies unavailable: defaults, 9 characters",
       Setup::MeFails,
       {{"minMasterPasswordLength", 12}},
       right,
       nine,
       "master password must be at least 10 characters",
       1,
       0},
      {"policies unavailable: defaults, 10 characters pass",
       Setup::MeFails,
       {{"minMasterPasswordLength", 12}},
       right,
       "abcdefghij",
       "",
       1,
       1},
      {"ten two-byte letters pass a minimum of 10", Setup::None, nullptr, right, ten_two_byte, "", 1, 1},
      {"expired token: 401 on the change", Setup::ExpiredToken, nullptr, right, "a new long password",
       "current master password is incorrect", 1, 1},
      {"server failure on the change", Setup::ChangeFails, nullptr, right, "a new long password",
       "server error: HTTP 500: boom", 1, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new address per case (order0, order1, and so on), so no account carries a changed password
    // or an expired token into the next case.
    const std::string email = "order" + std::to_string(n++) + "@example.com";
    server_.set_policies(c.policies);
    server_.clear_faults();
    plant(email, right);
    Device device;
    device.sign_in("login", url(), email, right);
    const auto kdf_before = device.meta("kdf");
    const auto wrapped_before = device.meta("wrapped_vault_key");
    const auto tokens_before = device.stored_tokens();
    // Faults and expiry are set after sign-in, so that the sign-in succeeds and only the change
    // meets them.
    switch (c.setup) {
      case Setup::None:
        break;
      case Setup::NoSession:
        // Dropping the session leaves the vault unlocked, so this case isolates the not-connected
        // refusal.
        lock_state(device.state())->session.reset();
        break;
      case Setup::ExpiredToken:
        server_.expire_access_tokens(email);
        break;
      case Setup::MeFails:
        server_.inject(test_server::Fault{"GET", "/me", 500, "down"});
        break;
      case Setup::ChangeFails:
        server_.inject(test_server::Fault{"POST", "/auth/password", 500, "boom"});
        break;
    }
    server_.clear_requests();

    Reply r = device.call("change_master_password", change_args(c.current, c.next));
    EXPECT_EQ(requests_to("GET", "/api/v1/me"), c.me_calls) << c.what;
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/password"), c.change_calls) << c.what;
    // No case may refresh tokens, not even the expired-token case, where the 401 ends the change
    // instead.
    EXPECT_EQ(requests_to("POST", "/api/v1/auth/refresh"), 0) << c.what;
    if (c.expected.empty()) {
      EXPECT_TRUE(r.ok) << c.what << ": " << r.body;
      // A new kdf record marks a success here; the full success checks are in the test above.
      EXPECT_NE(device.meta("kdf"), kdf_before) << c.what;
      continue;
    }
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.body, c.expected) << c.what;
    // Every refusal, including a server failure after the request was sent, must leave the kdf
    // record, wrapped key, tokens and unlocked state as they were.
    EXPECT_EQ(device.meta("kdf"), kdf_before) << c.what;
    EXPECT_EQ(device.meta("wrapped_vault_key"), wrapped_before) << c.what;
    EXPECT_EQ(device.stored_tokens(), tokens_before) << c.what;
    EXPECT_EQ(device.state_name(), "unlocked") << c.what;
  }
}

TEST_F(AccountsTest, ChangeMasterPasswordNeedsAnUnlockedVaultFirst) {
  // Locked: this sentence wins over a missing session and a missing database.
  Device bare;
  // With no database and no account, the only thing this call can report is the lock, which shows
  // that the lock check comes first.
  lock_state(bare.state())->db.reset();
  EXPECT_EQ(bare.err("change_master_password", change_args("a", "b")), "unlock your vault first");

  plant("locked@example.com", "password 1234");
  Device device;
  device.sign_in("login", url(), "locked@example.com", "password 1234");
  device.lock();
  server_.clear_requests();
  EXPECT_EQ(device.err("change_master_password", change_args("password 1234", "another password")),
            "unlock your vault first");
  // The locked refusal is answered before any request reaches the server.
  EXPECT_TRUE(server_.requests().empty());
}

// A trigger makes the write of the tokens row fail after the server has accepted the new password;
// the local kdf record, wrapped key and tokens must all roll back together, so this device still
// opens with the old password.
TEST_F(AccountsTest, ChangeMasterPasswordFailedWriteKeepsTheOldPassword) {
  plant("trigger@example.com", "old password 1");
  Device device;
  device.sign_in("login", url(), "trigger@example.com", "old password 1");
  device.save_item("item-1", "still readable");
  const auto kdf_before = device.meta("kdf");
  const auto wrapped_before = device.meta("wrapped_vault_key");
  const auto tokens_before = device.stored_tokens();
  {
    // The last of the three rows fails; the two written before it must go back too.
    auto g = lock_state(device.state());
    // TEMP triggers live only on this connection; there is one for update and one for insert, so
    // the tokens write fails whichever statement the change uses.
    ASSERT_TRUE(
        g->db
            ->exec("CREATE TEMP TRIGGER fail_tokens_update BEFORE UPDATE ON meta WHEN NEW.key = 'tokens' "
                   "BEGIN SELECT RAISE(ABORT, 'injected write failure'); END;"
                   "CREATE TEMP TRIGGER fail_tokens_insert BEFORE INSERT ON meta WHEN NEW.key = 'tokens' "
                   "BEGIN SELECT RAISE(ABORT, 'injected write failure'); END;")
            .ok());
  }
  const std::string answer =
      device.err("change_master_password", change_args("old password 1", "new password 22"));
  // rfind at position 0 tests that the answer starts with the database-error prefix, and the
  // trigger's message must pass through unchanged.
  EXPECT_EQ(answer.rfind("database error: ", 0), 0u) << answer;
  EXPECT_NE(answer.find("injected write failure"), std::string::npos) << answer;
  EXPECT_EQ(device.meta("kdf"), kdf_before);
  EXPECT_EQ(device.meta("wrapped_vault_key"), wrapped_before);
  EXPECT_EQ(device.stored_tokens(), tokens_before);

  // The server took the new password, but this device still opens with the old one.
  device.lock();
  // Offline, the device knows only the old record, so it refuses the new password locally even
  // though the server holds it.
  EXPECT_EQ(device.err("unlock", {{"masterPassword", "new password 22"}}), "wrong master password");
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", "old password 1"}})["state"], "unlocked");
  EXPECT_EQ(device.item_name("item-1"), "still readable");
}

}  // namespace
}  // namespace tarnwell::app
