#include "app/shell/activity_throttle.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarnwell::app {
namespace {

using std::chrono::milliseconds;

// A timer the test fires by hand when the manual clock reaches its deadline.
class FakeTimer final : public ActivityTimer {
 public:
  explicit FakeTimer(ManualClock& clock) : clock_(clock) {}
  void start(MonoTime delay, std::function<void()> fire) override {
    EXPECT_FALSE(deadline_.has_value()) << "a second timer while one is pending";
    deadline_ = clock_.now() + delay;
    fire_ = std::move(fire);
  }
  void cancel() override { deadline_.reset(); }
  // Moves the clock to `to`, firing the pending timer on the way when it falls due.
  void advance_to(MonoTime to) {
    if (deadline_ && *deadline_ <= to) {
      clock_.set(*deadline_);
      deadline_.reset();
      fire_();
    }
    clock_.set(to);
  }
  [[nodiscard]] bool pending() const { return deadline_.has_value(); }

 private:
  ManualClock& clock_;
  std::optional<MonoTime> deadline_;
  std::function<void()> fire_;
};

TEST(ActivityThrottle, ReportsAtOnceThenOncePerWindowForTheInputsItDropped) {
  struct Step {
    milliseconds input_at;
    std::vector<milliseconds> reports_until_then;  // every report so far, by time
  };
  // Each step moves the clock to `input_at` (firing a due timer on the way), then
  // sends one input.
  const std::vector<Step> steps = {
      {milliseconds(1'000), {milliseconds(1'000)}},                       // first input: at once
      {milliseconds(1'001), {milliseconds(1'000)}},                       // dropped, timer for 31 s
      {milliseconds(30'999), {milliseconds(1'000)}},                      // dropped, same timer
      {milliseconds(45'000), {milliseconds(1'000), milliseconds(31'000)}},  // the window closed at 31 s
      {milliseconds(200'000),                                             // 61 s: the 45-s input; then idle
       {milliseconds(1'000), milliseconds(31'000), milliseconds(61'000), milliseconds(200'000)}},
  };
  auto clock = std::make_shared<ManualClock>();
  FakeTimer timer(*clock);
  std::vector<milliseconds> reports;
  ActivityThrottle throttle(clock, timer, [&] {
    reports.push_back(std::chrono::duration_cast<milliseconds>(clock->now()));
  });
  for (const Step& s : steps) {
    timer.advance_to(s.input_at);
    throttle.on_input();
    EXPECT_EQ(reports, s.reports_until_then) << "input at " << s.input_at.count() << " ms";
  }
}

TEST(ActivityThrottle, QuietWindowFiresNothingAndADroppedInputIsNeverLost) {
  auto clock = std::make_shared<ManualClock>();
  FakeTimer timer(*clock);
  int reports = 0;
  ActivityThrottle throttle(clock, timer, [&] { ++reports; });
  throttle.on_input();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(timer.pending());  // a lone input needs no timer
  timer.advance_to(std::chrono::minutes(10));
  EXPECT_EQ(reports, 1);

  throttle.on_input();  // 10 min: reported at once
  timer.advance_to(std::chrono::minutes(10) + std::chrono::seconds(29));
  throttle.on_input();  // dropped
  EXPECT_EQ(reports, 2);
  timer.advance_to(std::chrono::minutes(11));
  EXPECT_EQ(reports, 3);  // the window closed at 10:30 and reported the dropped input
  EXPECT_FALSE(timer.pending());
}

TEST(ActivityThrottle, DestructionCancelsThePendingTimer) {
  auto clock = std::make_shared<ManualClock>();
  FakeTimer timer(*clock);
  {
    ActivityThrottle throttle(clock, timer, [] {});
    throttle.on_input();
    throttle.on_input();
    EXPECT_TRUE(timer.pending());
  }
  EXPECT_FALSE(timer.pending());
}

}  // namespace
}  // namespace tarnwell::app
