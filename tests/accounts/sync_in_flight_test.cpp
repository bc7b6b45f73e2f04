// The commands that meet the synchronisation timer: save, list, lock and logout run
// on their own threads while a sync (slowed down by a delayed pull) holds the state
// lock. Each waits for the lock and answers normally; nothing races (this file runs
// under ThreadSanitizer too), the sync finishes, and the lock is never poisoned.
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "tests/accounts/account_fixture.h"

namespace tarnwell::app {
namespace {

using namespace account_fixture;  // NOLINT(google-build-using-namespace): the shared fixture

constexpr const char* kEmail = "inflight@example.com";
constexpr const char* kPassword = "a long password";
constexpr std::chrono::milliseconds kSlowPull{800};

class SyncInFlight : public AccountsTest {
 protected:
  // Starts sync_now on a thread with the personal pull delayed, waits (bounded) until the
  // server holds that pull, runs `commands` on threads of their own meanwhile, and
  // answers the sync's reply once every thread is done.
  Reply during_sync(Device& device, const std::vector<std::function<void()>>& commands) {
    server_.clear_requests();
    server_.inject(test_server::Fault{"GET", "/sync", 0, "", "text/plain", 1, kSlowPull});
    Reply synced;
    std::thread sync([&] { synced = device.call("sync_now"); });
    bool in_flight = false;
    for (int i = 0; i < 2000 && !in_flight; ++i) {
      for (const auto& r : server_.requests()) in_flight = in_flight || r.target.starts_with("/api/v1/sync?");
      if (!in_flight) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(in_flight) << "the sync never reached its pull";
    std::vector<std::thread> others;
    others.reserve(commands.size());
    for (const auto& command : commands) others.emplace_back(command);
    for (auto& t : others) t.join();
    sync.join();
    EXPECT_FALSE(device.state().poisoned());
    return synced;
  }
};

// A command that may land before or after the lock: its value, or the locked refusal.
void expect_ok_or_locked(const Reply& r, const char* command) {
  EXPECT_TRUE(r.ok || r.body == "vault is locked") << command << ": " << r.body;
}

TEST_F(SyncInFlight, SaveListAndLockWaitForTheSyncThenLogoutToo) {
  plant(kEmail, kPassword);
  Device device;
  device.sign_in("login", url(), kEmail, kPassword);
  device.save_item("before", "saved before the sync");

  Reply saved, listed, locked;
  const Reply first = during_sync(device, {
      [&] { saved = device.call("save_item", {{"item", {{"name", "saved during the sync"}}}}); },
      [&] { listed = device.call("list_items"); },
      [&] { locked = device.call("lock"); },
  });
  EXPECT_TRUE(first.ok) << first.body;
  EXPECT_EQ(json::parse(first.body)["pushed"], 1);
  expect_ok_or_locked(saved, "save_item");
  expect_ok_or_locked(listed, "list_items");
  EXPECT_TRUE(locked.ok) << locked.body;
  EXPECT_EQ(device.state_name(), "locked");

  // Unlocked again, the item saved during the sync is there (when the save came first).
  EXPECT_EQ(device.ok("unlock", {{"masterPassword", kPassword}})["state"], "unlocked");
  const json items = device.ok("list_items");
  EXPECT_EQ(items.size(), saved.ok ? 2u : 1u);

  Reply logged_out, listed_after;
  const Reply second = during_sync(device, {
      [&] { logged_out = device.call("logout"); },
      [&] { listed_after = device.call("list_items"); },
  });
  EXPECT_TRUE(second.ok) << second.body;
  EXPECT_TRUE(logged_out.ok) << logged_out.body;
  expect_ok_or_locked(listed_after, "list_items");
  EXPECT_EQ(device.state_name(), "no_account");
  EXPECT_FALSE(lock_state(device.state())->keys.has_value());
}

}  // namespace
}  // namespace tarnwell::app
