/*
 * Declares the function that registers the game's component types.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Battle {

void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Battle
