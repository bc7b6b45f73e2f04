#include "app/shell/activity_throttle.h"

namespace tarnwell::app {

bool ActivityThrottle::should_report(Clock::time_point now) {
  if (last_reported_ && now - *last_reported_ < kInterval) return false;
  last_reported_ = now;
  return true;
}

}  // namespace tarnwell::app
