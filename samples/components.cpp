#include "samples/components.h"

#include "engine/scene/component_registry.h"

namespace Samples {

void RegisterSampleComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {}

}  // namespace Samples
