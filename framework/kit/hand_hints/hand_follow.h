#pragma once

#include "engine/scene/time.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/kit/hand_hints/i_hand_manager.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Corvane {

/// The service's still hand follows the player's finger: at once when it drags, or once it has
/// been held still for 0.3 s. A quick tap on one spot shows a one-tap hand there instead. It
/// listens to touches all the time and acts only while on.
class HandFollow final : public AbstractBehaviour,
                         public IOnTouchBegin,
                         public IOnTouchCurrent,
                         public IOnTouchEnd {
 public:
  /// Seconds of wall-clock time that tell a tap from a hold.
  static constexpr float kTapTime = 0.3f;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleFirstFrame() override;
  void HandleEnabled() override;

  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

  bool IsWork() const { return isWork; }
  /// Nothing shows until a touch.
  void ShowFollow() { isWork = true; }
  void HideFollow();

 private:
  /// Seconds since the touch began, by the wall clock.
  float SinceBegin() const;
  void ShowHandAt(Vec2 posPixel);

  Handle<ITouchManager> touchManager;
  Handle<IHandManager> handManager;
  Handle<Engine::Canvas> myCanvas;
  Handle<Engine::RectTransform> handStatic;
  Vec2 FIRST_screenPoint{0};
  WallTime FIRST_dateTime;
  Vec2 LAST_screenPoint{0};
  bool isView_screenPoint = false;
  bool isWork = false;
};

}  // namespace Corvane
