// The client against the strict stand-in vault server: every endpoint in the order a
// real session uses them. The server refuses any body, path or header that is not
// exactly the wire form, so a fault on either side shows up here.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/api/client.h"
#include "tests/server/stand_in_server.h"

namespace tarnwell {
namespace {

using test_server::StandInServer;

// A 32-byte key filled with one byte. Different fill bytes give the distinct keys used below: 1
// for auth, 2 for a wrong key or a ticket, 3 for a public key, and so on.
std::array<std::uint8_t, 32> filled(std::uint8_t b) {
  std::array<std::uint8_t, 32> a{};
  a.fill(b);
  return a;
}

// The expression is evaluated once and bound by const reference, which extends a temporary's
// lifetime. The error is streamed only when the assertion fails. do/while(false) makes the macro
// one statement, and the failing ASSERT returns from the test body.
#define ASSERT_OK(expr)                                                   \
  do {                                                                    \
    const auto& r_ = (expr);                                              \
    ASSERT_TRUE(r_.ok()) << #expr << ": " << r_.error().message();        \
  } while (false)

// Each test gets its own server, so accounts, devices and logs never carry over. SetUp's ASSERT
// stops the test if the server cannot start.
class StandIn : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.start()); }
  StandInServer server_;
  // Byte fixtures shared by all tests: the auth key, a 16-byte salt, and filler for the wrapped
  // and sealed keys.
  const std::array<std::uint8_t, 32> auth_ = filled(1);
  const std::vector<std::uint8_t> salt_ = std::vector<std::uint8_t>(16, 7);
  const std::vector<std::uint8_t> wrapped_ = std::vector<std::uint8_t>(72, 9);
  const std::vector<std::uint8_t> sealed_ = std::vector<std::uint8_t>(80, 5);
  KdfObject kdf() const { return KdfObject{65536, 3, 4, salt_}; }
  // Plants an administrator account whose authentication key is `auth_`.
  void plant_admin(const std::string& email) {
    // Writes the account straight into the server without the register endpoint. Tests that call
    // this can log in with auth_ at once, as the later tests do.
    test_server::AccountSpec account;
    account.email = email;
    account.auth_key = "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=";
    account.kdf.salt = "BwcHBwcHBwcHBwcHBwcHBw==";
    account.wrapped_vault_key = "CQkJ";
    account.is_admin = true;
    server_.add_account(account);
  }
};

// Runs one account's lifecycle in order. get_me follows login with no set_token call, so login
// must leave the access token in the client.
TEST_F(StandIn, AccountSessionAndSync) {
  ApiClient api(server_.base_url());
  ASSERT_OK(api.register_account("ann@example.com", auth_, kdf(), wrapped_));
  auto again = api.register_account("ann@example.com", auth_, kdf(), wrapped_);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message(), "email already registered");

  auto pre = api.prelogin("ann@example.com");
  ASSERT_OK(pre);
  EXPECT_EQ(pre->kdf.memoryKiB, 65536U);
  // The salt comes back as text, and decoding it must return the bytes registered through kdf().
  auto salt = decode_salt(pre->kdf.salt);
  ASSERT_OK(salt);
  EXPECT_EQ(salt.value(), salt_);
  EXPECT_EQ(pre->policies, Policies{});

  auto wrong = api.login("ann@example.com", filled(2));
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.error().message(), "unauthorized");
  auto login = api.login("ann@example.com", auth_);
  ASSERT_OK(login);

  auto me = api.get_me();
  ASSERT_OK(me);
  EXPECT_EQ(me->userId, login->userId);
  EXPECT_FALSE(me->publicKey.has_value());
  ASSERT_OK(api.upload_keys(filled(3), wrapped_));
  me = api.get_me();
  ASSERT_OK(me);
  EXPECT_TRUE(me->publicKey.has_value());

  // The first push builds on version 0 and is accepted. The second push of the same id, again on
  // version 0, must not be "ok". Only the status is checked, not its exact value.
  auto pushed = push_changes(api, std::nullopt, {WirePushItem{"item-1", "AQID", 0, false}});
  ASSERT_OK(pushed);
  ASSERT_EQ(pushed->results.size(), 1U);
  EXPECT_EQ(pushed->results[0].status, "ok");
  auto conflict = push_changes(api, std::nullopt, {WirePushItem{"item-1", "BAUG", 0, false}});
  ASSERT_OK(conflict);
  ASSERT_EQ(conflict->results.size(), 1U);
  EXPECT_NE(conflict->results[0].status, "ok");
  // The pull since 0 returns the first blob, "AQID", so the refused second push changed nothing.
  auto pulled = pull_changes(api, std::nullopt, 0);
  ASSERT_OK(pulled);
  ASSERT_EQ(pulled->items.size(), 1U);
  EXPECT_EQ(pulled->items[0].blob, "AQID");

  ASSERT_OK(api.record_audit_event("secret.copy", "item", "item-1", "Bank"));
  auto trail = api.audit_item("item-1");
  ASSERT_OK(trail);
  EXPECT_TRUE(trail->is_array());

  // The refresh token is taken from the login reply. The logout then uses the refreshed one, after
  // get_me still works.
  auto refreshed = api.refresh_tokens(login->refreshToken);
  ASSERT_OK(refreshed);
  ASSERT_OK(api.get_me());
  ASSERT_OK(api.logout(refreshed->refreshToken));
}

