// Window input (keys, pointer, wheel) counts as user activity, but telling the
// dispatcher about every event would flood its command thread: report at most once
// every 30 seconds. Inputs dropped inside that window are not forgotten: when the
// window closes, one more report stands for them, so the idle time always counts
// from (at most 30 s after) the last input of a burst and never from its first.
//
// The clock and the one-shot timer are injected: the shell uses the system's
// monotonic clock and a GLib timeout, tests a manual clock and a timer they fire.
//
// Ownership: the throttle borrows the clock (shared) and the timer (which must
// outlive it); it owns the report callback. Thread-safety: none; every member,
// the timer's callback included, runs on one thread (the GTK main thread).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/lib/state/clock.h"

namespace tarnwell::app {

// A one-shot timer on the owner's thread.
class ActivityTimer {
 public:
  virtual ~ActivityTimer() = default;
  // Runs `fire` once, `delay` from now, on the owner's thread. At most one is pending:
  // the throttle starts a timer only when none is.
  virtual void start(MonoTime delay, std::function<void()> fire) = 0;
  // Drops the pending timer, if any.
  virtual void cancel() = 0;
};

class ActivityThrottle final {
 public:
  static constexpr std::chrono::seconds kInterval{30};

  ActivityThrottle(std::shared_ptr<const MonotonicClock> clock, ActivityTimer& timer, std::function<void()> report);
  ~ActivityThrottle();
  ActivityThrottle(const ActivityThrottle&) = delete;
  ActivityThrottle& operator=(const ActivityThrottle&) = delete;

  // One input event: reported at once when the last report is 30 s old or more (or
  // there was none); otherwise remembered and reported when the 30 s are over.
  void on_input();

 private:
  void on_window_closed();
  void report_now(MonoTime now);

  std::shared_ptr<const MonotonicClock> clock_;
  ActivityTimer& timer_;
  std::function<void()> report_;
  std::optional<MonoTime> last_reported_;
  bool dropped_ = false;      // an input arrived since the last report
  bool timer_armed_ = false;
};

}  // namespace tarnwell::app
