#pragma once

#include "engine/tween/tween.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/kit/hand_hints/i_hand_manager.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Corvane {

/// What the hints that move the service's one still hand share. They run on unscaled tween time,
/// so they keep moving while the game's time scale is 0.
class HandStillHint : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  /// Takes the still hand, and the camera and canvas, from the service.
  void HandleFirstFrame() override;

  /// The hint is running.
  bool IsWork() const { return isWork; }

 protected:
  /// The still hand, or an error naming this hint when the service has none.
  Engine::RectTransform& Hand() const;

  Handle<IHandManager> handManager;
  Handle<Engine::RectTransform> handStatic;
  Handle<Engine::Camera> myCamera;
  Handle<Engine::Canvas> myCanvas;
  Sequence mySequence;
  bool isWork = false;
};

/// A hand that draws a line from one canvas point to another as it moves, hides, waits and starts
/// again. The line picture is one canvas unit long at x scale 1 and grows from its pivot.
class HandLineHint : public HandStillHint {
 public:
  void HandleFirstFrame() override;

 protected:
  /// Restarts the loop: the move and the line's growth take `dur` with `ease`, then the hand
  /// hides for `dur` x `waitShare`.
  void ShowLine(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur, Ease ease, float waitShare);
  void HideLine();

  Handle<Engine::RectTransform> line;
};

/// A slide: in-out-quart, then a pause of half the move.
class HandSlider final : public HandLineHint {
 public:
  static constexpr float kWaitShare = 0.5f;

  void DeclareFields(Fields& fields) override;
  void ShowSlider(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur);
  void HideSlider();
};

/// A swipe: in-quint, then a pause as long as the move.
class HandSwipe final : public HandLineHint {
 public:
  static constexpr float kWaitShare = 1;

  void DeclareFields(Fields& fields) override;
  void ShowSwipe(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur);
  void HideSwipe();
};

/// The still hand goes from one canvas point to the other and back, `dur` seconds each way, with
/// no pause.
class HandPingPong final : public HandStillHint {
 public:
  void ShowPingPong(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur);
  void HidePingPong();
};

}  // namespace Corvane
