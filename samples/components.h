/*
 * Declares the one call that registers the samples' components.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Samples {

void RegisterSampleComponents(Engine::ComponentRegistry& registry);

}  // namespace Samples
