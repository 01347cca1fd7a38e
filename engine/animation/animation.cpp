#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/animation_player.h"

namespace Engine {

void Animation::Animate() {
  // A copy: a clip's end may start, stop or destroy players.
  const std::vector<Handle<AnimationPlayer>> players = players_;
  for (const Handle<AnimationPlayer>& player : players) {
    if (player) player->Advance();
  }
}

void Animation::Join(AnimationPlayer& player) { players_.emplace_back(&player); }

void Animation::Leave(AnimationPlayer& player) {
  std::erase_if(players_, [&](const Handle<AnimationPlayer>& entry) {
    return !entry || entry.Get() == &player;
  });
}

}  // namespace Engine
