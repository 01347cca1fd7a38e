#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/kit/hand_hints/i_hand_manager.h"
#include "framework/kit/timers/clock_timer_manager.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Samples {

/// Steps through the hand overlay's taps and eight gestures, a few seconds each, naming each on
/// screen. A ghost finger plays the player's part for the hints that answer a real touch, and a
/// clock timer over `clock` counts down each step.
class HandShow : public Engine::Component {
 public:
  /// One step of the show, in scaled seconds from its start.
  struct Step {
    const char* caption;
    float length;
    void (HandShow::*start)();
    void (HandShow::*frame)(float t);
    void (HandShow::*end)();
  };

  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  /// The number of the step that runs, from 0, or -1 before the first.
  int StepNumber() const { return step_; }
  static int StepCount();

  /// Three points of the world that the taps and the ping-pong go to.
  std::vector<Engine::Handle<Engine::Object>> blocks;
  Engine::Handle<Engine::Object> clock;
  Engine::Handle<Engine::Label> caption;
  /// The ghost finger's picture, on a canvas anchored at its lower left.
  Engine::Handle<Engine::RectTransform> finger;
  /// The step that the show begins with.
  int firstStep = 0;

  // The steps.
  void StartTaps();
  void FrameTaps(float t);
  void StartInfinity();
  void EndInfinity();
  void StartHoriz();
  void EndHoriz();
  void StartJoystick();
  void FrameJoystick(float t);
  void EndJoystick();
  void StartJoystick2();
  void FrameJoystick2(float t);
  void EndJoystick2();
  void StartFollow();
  void FrameFollow(float t);
  void EndFollow();
  void StartPingPong();
  void EndPingPong();
  void StartSwipe();
  void EndSwipe();
  void StartSlider();
  void EndSlider();
  void TurnOff();
  void Still(float /*t*/) {}

 private:
  void Begin(int step);

  // The ghost finger, in canvas units.
  void Down(Engine::Vec2 at);
  void Move(Engine::Vec2 at);
  void Up();
  float ScaleFactor() const;

  Engine::Handle<Corvane::IHandManager> handManager;
  Engine::Handle<Corvane::IClockTimerManager> clockTimerManager;
  Engine::Handle<Corvane::IClockTimer> timer_;
  int step_ = -1;
  double stepStart_ = 0;
  int tapsDone_ = 0;
  bool isDown_ = false;
};

}  // namespace Samples
