#include "app/shell/activity_throttle.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwell::app {
namespace {

TEST(ActivityThrottle, ReportsAtMostOnceEveryThirtySeconds) {
  using std::chrono::milliseconds;
  const ActivityThrottle::Clock::time_point t0{};
  struct Step {
    milliseconds at;
    bool reported;
  };
  const std::vector<Step> steps = {
      {milliseconds(1'000), true},    // first input
      {milliseconds(1'001), false},
      {milliseconds(30'999), false},  // 29.999 s after the last report
      {milliseconds(31'000), true},   // 30 s after it
      {milliseconds(45'000), false},
      {milliseconds(200'000), true},  // long idle
      {milliseconds(200'000), false},
  };
  ActivityThrottle throttle;
  for (const Step& s : steps) {
    EXPECT_EQ(throttle.should_report(t0 + s.at), s.reported) << s.at.count() << " ms";
  }
}

}  // namespace
}  // namespace tarnwell::app
