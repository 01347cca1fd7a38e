#pragma once

// What the physics steps found touching, kept from step to step: once the lists have grown,
// working out and telling what began and stopped touching allocates nothing.

#include <cstddef>
#include <vector>

#include "engine/base/handle.h"
#include "engine/physics/collision.h"
#include "engine/physics/simulation.h"

namespace Engine {
class Component;
}

namespace Engine::PhysicsDetail {

/// The touching that one side hears of.
struct Side {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;
};

struct TriggerEvent {
  Side a;
  Side b;
  bool isEnter;
};

struct CollisionEvent {
  Pair pair;
  Side a;
  Side b;
  /// As side `a` sees it.
  Collision collision;
};

struct ContactReports {
  /// What touched after the last step, sorted.
  std::vector<Pair> triggerPairs;
  std::vector<Pair> touchingPairs;
  /// What touches after this one, filled as it is found.
  std::vector<Pair> overlapping;
  std::vector<Pair> touching;

  std::vector<TriggerEvent> triggerEvents;
  /// The pairs that began to touch in this step are the first `collisionCount`; the rest are
  /// kept for their lists of points.
  std::vector<CollisionEvent> collisions;
  std::size_t collisionCount = 0;
  /// A collision as the other side sees it.
  Collision mirrored;
  /// The components that hear of one side.
  std::vector<Handle<Component>> listeners;
};

}  // namespace Engine::PhysicsDetail
