#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/system.h"

namespace Engine {

class AnimationPlayer;
class Animator;
class World;

/// Moves every enabled animation player and animator on, once a frame, after the tweens.
class Animation final : public System {
 public:
  explicit Animation(World& /*world*/) {}

  void Animate() override;

  void Join(AnimationPlayer& player);
  void Leave(AnimationPlayer& player);
  void Join(Animator& animator);
  void Leave(Animator& animator);

 private:
  std::vector<Handle<AnimationPlayer>> players_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace Engine
