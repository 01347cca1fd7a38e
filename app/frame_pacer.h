#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace App {

/// Where a pacer reads the time and how it sleeps; tests stand in for both.
struct PacerTiming {
  std::function<std::chrono::steady_clock::time_point()> now = [] {
    return std::chrono::steady_clock::now();
  };
  std::function<void(std::chrono::steady_clock::time_point)> sleepUntil =
      [](std::chrono::steady_clock::time_point until) { std::this_thread::sleep_until(until); };
};

/// Keeps the frames at a steady rate without relying on vsync, which may not block at all, and
/// says how long each frame took.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Seconds between frames.
  static constexpr float kPeriod = 1.0f / 60;
  /// The longest a frame may count for, in seconds. After a stall the world moves on by this much
  /// and no more, so the stall does not come back as a burst of physics steps.
  static constexpr float kLongestFrame = 0.1f;

  explicit FramePacer(PacerTiming timing = {});

  /// Sleeps until the next frame is due, then returns the seconds since the last call, at most
  /// `kLongestFrame`. A frame that is late is not made up for by hurrying the next ones.
  float Wait();
  /// Starts counting afresh from now, as after a pause in which no frames were made.
  void Restart();

 private:
  PacerTiming timing_;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace App