// The planted admin logs in first because every call below is a bearer request.
TEST_F(StandIn, DevicesUnlockMethodsFoldersAndFamily) {
  plant_admin("bo@example.com");
  ApiClient api(server_.base_url());
  ASSERT_OK(api.login("bo@example.com", auth_));

  // Register, approve, list and revoke: the list must show exactly the one device, now approved,
  // before it is revoked.
  auto device = api.register_device("Laptop (linux)", filled(4));
  ASSERT_OK(device);
  ASSERT_OK(api.approve_device(device->id, sealed_));
  auto devices = api.list_devices();
  ASSERT_OK(devices);
  ASSERT_EQ(devices->size(), 1U);
  EXPECT_TRUE(devices->front().approved);
  ASSERT_OK(api.revoke_device(device->id));

  // The type is never passed in, yet the reply must say "webauthn-roaming". This matches the fixed
  // type the contract test expects in the request body.
  auto method = api.add_unlock_method("YubiKey", std::vector<std::uint8_t>{1, 2, 3, 4}, filled(6), wrapped_);
  ASSERT_OK(method);
  EXPECT_EQ(method->type, "webauthn-roaming");
  auto methods = api.list_unlock_methods();
  ASSERT_OK(methods);
  ASSERT_EQ(methods->size(), 1U);
  ASSERT_OK(api.delete_unlock_method(method->id));

  auto folder = api.create_folder("Team Folder", sealed_);
  ASSERT_OK(folder);
  // `create_folder` yields the folder id. The new folder already lists one member before anyone is
  // added.
  auto members = api.list_folder_members(folder.value());
  ASSERT_OK(members);
  ASSERT_EQ(members->size(), 1U);
  // Folder sync uses the folder's own push and pull paths. The item pushed into it is the only one
  // pulled back.
  auto fpush = push_changes(api, folder.value(), {WirePushItem{"f-item", "AQID", 0, false}});
  ASSERT_OK(fpush);
  auto fpull = pull_changes(api, folder.value(), 0);
  ASSERT_OK(fpull);
  EXPECT_EQ(fpull->items.size(), 1U);
  ASSERT_OK(api.delete_folder(folder.value()));

  auto family = api.family_create("Smiths");
  ASSERT_OK(family);
  auto invite = api.family_invite();
  ASSERT_OK(invite);
  // Only the presence of a "code" key is checked, not its form.
  EXPECT_TRUE(invite->contains("code"));
}

