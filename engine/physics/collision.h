#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace Engine {

class Collider;
class Object;
class Rigidbody;

/// One point where two colliders touch, as the side that hears of it sees it.
struct ContactPoint {
  Vec3 point = kZero;
  /// From the other side toward this one, of length 1.
  Vec3 normal = kUp;
  /// Negative while the two overlap, in units.
  float separation = 0;
  Handle<Collider> thisCollider;
  Handle<Collider> otherCollider;
};

/// Two bodies have begun to touch: what `Component::HandleCollisionEnter` hears of the other side.
struct Collision {
  /// The other side's collider that touched first.
  Handle<Collider> collider;
  /// The other side's body; empty when the other side is a fixed object.
  Handle<Rigidbody> rigidbody;
  std::vector<ContactPoint> contacts;
  /// The other side's velocity minus this side's at the moment of touching, in units/s.
  Vec3 relativeVelocity = kZero;

  /// The object of the other side's body if it has one, else that of its collider.
  Object& GetObject() const;
};

/// What a cast met.
struct RaycastHit {
  Handle<Collider> collider;
  /// Where the cast touched the collider; for a sweep, the point of first contact.
  Vec3 point = kZero;
  /// The surface's normal at `point`, of length 1, facing the cast.
  Vec3 normal = kUp;
  /// How far the ray or the swept shape went before it touched, in units; 0 for an overlap at the
  /// start.
  float distance = 0;

  /// The body that the collider moves with, or null for a fixed collider.
  Rigidbody* GetRigidbody() const;
  /// The object of the collider.
  Object& GetObject() const;
};

}  // namespace Engine
