/*
 * Registers the body and the concrete colliders; the abstract Collider itself is left out.
 */
#include "engine/physics/components.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

}  // namespace Engine