// SSO is switched on for the email's domain before the availability check. The exchange code is
// then taken straight from the server.
TEST_F(StandIn, SingleSignOnAndRecovery) {
  server_.set_sso_domain("sso.test", test_server::SsoDomain{});
  ApiClient api(server_.base_url());
  auto avail = api.sso_config("cy@sso.test");
  ASSERT_OK(avail);
  EXPECT_TRUE(avail->enabled);
  const auto code = server_.sso_code_for("cy@sso.test");
  ASSERT_TRUE(code.has_value());
  auto session = api.sso_exchange(*code);
  ASSERT_OK(session);
  EXPECT_FALSE(session->hasVault);
  // The token from the exchange is set by hand before setup_sso_vault, which sends a bearer
  // request.
  api.set_token(session->accessToken);
  ASSERT_OK(api.setup_sso_vault(auth_, kdf(), wrapped_));

  // The fresh client has no token. The planted recovery lets the claim, made with the matching
  // ticket bytes (filled(2)), return the stored wrapped key.
  ApiClient fresh(server_.base_url());
  const std::string ticket_b64 = "AgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgI=";
  test_server::Kdf rkdf;
  rkdf.salt = "BwcHBwcHBwcHBwcHBwcHBw==";
  server_.plant_recovery("cy@sso.test", ticket_b64, rkdf, "CQkJ");
  auto claim = fresh.recovery_claim("cy@sso.test", filled(2));
  ASSERT_OK(claim);
  EXPECT_EQ(claim->wrappedVaultKey, "CQkJ");
  auto done = fresh.complete_recovery("cy@sso.test", filled(2), filled(8), kdf(), wrapped_);
  ASSERT_OK(done);
  // get_me succeeds right after complete_recovery, so completing recovery must leave the fresh
  // client with a token.
  ASSERT_OK(fresh.get_me());
}

// A kept-alive connection that dies after the server acted on a request and before any
// byte of the reply: libcurl sends such a request again on a new connection, whatever
// its method. A request that creates or removes something must reach the server once;
// its caller then sees the lost reply as a network error.
TEST_F(StandIn, ARequestThatMustNotActTwiceReachesTheServerOnce) {
  // The planted admin owns one pre-existing device, whose id feeds the revoke row below.
  const std::string email = "di@example.com";
  plant_admin(email);
  const std::string doomed =
      server_.add_device(email, "Old laptop", "BQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU=");
  ApiClient api(server_.base_url());
  ASSERT_OK(api.login(email, auth_));

  // `count` reads the server's own state, so the check sees what actually changed, not what the
  // client reported. `change` is +1 for a creation and -1 for a removal.
  struct Row {
    const char* name;
    const char* method;
    std::string path;
    std::function<bool(ApiClient&)> send;
    std::function<std::size_t()> count;  // how many of what the request makes or removes exist
    int change;
  };
  const std::vector<Row> rows = {
      {"create a shared folder", "POST", "/folders",
       [&](ApiClient& a) { return a.create_folder("Team", sealed_).ok(); },
       [&] { return server_.folders().size(); }, 1},
      {"create a family", "POST", "/family", [](ApiClient& a) { return a.family_create("Smiths").ok(); },
       [&] { return server_.family_of(email).is_null() ? 0U : 1U; }, 1},
      {"record an audit entry", "POST", "/audit",
       [](ApiClient& a) { return a.record_audit_event("secret.copy", "item", "i-1", "Bank").ok(); },
       [&] { return server_.audit_events().size(); }, 1},
      {"register a device", "POST", "/devices",
       [&](ApiClient& a) { return a.register_device("Laptop (linux)", filled(4)).ok(); },
       [&] { return server_.devices(email).size(); }, 1},
      {"add an unlock method", "POST", "/me/unlock-methods",
       [&](ApiClient& a) {
         return a.add_unlock_method("Key", std::vector<std::uint8_t>{1, 2}, filled(6), wrapped_).ok();
       },
       [&] { return server_.unlock_methods(email).size(); }, 1},
      {"register an account", "POST", "/auth/register",
       [&](ApiClient& a) { return a.register_account("eli@example.com", auth_, kdf(), wrapped_).ok(); },
       [&] { return server_.account("eli@example.com") ? 1U : 0U; }, 1},
      {"revoke a device", "DELETE", "/devices/" + doomed,
       [&](ApiClient& a) { return a.revoke_device(doomed).ok(); },
       [&] { return server_.devices(email).size(); }, -1},
  };
  for (const Row& r : rows) {
    // Done before each row so that a reusable connection exists when the faulted request is sent.
    ASSERT_OK(api.get_me());  // leaves a kept-alive connection to the server
    // Clearing the log makes the following count of one cover only this row's request.
    server_.clear_requests();
    // The fault matches only this row's method and path. Setting after_serving and drop lets the
    // server act and then close the connection without replying.
    test_server::Fault lost{r.method, r.path, 0, "", "text/plain", 1};
    lost.after_serving = true;
    lost.drop = true;
    server_.inject(lost);
    // Counts are cast to int because `change` can be -1; size_t arithmetic would wrap.
    const auto before = static_cast<int>(r.count());
    EXPECT_FALSE(r.send(api)) << r.name << ": the reply was lost";
    EXPECT_EQ(server_.requests().size(), 1U) << r.name;
    // The state must move by exactly `change`: acted on once, not zero times and not twice.
    EXPECT_EQ(static_cast<int>(r.count()), before + r.change) << r.name;
    // Clearing the fault keeps it from hitting the next row's get_me or its request.
    server_.clear_faults();
  }
}

