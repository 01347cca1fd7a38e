#pragma once

#include "framework/services/touch/touch_events.h"

namespace Corvane {

/// One finger, as thirteen events. Every subscriber hears every touch and filters for itself.
class ITouchManager {
 public:
  virtual ~ITouchManager() = default;

  ObserverList<IOnTouchBegin> OnTouchBegin;
  ObserverList<IOnTouchCurrent> OnTouchCurrent;
  ObserverList<IOnTouchEnd> OnTouchEnd;
  ObserverList<IOnTouchCurrentEndUpdate> OnTouchCurrentEndUpdate;
  ObserverList<IOnTouchBeginHorizontal> OnTouchBeginHorizontal;
  ObserverList<IOnTouchCurrentHorizontal> OnTouchCurrentHorizontal;
  ObserverList<IOnTouchEndHorizontal> OnTouchEndHorizontal;
  ObserverList<IOnTouchBeginVertical> OnTouchBeginVertical;
  ObserverList<IOnTouchCurrentVertical> OnTouchCurrentVertical;
  ObserverList<IOnTouchEndVertical> OnTouchEndVertical;
  ObserverList<IOnTouchJoystick> OnTouchJoystick;
  ObserverList<IOnTouchJoystick2> OnTouchJoystick2;
  ObserverList<IOnTouchClick> OnTouchClick;

  /// Moves the floating joystick's centre under the finger, if one is down, and announces it.
  virtual void Joystick2_reset() = 0;
  /// A touch is in progress. It is still false while its begin is announced.
  virtual bool IS_TouchNow() const = 0;
};

}  // namespace Corvane
