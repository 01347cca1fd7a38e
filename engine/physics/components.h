#pragma once

namespace Engine {

class ComponentRegistry;

/// Rigidbody and the colliders.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
