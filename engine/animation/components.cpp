/*
 * Makes the two animation components, `AnimationPlayer` and `Animator`, known to the registry it
 * is given.
 */
#include "engine/animation/components.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Add<AnimationPlayer, Animator>();
}

}  // namespace Engine
