// The client against the strict stand-in vault server: every endpoint in the order a
// real session uses them. The server refuses any body, path or header that is not
// exactly the wire form, so a fault on either side shows up here.
#include <gtest/gtest.h>

#include <array>

#include "core/api/client.h"
#include "tests/server/stand_in_server.h"

namespace tarnwell {
namespace {

using test_server::StandInServer;

std::array<std::uint8_t, 32> filled(std::uint8_t b) {
  std::array<std::uint8_t, 32> a{};
  a.fill(b);
  return a;
}

#define ASSERT_OK(expr)                                                   \
  do {                                                                    \
    const auto& r_ = (expr);                                              \
    ASSERT_TRUE(r_.ok()) << #expr << ": " << r_.error().message();        \
  } while (false)

class StandIn : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.start()); }
  StandInServer server_;
  const std::array<std::uint8_t, 32> auth_ = filled(1);
  const std::vector<std::uint8_t> salt_ = std::vector<std::uint8_t>(16, 7);
  const std::vector<std::uint8_t> wrapped_ = std::vector<std::uint8_t>(72, 9);
  const std::vector<std::uint8_t> sealed_ = std::vector<std::uint8_t>(80, 5);
  KdfObject kdf() const { return KdfObject{65536, 3, 4, salt_}; }
};

TEST_F(StandIn, AccountSessionAndSync) {
  ApiClient api(server_.base_url());
  ASSERT_OK(api.register_account("ann@example.com", auth_, kdf(), wrapped_));
  auto again = api.register_account("ann@example.com", auth_, kdf(), wrapped_);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message(), "email already registered");

  auto pre = api.prelogin("ann@example.com");
  ASSERT_OK(pre);
  EXPECT_EQ(pre->kdf.memoryKiB, 65536U);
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

  auto pushed = push_changes(api, std::nullopt, {WirePushItem{"item-1", "AQID", 0, false}});
  ASSERT_OK(pushed);
  ASSERT_EQ(pushed->results.size(), 1U);
  EXPECT_EQ(pushed->results[0].status, "ok");
  auto conflict = push_changes(api, std::nullopt, {WirePushItem{"item-1", "BAUG", 0, false}});
  ASSERT_OK(conflict);
  ASSERT_EQ(conflict->results.size(), 1U);
  EXPECT_NE(conflict->results[0].status, "ok");
  auto pulled = pull_changes(api, std::nullopt, 0);
  ASSERT_OK(pulled);
  ASSERT_EQ(pulled->items.size(), 1U);
  EXPECT_EQ(pulled->items[0].blob, "AQID");

  ASSERT_OK(api.record_audit_event("secret.copy", "item", "item-1", "Bank"));
  auto trail = api.audit_item("item-1");
  ASSERT_OK(trail);
  EXPECT_TRUE(trail->is_array());

  auto refreshed = api.refresh_tokens(login->refreshToken);
  ASSERT_OK(refreshed);
  ASSERT_OK(api.get_me());
  ASSERT_OK(api.logout(refreshed->refreshToken));
}

TEST_F(StandIn, DevicesUnlockMethodsFoldersAndFamily) {
  test_server::AccountSpec account;
  account.email = "bo@example.com";
  account.auth_key = "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=";
  account.kdf.salt = "BwcHBwcHBwcHBwcHBwcHBw==";
  account.wrapped_vault_key = "CQkJ";
  account.is_admin = true;
  server_.add_account(account);
  ApiClient api(server_.base_url());
  ASSERT_OK(api.login("bo@example.com", auth_));

  auto device = api.register_device("Laptop (linux)", filled(4));
  ASSERT_OK(device);
  ASSERT_OK(api.approve_device(device->id, sealed_));
  auto devices = api.list_devices();
  ASSERT_OK(devices);
  ASSERT_EQ(devices->size(), 1U);
  EXPECT_TRUE(devices->front().approved);
  ASSERT_OK(api.revoke_device(device->id));

  auto method = api.add_unlock_method("YubiKey", std::vector<std::uint8_t>{1, 2, 3, 4}, filled(6), wrapped_);
  ASSERT_OK(method);
  EXPECT_EQ(method->type, "webauthn-roaming");
  auto methods = api.list_unlock_methods();
  ASSERT_OK(methods);
  ASSERT_EQ(methods->size(), 1U);
  ASSERT_OK(api.delete_unlock_method(method->id));

  auto folder = api.create_folder("Team Folder", sealed_);
  ASSERT_OK(folder);
  auto members = api.list_folder_members(folder.value());
  ASSERT_OK(members);
  ASSERT_EQ(members->size(), 1U);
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
  EXPECT_TRUE(invite->contains("code"));
}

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
  api.set_token(session->accessToken);
  ASSERT_OK(api.setup_sso_vault(auth_, kdf(), wrapped_));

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
  ASSERT_OK(fresh.get_me());
}

}  // namespace
}  // namespace tarnwell
