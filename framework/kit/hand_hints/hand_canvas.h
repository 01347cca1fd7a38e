#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/core/scene_state_manager.h"

namespace Corvane {

/// Keeps the hand overlay on top: when a state pushed after it takes the top of the stack while
/// the overlay still shows, the overlay swaps back above it. It stands in the overlay's context.
class HandCanvas final : public AbstractBehaviour, public IOnStateResignTopmost {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  void Do(On<IOnStateResignTopmost>) override;

 private:
  Handle<ISceneState> sceneState;
  Handle<ISceneStateManager> sceneStateManager;
};

}  // namespace Corvane
