#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tests {
namespace {

using App::FramePacer;
using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

/// A clock that moves only when the pacer sleeps or the test says that work took time.
struct FakeTime {
  Clock::time_point now{};
  std::vector<double> sleeps;

  App::PacerTiming Timing() {
    return {.now = [this] { return now; },
            .sleepUntil =
                [this](Clock::time_point until) {
                  sleeps.push_back(Seconds(until - now).count());
                  now = std::max(now, until);
                }};
  }
  void Work(double seconds) {
    now += std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
  }
};

TEST(FramePacer, QuickFramesAreHeldToTheRate) {
  FakeTime time;
  FramePacer pacer(time.Timing());
  for (int frame = 0; frame < 5; ++frame) {
    time.Work(0.004);
    EXPECT_NEAR(pacer.Wait(), FramePacer::kPeriod, 1e-6);
  }
  ASSERT_EQ(time.sleeps.size(), 5u);
  EXPECT_NEAR(time.sleeps[4], FramePacer::kPeriod - 0.004, 1e-6);
}

TEST(FramePacer, AStallCountsForOneLongFrameAndNoBurst) {
  FakeTime time;
  FramePacer pacer(time.Timing());
  time.Work(2);
  EXPECT_FLOAT_EQ(pacer.Wait(), FramePacer::kLongestFrame);
  EXPECT_TRUE(time.sleeps.empty());

  // The frames after it are not hurried to make up for it.
  time.Work(0.001);
  EXPECT_NEAR(pacer.Wait(), FramePacer::kPeriod, 1e-6);
  EXPECT_EQ(time.sleeps.size(), 1u);
}

TEST(FramePacer, SlightlyLateFramesKeepTheAverageRate) {
  FakeTime time;
  FramePacer pacer(time.Timing());
  double total = 0;
  for (int frame = 0; frame < 60; ++frame) {
    time.Work(frame % 2 == 0 ? 0.02 : 0.005);  // One frame late, the next early.
    total += pacer.Wait();
  }
  EXPECT_NEAR(total, 1.0, 0.021);
}

TEST(FramePacer, RestartForgetsThePause) {
  FakeTime time;
  FramePacer pacer(time.Timing());
  time.Work(30);
  pacer.Restart();
  time.Work(0.002);
  EXPECT_NEAR(pacer.Wait(), FramePacer::kPeriod, 1e-6);
}

}  // namespace
}  // namespace Tests
