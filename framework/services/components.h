/*
 * Declares the call that enters the service components in a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Corvane {

void RegisterServiceComponents(Engine::ComponentRegistry& registry);

}  // namespace Corvane
