#pragma once

#include <utility>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "framework/core/engine_names.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Corvane {

class HandAnimation;

/// The tutorial hand overlay: taps and eight gestures shown over the game. Positions come as world
/// points (`Mir`), screen pixels (`Pixel`) or canvas positions (`Canvas`: pixels / the canvas's
/// scale factor); each form converts and calls the next. Showing anything pushes the overlay's
/// state; hiding the last hint pops it.
class IHandManager {
 public:
  virtual ~IHandManager() = default;

  /// Playback speed of the tap clip, times its own pace.
  virtual float SPEED_ANIM() const = 0;
  /// How many tap hands there are.
  virtual int COUNT_HAND_ANIM() const = 0;
  virtual std::pair<Handle<Engine::Camera>, Handle<Engine::Canvas>> Get_Camera_Canvas() const = 0;

  /// Taps a hand at the point. A one-tap hand goes back to the store when its clip ends; another
  /// stays until `TurnOff`. With every hand busy, the oldest is moved.
  virtual void TabMir(Vec3 posMir, bool isOneTab) = 0;
  virtual void TabPixel(Vec2 posPIXEL, bool isOneTab) = 0;
  virtual void TabCanvas(Vec2 PosCANCAS, bool isOneTab) = 0;
  /// A one-tap hand has finished; it goes back to the store.
  virtual void End_handAnimation(HandAnimation& handAnimation) = 0;

  /// Hides every tap hand and every hint but the two joysticks, and pops the overlay.
  virtual void TurnOff() = 0;

  virtual void ShowInfinity() = 0;
  virtual void HideInfinity() = 0;
  virtual void ShowFollow() = 0;
  virtual void HideFollow() = 0;

  /// The still hand goes from one point to the other and back, `dur` seconds each way.
  virtual void PingPongMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) = 0;
  virtual void PingPongPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) = 0;
  virtual void PingPongCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void PingPongEnd() = 0;

  /// The still hand swipes from one point to the other over `dur` seconds, drawing a line.
  virtual void SwipeMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) = 0;
  virtual void SwipePixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) = 0;
  virtual void SwipeCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void SwipeEnd() = 0;

  /// The still hand slides from one point to the other over `dur` seconds, drawing a line.
  virtual void SliderMir(Vec3 pos1Mir, Vec3 pos2Mir, float dur) = 0;
  virtual void SliderPixel(Vec2 pos1PIXEL, Vec2 pos2PIXEL, float dur) = 0;
  virtual void SliderCanvas(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) = 0;
  virtual void SliderEnd() = 0;

  virtual void ShowJoystick() = 0;
  virtual void HideJoystick() = 0;
  virtual void ShowJoystick2() = 0;
  virtual void HideJoystick2() = 0;
  virtual void ShowHoriz() = 0;
  virtual void HideHoriz() = 0;
};

}  // namespace Corvane
