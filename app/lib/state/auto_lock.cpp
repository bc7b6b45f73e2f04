/*
 * Each caller takes the state lock, reads the clock afresh and applies the one idle rule. Only
 * `touch_activity` then moves `last_activity` forward. The watcher loop runs on a detached thread
 * that holds its own copy of the state handle.
 */
#include "app/lib/state/auto_lock.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <thread>

namespace tarnwell::app {

std::uint64_t idle_limit_seconds(std::uint64_t minutes) {
  constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  // Multiplying above max / 60 would wrap. Returning the maximum means such a setting never locks
  // in practice. Five minutes gives 300 seconds.
  if (minutes > max / 60) return max;
  return minutes * 60;
}

bool apply_auto_lock_rule(AppStateInner& inner, MonoTime now) {
  if (!inner.keys || inner.auto_lock_minutes == 0) return false;
  const MonoTime elapsed = now - inner.last_activity;
  // A reading earlier than `last_activity` counts as no idle time. `duration_cast` truncates, so
  // 299.9 s of idleness is 299 and does not reach the 300 s limit of 5 minutes.
  const std::uint64_t idle =
      elapsed.count() <= 0 ? 0 : static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
  if (idle < idle_limit_seconds(inner.auto_lock_minutes)) return false;
  inner.lock_vault();
  return true;
}

void touch_activity(const AppState& state) {
  auto guard = lock_state(state);
  // The rule runs before the new reading is stored. An input after a long idle spell therefore
  // still locks the vault and does not rescue the session.
  apply_auto_lock_rule(*guard, state.clock().now());
  guard->last_activity = state.clock().now();
}

void check_idle_limit(const AppState& state) {
  auto guard = lock_state(state);
  apply_auto_lock_rule(*guard, state.clock().now());
}

bool auto_lock_tick(const AppState& state) {
  try {
    auto guard = lock_state(state);
    apply_auto_lock_rule(*guard, state.clock().now());
    return true;
  } catch (const StatePoisoned&) {
    // Only a poisoned lock ends the watcher. `auto_lock_watcher` returns on this false.
    return false;
  }
}

void auto_lock_watcher(const AppState& state, const std::function<bool()>& sleep) {
  while (sleep()) {
    if (!auto_lock_tick(state)) return;
  }
}

void start_auto_lock_watcher(const AppState& state) {
  try {
    // The lambda copies the handle, so the shared record lives as long as the thread does.
    std::thread watcher([handle = state] {
      // sleep_for resumes after a signal for the time that remained.
      auto_lock_watcher(handle, [] {
        std::this_thread::sleep_for(kWatcherPeriod);
        return true;
      });
    });
    watcher.detach();
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "failed to spawn thread: %s\n", e.what());
    std::exit(101);
  }
}

}  // namespace tarnwell::app
