#include "framework/services/components.h"

#include "engine/scene/component_registry.h"

namespace Corvane {

void RegisterServiceComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Corvane
