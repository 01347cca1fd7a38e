#include "game/components.h"

#include "engine/scene/component_registry.h"
#include "game/flow/game_manager.h"

namespace Battle {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  // The level's state.
  registry.Add<GameManager>();
}

}  // namespace Battle
