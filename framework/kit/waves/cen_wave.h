#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/core/scene_state.h"
#include "framework/kit/waves/sand_manager.h"
#include "framework/kit/waves/sea_manager.h"

namespace Corvane {

/// Keeps the sand's patch of dunes under its object, each update of its state.
class SandCenWave final : public AbstractBehaviour, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  Handle<ISandManager> sandManager;
  Handle<ISceneState> sceneState;
};

/// Keeps the sea's patch of waves under its object, each update of its state.
class SeaCenWave final : public AbstractBehaviour, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  Handle<ISeaManager> seaManager;
  Handle<ISceneState> sceneState;
};

}  // namespace Corvane