// Requests that may reach the server twice without harm (reads, replacements, and sync
// pushes, which name the version they build on) stay on one kept-alive connection; each
// request that must not act twice gets a connection of its own.
TEST_F(StandIn, SyncStaysOnAKeptAliveConnectionAndCreationsGetTheirOwn) {
  plant_admin("fay@example.com");
  ApiClient api(server_.base_url());
  ASSERT_OK(api.login("fay@example.com", auth_));
  // The log is cleared after login, so log[0] is the first pull and its port identifies the
  // kept-alive connection.
  server_.clear_requests();

  ASSERT_OK(pull_changes(api, std::nullopt, 0));
  ASSERT_OK(push_changes(api, std::nullopt, {WirePushItem{"i-1", "AQID", 0, false}}));
  auto folder = api.create_folder("Team", sealed_);
  ASSERT_OK(folder);
  ASSERT_OK(push_changes(api, *folder, {WirePushItem{"f-1", "AQID", 0, false}}));
  ASSERT_OK(pull_changes(api, *folder, 0));
  ASSERT_OK(api.record_audit_event("secret.copy", "item", "i-1", "Bank"));
  ASSERT_OK(pull_changes(api, std::nullopt, 1));
  ASSERT_OK(push_changes(api, std::nullopt, {WirePushItem{"i-1", "BAUG", 1, false}}));
  ASSERT_OK(api.get_me());

  const auto log = server_.requests();
  // Nine requests: three pulls, three pushes, one folder creation, one audit entry and one get_me.
  ASSERT_EQ(log.size(), 9U);
  int creations = 0;
  for (const auto& r : log) {
    if (r.target == "/api/v1/folders" || r.target == "/api/v1/audit") {
      ++creations;
      // Each creation is only checked to differ from log[0]'s port. That alone shows it did not
      // reuse the kept-alive connection.
      EXPECT_NE(r.remote_port, log[0].remote_port) << r.target;
    } else {
      EXPECT_EQ(r.remote_port, log[0].remote_port) << r.method << " " << r.target;
    }
  }
  // Exactly two requests took their own connection. A count other than two would mean a different
  // endpoint matched or one was missed.
  EXPECT_EQ(creations, 2);
}

}  // namespace
}  // namespace tarnwell
