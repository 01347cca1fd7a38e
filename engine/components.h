/*
 * Declares the call that fills a registry with the engine's components.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
