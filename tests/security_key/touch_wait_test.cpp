// Security-key commands whose touch is awaited on a worker thread while the test
// changes the state: the account-changed guard, enrolment across a lock, and activity
// recorded when the key is installed.
#include <future>
#include <thread>

#include "tests/security_key/key_fixture.h"

namespace tarnwell::app {
namespace {

using namespace key_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

class TouchWaitTest : public UnlockMethodsTest {
 protected:
  // A new key attached to `device`, with alice signed in there.
  std::shared_ptr<SoftAuthenticator> alice_with_key(KeyDevice& device) {
    auto key = new_key();
    device.keys()->attach(key);
    device.login(url(), "alice@example.com", "alice password");
    return key;
  }
};

// A touch that comes after a logout and another account's login must not install the
// first account's key, nor enrol a key for it; other commands go on while it waits.
TEST_F(TouchWaitTest, LateTouchAfterAnotherLoginIsRefused) {
  KeyDevice device;
  auto key = alice_with_key(device);
  device.ok("enroll_security_key", {{"name", "Alice's key"}});
  device.lock();

  key->hold_touch(true);
  auto unlocking = std::async(std::launch::async, [&] { return device.call("unlock_with_security_key"); });
  ASSERT_TRUE(key->wait_for_touch_request());
  EXPECT_EQ(device.state_name(), "locked");  // the state lock is free meanwhile
  device.ok("logout");
  device.login(url(), "bob@example.com", "bob password");
  const auto bob_key = device.vault_key();
  key->touch();
  const Reply unlocked = unlocking.get();
  EXPECT_FALSE(unlocked.ok);
  EXPECT_EQ(unlocked.body, kChanged);
  EXPECT_EQ(device.vault_key(), bob_key);
  EXPECT_EQ(*device.meta("email"), "bob@example.com");

  // Enrolment: two touches (make-credential, then the assertion).
  auto enrolling = std::async(std::launch::async, [&] { return device.call("enroll_security_key", {{"name", "x"}}); });
  ASSERT_TRUE(key->wait_for_touch_request());
  key->touch();
  ASSERT_TRUE(key->wait_for_touch_request());
  device.ok("logout");
  device.login(url(), "alice@example.com", "alice password");
  key->touch();
  const Reply enrolled = enrolling.get();
  EXPECT_FALSE(enrolled.ok);
  EXPECT_EQ(enrolled.body, kChanged);
  EXPECT_TRUE(server_.unlock_methods("bob@example.com").empty());
  EXPECT_EQ(server_.unlock_methods("alice@example.com").size(), 1u);
}

// A password change while the key waits for its touch re-wraps the vault key: the
// enrolment finds "wrapped_vault_key" changed under its second hold and enrols nothing.
TEST_F(TouchWaitTest, EnrolmentRefusesARewrappedVaultKey) {
  KeyDevice device;
  auto key = alice_with_key(device);
  key->hold_touch(true);
  auto enrolling = std::async(std::launch::async, [&] { return device.call("enroll_security_key", {{"name", "k"}}); });
  ASSERT_TRUE(key->wait_for_touch_request());
  key->touch();
  ASSERT_TRUE(key->wait_for_touch_request());
  device.ok("change_master_password", {{"currentPassword", "alice password"}, {"newPassword", "a new password"}});
  key->touch();
  const Reply enrolled = enrolling.get();
  EXPECT_FALSE(enrolled.ok);
  EXPECT_EQ(enrolled.body, kChanged);
  EXPECT_TRUE(server_.unlock_methods("alice@example.com").empty());
}

// A stored account that cannot be read when the enrolment starts answers the store's
// sentence at once, before the key is touched; it is not taken for a changed account.
TEST_F(TouchWaitTest, AnUnreadableAccountEndsEnrolmentBeforeTheTouch) {
  KeyDevice device;
  auto key = alice_with_key(device);
  std::string sentence;
  {
    auto g = lock_state(device.state());
    // A row stored as text, which the byte reader refuses.
    auto st = Statement::prepare(*g->db, "INSERT INTO meta (key, value) VALUES ('unlock_methods', '[]')");
    ASSERT_TRUE(st.ok());
    ASSERT_TRUE(st->run().ok());
    auto read = get_meta(*g->db, "unlock_methods");
    ASSERT_FALSE(read.ok());
    sentence = read.error().message();
  }
  EXPECT_EQ(device.err("enroll_security_key", {{"name", "k"}}), sentence);
  EXPECT_EQ(key->credential_count(), 0u);
  EXPECT_TRUE(server_.unlock_methods("alice@example.com").empty());
}

// Enrolment works on the vault-key copy it took first: a lock during the touch does
// not stop it (the account is the same).
TEST_F(TouchWaitTest, EnrolmentOutlivesALockOfTheSameAccount) {
  KeyDevice device;
  auto key = alice_with_key(device);
  const auto vault_key = device.vault_key();
  key->hold_touch(true);
  auto enrolling = std::async(std::launch::async, [&] { return device.call("enroll_security_key", {{"name", "k"}}); });
  ASSERT_TRUE(key->wait_for_touch_request());
  key->touch();
  ASSERT_TRUE(key->wait_for_touch_request());
  device.lock();
  key->touch();
  const Reply enrolled = enrolling.get();
  EXPECT_TRUE(enrolled.ok) << enrolled.body;
  EXPECT_EQ(device.state_name(), "locked");
  EXPECT_EQ(*device.meta("unlock_methods"), server_copy("alice@example.com"));
  key->hold_touch(false);
  EXPECT_EQ(device.ok("unlock_with_security_key")["state"], "unlocked");
  EXPECT_EQ(device.vault_key(), vault_key);
}

// The wait for a touch does not count as idle time: the vault stays open afterwards.
TEST_F(TouchWaitTest, LongTouchWaitDoesNotEndLocked) {
  KeyDevice device;
  auto key = alice_with_key(device);
  device.ok("enroll_security_key", {{"name", "k"}});
  device.lock();

  key->hold_touch(true);
  auto unlocking = std::async(std::launch::async, [&] { return device.call("unlock_with_security_key"); });
  ASSERT_TRUE(key->wait_for_touch_request());
  device.clock().advance(std::chrono::minutes(kDefaultAutoLockMinutes + 5));
  key->touch();
  ASSERT_TRUE(unlocking.get().ok);
  check_idle_limit(device.state());  // the page's next timed call
  EXPECT_EQ(device.state_name(), "unlocked");
  device.clock().advance(std::chrono::minutes(kDefaultAutoLockMinutes));
  check_idle_limit(device.state());
  EXPECT_EQ(device.state_name(), "locked");
}

}  // namespace
}  // namespace tarnwell::app
