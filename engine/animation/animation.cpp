/*
 * Keeps handles to the players and animators that have joined and advances them each frame, all
 * players before any animator. An animator that joins while the players advance is therefore moved
 * on in the same frame, but a player that does so waits for the next.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"

namespace Engine {
namespace {

template <class T>
void Remove(std::vector<Handle<T>>& list, T& item) {
  // Entries whose object has gone are swept out here too.
  std::erase_if(list, [&](const Handle<T>& entry) { return !entry || entry.Get() == &item; });
}

template <class T>
void AdvanceAll(const std::vector<Handle<T>>& list) {
  // A copy: a clip's end may start, stop or destroy players.
  const std::vector<Handle<T>> copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const Handle<T>& item : copy) {
    // Checked at its turn, because an earlier item may have destroyed this one.
    if (item) item->Advance();
  }
}

}  // namespace

void Animation::Animate() {
  AdvanceAll(players_);
  AdvanceAll(animators_);
}

void Animation::Join(AnimationPlayer& player) { players_.emplace_back(&player); }

void Animation::Leave(AnimationPlayer& player) { Remove(players_, player); }

void Animation::Join(Animator& animator) { animators_.emplace_back(&animator); }

void Animation::Leave(Animator& animator) { Remove(animators_, animator); }

}  // namespace Engine
