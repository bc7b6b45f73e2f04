// When the account commands hold the state lock: sign-ins talk to the server with it
// released; sync_now and logout hold it across their requests. A delayed server reply
// keeps each command in flight while another thread takes the lock.
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

constexpr std::chrono::milliseconds kServerDelay{1500};

class LockDisciplineTest : public AccountsTest {
 protected:
  // Runs `command` on a thread; once the server holds the delayed request, takes the
  // state lock here and answers whether the lock came free while that request was still
  // unanswered (the command released the lock around its request).
  bool lock_free_during(Device& device, const std::string& command, const json& args, const std::string& method,
                        const std::string& target) {
    server_.clear_requests();
    server_.inject(test_server::Fault{method, target.substr(std::string("/api/v1").size()), 0, "", "text/plain", 1,
                                      kServerDelay});
    Reply reply;
    std::thread worker([&] { reply = device.call(command, args); });
    const bool seen = wait_for_request(method, target);
    bool free_during_request = false;
    if (seen) {
      auto guard = lock_state(device.state());
      free_during_request = !answered(method, target);
    }
    worker.join();
    EXPECT_TRUE(seen) << command;
    EXPECT_TRUE(reply.ok) << command << ": " << reply.body;
    return free_during_request;
  }

  // Re-wraps the device's vault key under `password` with slow stored parameters, so
  // that a derivation from the stored parameters lasts long enough to act meanwhile;
  // the server's account takes the matching authentication key.
  void store_slow_parameters(Device& device, const std::string& password, const std::string& email = "") {
    const KdfParams slow{262144, 3, 4};
    const auto salt = random_bytes(16);
    auto keys = derive_password_keys(password, salt, slow, ParamSource::Device);
    ASSERT_TRUE(keys.ok());
    auto g = lock_state(device.state());
    auto wrapped = seal_vault_key(keys->enc_key, g->keys->vault_key);
    const std::string kdf = R"({"salt":")" + base64_encode(salt) + R"(","memoryKiB":262144,"iterations":3,"parallelism":4})";
    ASSERT_TRUE(set_meta_text(*g->db, "kdf", kdf).ok());
    ASSERT_TRUE(set_meta(*g->db, "wrapped_vault_key", *wrapped).ok());
    if (email.empty()) return;
    test_server::AccountSpec spec;
    spec.email = email;
    spec.auth_key = base64_encode(keys->auth_key.span());
    spec.kdf = test_server::Kdf{base64_encode(salt), slow.memory_kib, slow.iterations, slow.parallelism};
    spec.wrapped_vault_key = base64_encode(*wrapped);
    server_.add_account(spec);
  }
};

TEST_F(LockDisciplineTest, SignInsCallTheServerWithTheLockReleased) {
  plant("lock@example.com", "password");
  struct Case {
    std::string command;
    std::string email;
    std::string delayed;
  };
  const std::vector<Case> cases = {
      {"login", "lock@example.com", "/api/v1/auth/login"},
      {"register", "fresh@example.com", "/api/v1/auth/register"},
  };
  for (const Case& c : cases) {
    Device device;
    const json args{{"serverUrl", url()}, {"email", c.email}, {"masterPassword", "password 1234"}};
    json login_args = args;
    login_args["masterPassword"] = "password";
    EXPECT_TRUE(lock_free_during(device, c.command, c.command == "login" ? login_args : args, "POST", c.delayed))
        << c.command << " held the state lock during its sign-in request";
  }
}

TEST_F(LockDisciplineTest, RecoveryCallsTheServerWithTheLockReleased) {
  plant("recover-lock@example.com", "password");
  ASSERT_TRUE(server_.plant_recovery_code("recover-lock@example.com", "LOCK-CODE", vault_key_of("recover-lock@example.com")));
  Device device;
  const json args{{"serverUrl", url()}, {"email", "recover-lock@example.com"}, {"recoveryCode", "LOCK-CODE"},
                  {"newPassword", "a new password"}};
  EXPECT_TRUE(lock_free_during(device, "recover_account", args, "POST", "/api/v1/auth/recovery/complete"))
      << "recover_account held the state lock during its completion request";
}

