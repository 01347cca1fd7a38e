#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/core/scene_state.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Corvane {

/// A hand that runs along a closed curve in the updates of the overlay's state, so it stops with
/// the game's time scale. Hidden, its object is off and it listens to nothing; the curve's
/// parameter is never reset, so it resumes where it stopped.
class HandCurveHint : public AbstractBehaviour, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  /// Hides the hint, unless it has been shown already.
  void HandleFirstFrame() override;
  void HandleEnabled() override;

  void Do(On<IOnUpdate>, float timeDelta) override;

  bool IsShow() const { return isShow; }
  /// Where the hand stands at parameter `t`, in canvas units from its anchor.
  virtual Vec2 At(float t) const = 0;

  /// Radians of the curve's parameter per second.
  float speed = 3;
  Handle<Engine::RectTransform> RT_hand;

 protected:
  void Show();
  void Hide();

 private:
  Handle<ISceneState> sceneState;
  bool isShow = false;
  float t = 0;
};

/// A figure eight, 2 `w` wide and `h` high.
class HandInfinity final : public HandCurveHint {
 public:
  void DeclareFields(Fields& fields) override;
  Vec2 At(float t) const override;
  void ShowInfinity() { Show(); }
  void HideInfinity() { Hide(); }

  float h = 76.5f;
  float w = 101;
};

/// A sway from side to side, 200 canvas units wide.
class HandHoriz final : public HandCurveHint {
 public:
  static constexpr float kHalfWidth = 100;

  Vec2 At(float t) const override;
  void ShowHoriz() { Show(); }
  void HideHoriz() { Hide(); }
};

}  // namespace Corvane
