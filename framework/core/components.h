/*
 * Declares the core's registration call, needing only a forward declaration of the registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Corvane {

void RegisterCoreComponents(Engine::ComponentRegistry& registry);

}  // namespace Corvane
