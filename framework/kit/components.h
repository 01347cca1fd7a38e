/*
 * Declares the one call that registers the kit's components, with the registry only
 * forward-declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Corvane {

void RegisterKitComponents(Engine::ComponentRegistry& registry);

}  // namespace Corvane
