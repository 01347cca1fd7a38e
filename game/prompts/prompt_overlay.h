#pragma once

#include "framework/core/scene_state.h"
#include "framework/core/scene_state_manager.h"
#include "game/game_names.h"

namespace Battle {

/// Whether a prompt's overlay state is on the stack. It is pushed once however often the prompt is
/// shown and popped once however often it is hidden, so repeated calls from the scene's wiring can
/// never leave a stray overlay that pauses the game beneath it.
class PromptOverlay {
 public:
  bool IsShown() const { return isShow_; }
  /// Pushes the state unless it is shown already. False when nothing changed.
  bool Show(ISceneStateManager& manager, ISceneState* state);
  /// Pops the state if it is shown. False when nothing changed.
  bool Hide(ISceneStateManager& manager, ISceneState* state);

 private:
  bool isShow_ = false;
};

}  // namespace Battle
