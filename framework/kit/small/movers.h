#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/core/scene_state.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Corvane {

/// Slides its object sideways with the finger: a drag of one screen height moves it 3 units.
class DvigPL final : public AbstractBehaviour, public IOnTouchCurrentHorizontal {
 public:
  static constexpr float kUnitsPerScreenHeight = 3;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void Do(On<IOnTouchCurrentHorizontal>, float CoefficientMove) override;

 private:
  Handle<ITouchManager> touchManager;
};

/// Turns its object steadily, at `plusRot` degrees a second about each axis of unscaled time, so
/// it turns on while the game is slowed, but stops while its state is paused.
class DvigRot final : public AbstractBehaviour, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

  Vec3 plusRot = kZero;
  Space space = Space::Self;

 private:
  Handle<ISceneState> sceneState;
};

/// Keeps its object's forward axis on the main camera, or, with `isInverst`, straight away from
/// it, after everything else has moved in the frame.
class LookToCamera final : public AbstractBehaviour, public IOnLateUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void Do(On<IOnLateUpdate>, float timeDelta) override;

  bool isInverst = false;

 private:
  Handle<ISceneState> sceneState;
  Handle<Object> TRF_mainCamera;
};

}  // namespace Corvane
