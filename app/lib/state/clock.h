// The monotonic clock behind idle time: it stands still while the system sleeps, so
// time asleep never counts as idle (CLOCK_MONOTONIC on Linux, which is what
// std::chrono::steady_clock reads there). Injectable so tests can move time by hand.
//
// Thread-safety: `now()` may be called from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace tarnwell::app {

// A reading of the monotonic clock: time since the clock's own arbitrary epoch.
using MonoTime = std::chrono::nanoseconds;

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  [[nodiscard]] virtual MonoTime now() const = 0;
};

// The system clock used by the program.
class SteadyMonotonicClock final : public MonotonicClock {
 public:
  [[nodiscard]] MonoTime now() const override {
    return std::chrono::duration_cast<MonoTime>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

// A clock that moves only when told to (tests).
class ManualClock final : public MonotonicClock {
 public:
  explicit ManualClock(MonoTime start = MonoTime(0)) : now_(start.count()) {}
  [[nodiscard]] MonoTime now() const override { return MonoTime(now_.load()); }
  void advance(MonoTime by) { now_ += by.count(); }
  void set(MonoTime to) { now_ = to.count(); }

 private:
  std::atomic<MonoTime::rep> now_;
};

[[nodiscard]] inline std::shared_ptr<const MonotonicClock> system_monotonic_clock() {
  static const auto clock = std::make_shared<const SteadyMonotonicClock>();
  return clock;
}

}  // namespace tarnwell::app
