/*
 * Declares the destruction registration; a forward-declared registry is enough for the reference
 * parameter.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Corvane {

void RegisterDestructionComponents(Engine::ComponentRegistry& registry);

}  // namespace Corvane
