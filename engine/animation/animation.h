#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/system.h"

namespace Engine {

class AnimationPlayer;
class World;

/// Moves every enabled animation player on, once a frame, after the tweens.
class Animation final : public System {
 public:
  explicit Animation(World& /*world*/) {}

  void Animate() override;

  void Join(AnimationPlayer& player);
  void Leave(AnimationPlayer& player);

 private:
  std::vector<Handle<AnimationPlayer>> players_;
};

}  // namespace Engine
