/*
 * Tests the idle auto-lock rule and the state lock, with a manual clock standing in for time. A
 * vault counts as unlocked while its keys are present. Activity calls (touch_activity) check the
 * limit and then move the idle start. Timed checks (check_idle_limit) and watcher ticks only
 * compare idle time against the limit. The state record sits behind lock_state guards: an
 * exception that unwinds through a live guard poisons the lock, later guards throw StatePoisoned,
 * and copies of an AppState handle share one record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/lib/state/app_state.h"
#include "app/lib/state/auto_lock.h"

namespace tarnwell::app {
namespace {

using std::chrono::seconds;

// Each test builds a fresh Fixture. Its clock starts at 1000 s, so a new state's last activity is
// 1000 s, as the checks on last_activity below rely on.
struct Fixture {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(seconds(1000));
  AppState state = AppState::create(clock);

  // Unlocks by setting the limit and placing keys, without moving last activity, so idle time
  // counts from the clock's start.
  void unlock(std::uint64_t minutes) {
    auto g = lock_state(state);
    g->auto_lock_minutes = minutes;
    g->keys.emplace(Key32(), Key32());
  }
  bool unlocked() {
    auto g = lock_state(state);
    return g->keys.has_value();
  }
  MonoTime last_activity() {
    auto g = lock_state(state);
    return g->last_activity;
  }
};

// Five minutes is 300 s: 299 s idle stays open and 300 s locks, so reaching the limit exactly
// locks. Touching after the limit has passed still locks, so the check runs before the reset.
// Converting the largest minute count to seconds must not wrap into a small limit.
TEST(AutoLock, IdleLimitTable) {
  struct Case {
    const char* name;
    std::uint64_t minutes;
    seconds idle;
    bool timed;  // check only, as the page's timed calls do
    bool want_unlocked;
  };
  const Case cases[] = {
      {"299 s of 5 min", 5, seconds(299), false, true},
      {"300 s of 5 min", 5, seconds(300), false, false},
      {"long after", 5, seconds(86400), false, false},
      {"0 = never", 0, seconds(10'000'000), false, true},
      {"timed call, limit passed", 5, seconds(300), true, false},
      {"timed call, limit not passed", 5, seconds(299), true, true},
      {"1 min", 1, seconds(60), false, false},
      {"huge minutes saturate", std::numeric_limits<std::uint64_t>::max(), seconds(10'000'000), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture per case keeps keys and clock from leaking between cases.
    Fixture f;
    f.unlock(c.minutes);
    f.clock->advance(c.idle);
    if (c.timed) {
      check_idle_limit(f.state);
    } else {
      touch_activity(f.state);
    }
    EXPECT_EQ(f.unlocked(), c.want_unlocked);
  }
}

// Polls at 1100 s and 1200 s leave the vault open without moving activity, and the poll at 1300 s
// reaches 300 s idle and locks. Touches every 200 s never let 300 s pass, and they end at 1000 + 5
// × 200 = 2000 s.
TEST(AutoLock, TouchResetsIdleTimeButTimedChecksDoNot) {
  Fixture f;
  f.unlock(5);
  // A status poll every 100 s does not keep the vault open...
  for (int i = 0; i < 2; ++i) {
    f.clock->advance(seconds(100));
    check_idle_limit(f.state);
    EXPECT_TRUE(f.unlocked());
  }
  EXPECT_EQ(f.last_activity(), seconds(1000));
  f.clock->advance(seconds(100));
  check_idle_limit(f.state);
  EXPECT_FALSE(f.unlocked()) << "timed calls must not keep the vault open";

  // ...while user activity does.
  Fixture g;
  g.unlock(5);
  for (int i = 0; i < 5; ++i) {
    g.clock->advance(seconds(200));
    touch_activity(g.state);
    EXPECT_TRUE(g.unlocked()) << i;
  }
  EXPECT_EQ(g.last_activity(), seconds(2000));
}

// Moving the clock from 1000 s back to 10 s must count as no idle time rather than a huge one, so
// the touch keeps the vault open and moves last activity back to 10 s.
TEST(AutoLock, ClockGoingBackCountsAsNoIdleTime) {
  Fixture f;
  f.unlock(5);
  f.clock->set(seconds(10));
  touch_activity(f.state);
  EXPECT_TRUE(f.unlocked());
  EXPECT_EQ(f.last_activity(), seconds(10));
}

// The tick answers true both when it leaves the vault open at 299 s and when it locks at 329 s,
// and it never moves last activity.
TEST(AutoLock, WatcherTickLocksWithoutTouchingActivity) {
  Fixture f;
  f.unlock(5);
  f.clock->advance(seconds(299));
  EXPECT_TRUE(auto_lock_tick(f.state));
  EXPECT_TRUE(f.unlocked());
  f.clock->advance(seconds(30));
  EXPECT_TRUE(auto_lock_tick(f.state));
  EXPECT_FALSE(f.unlocked());
  EXPECT_EQ(f.last_activity(), seconds(1000));
}

// The callback runs before each tick and keeps the loop going while it returns true. With a 60 s
// limit, the ticks at 30 s and 60 s run, the second one locks, and the third wake poisons the
// lock, so the tick after it stops the watcher.
TEST(AutoLock, WatcherLoopTicksAndEndsOnAPoisonedLock) {
  Fixture f;
  f.unlock(1);
  int sleeps = 0;
  // Three wakes 30 s apart: locked on the second (60 s), then the lock is poisoned.
  auto_lock_watcher(f.state, [&] {
    ++sleeps;
    if (sleeps == 3) {
      try {
        // The guard is still alive when the exception leaves its scope, which is what poisons the
        // lock.
        auto g = lock_state(f.state);
        throw std::runtime_error("boom");
      } catch (const std::runtime_error&) {
      }
    }
    if (sleeps > 10) return false;  // bound: the loop must have ended long before
    f.clock->advance(seconds(30));
    return true;
  });
  EXPECT_EQ(sleeps, 3) << "the watcher ends at the first tick that meets the poisoned lock";
  EXPECT_TRUE(f.state.poisoned());
  EXPECT_THROW(touch_activity(f.state), StatePoisoned);
}

// Leaving a guard's scope normally leaves the lock sound. Unwinding through a live guard poisons
// it, and after that lock_state refuses with the fixed message.
TEST(StateLock, ExceptionWhileHoldingPoisonsButNormalExitDoesNot) {
  const AppState state = AppState::create();
  { auto g = lock_state(state); }
  EXPECT_FALSE(state.poisoned());
  try {
    auto g = lock_state(state);
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(state.poisoned());
  try {
    auto g = lock_state(state);
    FAIL() << "lock_state must refuse a poisoned lock";
  } catch (const StatePoisoned& e) {
    EXPECT_STREQ(e.what(), "state mutex poisoned");
  }
}

// Poisoning depends on the exception passing through the guard's destruction, not on any exception
// being thrown while the guard is held.
TEST(StateLock, ExceptionThrownAndCaughtInsideTheHoldDoesNotPoison) {
  const AppState state = AppState::create();
  {
    auto g = lock_state(state);
    try {
      throw std::runtime_error("handled");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_FALSE(state.poisoned());
}

// AppState is a handle: a value written through one copy is read through the other.
TEST(StateLock, ACopyOfTheHandleSharesTheRecord) {
  const AppState a = AppState::create();
  const AppState b = a;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
  {
    auto g = lock_state(a);
    g->auto_lock_minutes = 42;
  }
  auto g = lock_state(b);
  EXPECT_EQ(g->auto_lock_minutes, 42u);
}

}  // namespace
}  // namespace tarnwell::app
