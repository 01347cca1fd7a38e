/*
 * Finds the objects behind a collision or a cast's hit; a hit's body is looked up anew on each
 * call.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace Engine {

Object& Collision::GetObject() const {
  return rigidbody ? rigidbody->GetObject() : collider->GetObject();
}

Rigidbody* RaycastHit::GetRigidbody() const { return collider->AttachedRigidbody(); }

Object& RaycastHit::GetObject() const { return collider->GetObject(); }

}  // namespace Engine
