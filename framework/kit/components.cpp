#include "framework/kit/components.h"

#include "engine/scene/component_registry.h"

namespace Corvane {

void RegisterKitComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Corvane
