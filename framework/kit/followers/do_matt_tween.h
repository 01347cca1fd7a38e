#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// A value that follows its target at a steady speed, optionally easing in from standstill, and
/// hands each new value to a callback. Its service steps it once a frame.
class DoMatt_tween : public Tracked {
 public:
  /// `owner` runs the ease-in's tweens.
  explicit DoMatt_tween(Component& owner) : owner_(owner) {}
  ~DoMatt_tween() override { speedFadeTween.Kill(); }

  /// At rest, with no ease-in.
  virtual void Init() = 0;
  /// One step of `dt` seconds. Moving with no callback is an error, and then nothing moves.
  virtual void Step(float dt) = 0;

  /// Seconds that the ease-in takes; 0 turns it off.
  void Set_fade(float fadeTime1);
  float SpeedFade() const { return speedFade; }

 protected:
  /// Starts the ease-in from standstill, killing any that runs.
  void StartRamp();
  /// At arrival: the ease-in ends and starts afresh with the next move.
  void Stop_speedFade();

  bool isFade = false;
  float fadeTime = 0;
  float speedFade = 0;
  bool isSpeedFade_1 = false;
  bool isProcessChange = false;
  Tween speedFadeTween;

 private:
  Component& owner_;
};

/// Follows a number.
class DoMatt_float final : public DoMatt_tween {
 public:
  using DoMatt_tween::DoMatt_tween;

  void Init() override;
  void Step(float dt) override;
  void Set_need(float newNeed);

  bool isNeedMove = false;
  float posNow = 0;
  float posNeed = 0;
  std::function<void(float)> callback;
  /// Units/s at full speed.
  float speed = 0;

 private:
  void Set_speedFade(bool increase);

  /// Whether the running ease-in was started for a target above.
  bool isProcessChange_increase = false;
};

/// Follows a point.
class DoMatt_vector3 final : public DoMatt_tween {
 public:
  using DoMatt_tween::DoMatt_tween;

  void Init() override;
  void Step(float dt) override;
  void Set_need(Vec3 newNeed);

  bool isNeedMove = false;
  Vec3 posNow = kZero;
  Vec3 posNeed = kZero;
  std::function<void(Vec3)> callback;
  /// Units/s at full speed.
  float speed = 0;

 private:
  void Set_speedFade();
};

}  // namespace Corvane
