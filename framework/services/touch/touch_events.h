#pragma once

// The events of the touch service. Positions are screen pixels from the bottom left; moves are
// fractions of the screen height, positive to the right and up.

#include "engine/base/math.h"
#include "framework/core/observer_list.h"

namespace Corvane {

/// The frame the finger goes down. `isUI` says whether it landed on the user interface; the event
/// comes either way.
struct IOnTouchBegin : IObserver {
  virtual void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) = 0;
};

/// Every frame the finger is held, before the frame's other touch events.
struct IOnTouchCurrent : IObserver {
  virtual void Do(On<IOnTouchCurrent>, Vec2 posPixel) = 0;
};

/// The frame the finger is lifted, before the frame's other touch events.
struct IOnTouchEnd : IObserver {
  virtual void Do(On<IOnTouchEnd>, Vec2 posPixel) = 0;
};

/// Every frame the finger is held, after the frame's other touch events.
struct IOnTouchCurrentEndUpdate : IObserver {
  virtual void Do(On<IOnTouchCurrentEndUpdate>, Vec2 posPixel) = 0;
};

/// A horizontal drag opens, or turns round.
struct IOnTouchBeginHorizontal : IObserver {
  virtual void Do(On<IOnTouchBeginHorizontal>, bool isToRight) = 0;
};

/// A held frame that moved sideways, by that many screen heights.
struct IOnTouchCurrentHorizontal : IObserver {
  virtual void Do(On<IOnTouchCurrentHorizontal>, float CoefficientMove) = 0;
};

/// A horizontal drag closes: the finger stood still, turned round or was lifted.
struct IOnTouchEndHorizontal : IObserver {
  virtual void Do(On<IOnTouchEndHorizontal>) = 0;
};

struct IOnTouchBeginVertical : IObserver {
  virtual void Do(On<IOnTouchBeginVertical>, bool isToTop) = 0;
};

struct IOnTouchCurrentVertical : IObserver {
  virtual void Do(On<IOnTouchCurrentVertical>, float CoefficientMove) = 0;
};

struct IOnTouchEndVertical : IObserver {
  virtual void Do(On<IOnTouchEndVertical>) = 0;
};

/// The finger's offset from where it went down, in joystick radii, at most of length 1. Zero at
/// release.
struct IOnTouchJoystick : IObserver {
  virtual void Do(On<IOnTouchJoystick>, Vec2 offsetJoystick) = 0;
};

/// The offset from a centre that the finger drags behind it, in radii of at most length 1, and that
/// centre in pixels. A zero offset at release and on reset.
struct IOnTouchJoystick2 : IObserver {
  virtual void Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2 centerJoystickPix) = 0;
};

/// A release near where the touch began, with the touch's length in seconds of wall-clock time.
struct IOnTouchClick : IObserver {
  virtual void Do(On<IOnTouchClick>, Vec2 posPixel, float dur) = 0;
};

}  // namespace Corvane
