#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Corvane {

/// A joystick picture drawn under the player's real finger, with its knob at the stick's offset.
/// Between touches it waits off screen. Hidden, its object is off and it listens to nothing.
class HandJoystickBase : public AbstractBehaviour, public IOnTouchBegin, public IOnTouchEnd {
 public:
  /// Where the picture waits between touches, in canvas units: off any screen.
  static constexpr Vec2 kParked{-1000, -1000};

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  /// Hides the hint, unless it has been shown already.
  void HandleFirstFrame() override;
  void HandleEnabled() override;

  using IOnTouchBegin::Do;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

  bool IsShow() const { return isShow; }
  void ShowJoystick();
  void HideJoystick();

  /// The knob, a child of the picture.
  Handle<Engine::RectTransform> RT_Circl;

 protected:
  /// Canvas units of a pixel position.
  Vec2 ToCanvas(Vec2 pixels) const;
  void Park();

  Handle<ITouchManager> touchManager;
  Handle<Engine::RectTransform> myRectTransform;
  Handle<Engine::Canvas> myCanvas;
  bool isShow = false;
};

/// Under the fixed joystick: the picture jumps to where the finger went down.
class HandJoystick final : public HandJoystickBase, public IOnTouchJoystick {
 public:
  /// The knob's reach, in canvas units, at a full offset.
  static constexpr float kRadius = 75;

  void HandleEnabled() override;
  using HandJoystickBase::Do;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchJoystick>, Vec2 offsetJoystick) override;
};

/// Under the floating joystick: the picture follows the stick's centre as the finger drags it.
class HandJoystick2 final : public HandJoystickBase, public IOnTouchJoystick2 {
 public:
  void HandleEnabled() override;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;
  void Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2 centerJoystickPix) override;

 private:
  bool isTouch = false;
  /// The knob's reach, in canvas units, at a full offset.
  float radiusCirclCanvas = 62;
};

}  // namespace Corvane