TEST_F(LockDisciplineTest, SyncAndLogoutHoldTheLockAcrossTheirRequests) {
  plant("hold@example.com", "password");
  Device device;
  device.sign_in("login", url(), "hold@example.com", "password");
  EXPECT_FALSE(lock_free_during(device, "sync_now", json::object(), "GET", "/api/v1/me"))
      << "sync_now released the state lock during a request";
  EXPECT_FALSE(lock_free_during(device, "logout", json::object(), "POST", "/api/v1/auth/logout"))
      << "logout released the state lock during its request";
}

TEST_F(LockDisciplineTest, UnlockNeverInstallsAKeyOverALogoutThatRanMeanwhile) {
  plant("race@example.com", "password");
  Device device;
  device.sign_in("login", url(), "race@example.com", "password");
  // Slow parameters, so that the logout lands while unlock derives without the lock.
  store_slow_parameters(device, "password");
  device.lock();
  Reply unlocked;
  std::thread worker([&] { unlocked = device.call("unlock", {{"masterPassword", "password"}}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(device.ok("logout")["state"], "no_account");
  worker.join();
  // Whichever came first, the wiped device holds no key afterwards.
  EXPECT_FALSE(unlocked.ok) << unlocked.body;
  EXPECT_TRUE(unlocked.body == "the account on this device changed; try again" ||
              unlocked.body == "no account on this device yet")
      << unlocked.body;
  EXPECT_EQ(device.state_name(), "no_account");
  EXPECT_FALSE(lock_state(device.state())->keys.has_value());
}

TEST_F(LockDisciplineTest, PasswordChangeHoldsTheLockForItsServerCall) {
  plant("change-hold@example.com", "password");
  Device device;
  device.sign_in("login", url(), "change-hold@example.com", "password");
  const json args{{"currentPassword", "password"}, {"newPassword", "a new password"}};
  EXPECT_FALSE(lock_free_during(device, "change_master_password", args, "POST", "/api/v1/auth/password"))
      << "change_master_password released the state lock during its server call";
}

TEST_F(LockDisciplineTest, PasswordChangeDerivesWithTheLockReleased) {
  enum class Meanwhile { LockVault, OtherAccountStored };
  struct Case {
    const char* what;
    Meanwhile meanwhile;
    std::string expected;  // "" = changed
  };
  const std::vector<Case> cases = {
      {"a lock does not stop the change", Meanwhile::LockVault, ""},
      {"another account stored meanwhile", Meanwhile::OtherAccountStored,
       "the account on this device changed; try again"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string email = "derive" + std::to_string(n++) + "@example.com";
    plant(email, "password");
    Device device;
    device.sign_in("login", url(), email, "password");
    store_slow_parameters(device, "password", email);
    server_.clear_requests();

    Reply changed;
    std::atomic<bool> started{false};
    std::thread worker([&] {
      started = true;
      changed = device.call("change_master_password", {{"currentPassword", "password"}, {"newPassword", "a new password"}});
    });
    while (!started) std::this_thread::yield();
    // The first hold is short; the slow derivation that follows lasts far longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    bool during_derivation = false;
    {
      auto g = lock_state(device.state());
      during_derivation = server_.requests().empty();
      if (c.meanwhile == Meanwhile::LockVault) {
        g->lock_vault();
      } else {
        ASSERT_TRUE(set_meta(*g->db, "wrapped_vault_key", random_bytes(72)).ok());
      }
    }
    worker.join();
    EXPECT_TRUE(during_derivation) << c.what << ": the lock was held while the keys were derived";
    if (c.expected.empty()) {
      EXPECT_TRUE(changed.ok) << c.what << ": " << changed.body;
      EXPECT_EQ(device.state_name(), "locked") << c.what;
      EXPECT_EQ(device.ok("unlock", {{"masterPassword", "a new password"}})["state"], "unlocked") << c.what;
    } else {
      EXPECT_FALSE(changed.ok) << c.what;
      EXPECT_EQ(changed.body, c.expected) << c.what;
      EXPECT_EQ(requests_to("POST", "/api/v1/auth/password"), 0) << c.what;
    }
  }
}

}  // namespace
}  // namespace tarnwell::app
