#pragma once

namespace Engine {

class ComponentRegistry;

/// Cameras, lights and every kind of renderer.
void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace Engine
