/*
 * Throttles activity reports. An input reports at once or arms a single timer, and the timer
 * reports once more if inputs arrived meanwhile. The destructor cancels a pending timer because
 * its callback captures `this`.
 */
#include "app/shell/activity_throttle.h"

#include <utility>

namespace tarnwell::app {

ActivityThrottle::ActivityThrottle(std::shared_ptr<const MonotonicClock> clock, ActivityTimer& timer,
                                   std::function<void()> report)
    : clock_(std::move(clock)), timer_(timer), report_(std::move(report)) {}

ActivityThrottle::~ActivityThrottle() {
  if (timer_armed_) timer_.cancel();
}

void ActivityThrottle::on_input() {
  const MonoTime now = clock_->now();
  // Example: a report at t=0 and an input at t=10 arm a 20 s timer. It fires at t=30 and reports.
  if (!last_reported_ || now - *last_reported_ >= kInterval) {
    report_now(now);
    return;
  }
  dropped_ = true;
  if (timer_armed_) return;
  timer_armed_ = true;
  timer_.start(*last_reported_ + kInterval - now, [this] { on_window_closed(); });
}

void ActivityThrottle::on_window_closed() {
  timer_armed_ = false;
  // A late timer may find that an input at or after the 30 s mark already reported and cleared
  // `dropped_`. In that case no second report is made.
  if (dropped_) report_now(clock_->now());
}

void ActivityThrottle::report_now(MonoTime now) {
  last_reported_ = now;
  dropped_ = false;
  report_();
}

}  // namespace tarnwell::app
