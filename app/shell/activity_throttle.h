// Window input (keys, pointer, wheel) counts as user activity, but telling the
// dispatcher about every event would flood its command thread: report at most once
// every 30 seconds. Used on the GTK main thread only; not thread-safe.
#pragma once

#include <chrono>
#include <optional>

namespace tarnwell::app {

class ActivityThrottle {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kInterval{30};

  // True when this input should be reported: the first one, and then the first one at
  // least 30 s after the last reported.
  [[nodiscard]] bool should_report(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_reported_;
};

}  // namespace tarnwell::app
