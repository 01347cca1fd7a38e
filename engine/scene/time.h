#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using WallTime = std::chrono::system_clock::time_point;

/// Which time a wait or a tween counts.
enum class Clock { Scaled, Unscaled };

/// The world's clocks, in seconds.
class Time {
 public:
  /// Scaled time from one physics step to the next.
  static constexpr float kPhysicsStep = 0.02f;
  /// Frame times do not add up exactly: a wait that is this close to its end is over.
  static constexpr double kTolerance = 1e-5;

  /// The length of the running frame.
  float Delta(Clock clock = Clock::Scaled) const {
    return clock == Clock::Scaled ? delta_ : unscaledDelta_;
  }
  /// Time since the world began, up to the end of the running frame.
  double Now(Clock clock = Clock::Scaled) const {
    return clock == Clock::Scaled ? now_ : unscaledNow_;
  }
  std::int64_t FrameNumber() const { return frameNumber_; }
  std::int64_t PhysicsStepNumber() const { return physicsStepNumber_; }
  /// How far the frame lies between the last physics step and the next, in 0..1.
  float PhysicsStepFraction() const;

  float Scale() const { return scale_; }
  /// Takes effect with the next frame. Throws for a scale that is negative or not finite.
  void SetScale(float scale);

 private:
  friend class World;

  void BeginFrame(float seconds);
  /// Takes one physics step out of the time that has gathered, if there is enough.
  bool TakePhysicsStep();

  float scale_ = 1;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double now_ = 0;
  double unscaledNow_ = 0;
  double unsimulated_ = 0;
  std::int64_t frameNumber_ = 0;
  std::int64_t physicsStepNumber_ = 0;
};

}  // namespace Engine
