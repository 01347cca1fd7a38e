#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/services/touch/i_touch_manager.h"
#include "framework/services/touch/touch_events.h"
#include "game/game_names.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class SplineController;
}  // namespace Engine

namespace Battle {

/// A level's tutorial, started by the mission flow when the level starts.
class Tutorial : public AbstractBehaviour {
 public:
  virtual void Init() = 0;
};

/// A hand on the screen that traces a route along a spline of the scene, again and again, until
/// the player first touches the screen.
class TutorialHand : public Tutorial, public IOnTouchBegin {
 public:
  /// The controller's speed along the spline while the hand shows, in units per second.
  static constexpr float kSpeed = 55;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleDestroyed() override;

  void Init() override;
  /// Any touch ends the tutorial for the rest of the level.
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;

 private:
  Task Run();

  Handle<ITouchManager> touchManager;
  Handle<SplineController> splineController;
  Handle<Canvas> myCanvas;
  Handle<RectTransform> RT_Hand;
  Handle<Camera> myCamera;
  CancellationSource cts;
};

}  // namespace Battle
