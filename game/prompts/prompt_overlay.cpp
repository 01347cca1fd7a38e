/*
 * Keeps one flag beside the state stack, so that a push is matched by at most one pop.
 */
#include "game/prompts/prompt_overlay.h"

namespace Battle {

bool PromptOverlay::Show(ISceneStateManager& manager, ISceneState* state) {
  if (isShow_ || state == nullptr) return false;
  manager.Push(*state);
  isShow_ = true;
  return true;
}

bool PromptOverlay::Hide(ISceneStateManager& manager, ISceneState* state) {
  if (!isShow_) return false;
  // With no state left to pop, the flag still clears, so a later Show can push again.
  if (state != nullptr) manager.Pop(*state);
  isShow_ = false;
  return true;
}

}  // namespace Battle
