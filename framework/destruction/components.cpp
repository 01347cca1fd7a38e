#include "framework/destruction/components.h"

#include "engine/scene/component_registry.h"

namespace Corvane {

void RegisterDestructionComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Corvane
