// Activity tracking and auto-lock.
//
// One rule, applied under the state lock: when the vault is unlocked, the auto-lock
// minutes are not 0 and the whole seconds since `last_activity` (0 when the clock
// reads earlier) are at least minutes × 60 (saturating), the keys are dropped
// (vault key zeroed first, then the sharing key). Nothing else changes.
//
// - `touch_activity`: user-started commands and window input: applies the rule, then
//   sets `last_activity` to a fresh reading.
// - `check_idle_limit`: the page's timed calls (status poll, background sync, device
//   polls): applies the rule but leaves `last_activity` alone, so a window left open
//   still locks on time.
// - the watcher: a detached thread that wakes every 30 seconds and applies the rule.
//
// Each takes and releases the state lock itself, so the caller must not hold it. A
// poisoned lock throws `StatePoisoned` out of the first two; the watcher ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "app/lib/state/app_state.h"

namespace tarnwell::app {

inline constexpr std::chrono::seconds kWatcherPeriod{30};

// The limit in seconds: minutes × 60, saturating at the largest 64-bit value.
[[nodiscard]] std::uint64_t idle_limit_seconds(std::uint64_t minutes);

// Applies the rule to a locked record at time `now`; true when it locked the vault.
bool apply_auto_lock_rule(AppStateInner& inner, MonoTime now);

void touch_activity(const AppState& state);
void check_idle_limit(const AppState& state);

// One wake of the watcher: takes the lock, applies the rule. False when the lock was
// poisoned (the watcher then ends).
[[nodiscard]] bool auto_lock_tick(const AppState& state);

// The watcher loop: `sleep` (30 s in the program; interruptions by signals continue
// the remaining time) then a tick, until a tick reports a poisoned lock or `sleep`
// returns false.
void auto_lock_watcher(const AppState& state, const std::function<bool()>& sleep);

// Starts the watcher on a new detached thread with its own state handle. A failure to
// create the thread ends the program with "failed to spawn thread: …".
void start_auto_lock_watcher(const AppState& state);

}  // namespace tarnwell::app
