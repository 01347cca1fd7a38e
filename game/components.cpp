#include "game/components.h"

#include "engine/scene/component_registry.h"

namespace Battle {

void RegisterGameComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Battle
