#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine::PhysicsDetail {
namespace {

/// The damping over one physics step that matches `drag`: the speed falls by a factor of
/// 1 / (1 + drag × step) each step.
float Damping(float drag) {
  const float safe = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
  const float kept = 1.0f / (1.0f + safe * Time::kPhysicsStep);
  return std::clamp(1.0f - std::pow(kept, 1.0f / Time::kPhysicsStep), 0.0f, 1.0f);
}

btVector3 Factors(const Axes& frozen) {
  return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

}  // namespace

void Simulation::ApplyMass(Body& body) {
  btRigidBody& object = *body.object;
  if (body.rigidbody->IsKinematic()) {
    object.setMassProps(0, btVector3(0, 0, 0));
  } else {
    const float mass = body.rigidbody->Mass();
    btVector3 inertia(0, 0, 0);
    if (!body.parts.empty()) body.compound->calculateLocalInertia(mass, inertia);
    // A body of no shape, or one scaled to almost nothing, turns like a unit cube.
    const float smallest = mass * 1e-4f;
    for (int i = 0; i < 3; ++i) {
      if (!std::isfinite(inertia[i]) || inertia[i] < smallest) inertia[i] = mass / 6;
    }
    object.setMassProps(mass, inertia);
  }
  object.updateInertiaTensor();
  ApplyContinuous(body);
}

void Simulation::ApplyContinuous(Body& body) {
  // A body that moves further in a step than half its thinnest size could be found past a thin
  // wall without ever touching it; such moves are swept after the step.
  body.thinnest = 0;
  if (body.parts.empty() || body.rigidbody->IsKinematic()) return;
  btVector3 low;
  btVector3 high;
  body.compound->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  body.thinnest = std::max(0.0f, std::min({size.x(), size.y(), size.z()}) * 0.5f);
  body.middle = FromBullet((low + high) * btScalar(0.5));
}

void Simulation::ApplySettings(Body& body) {
  const Rigidbody& rigidbody = *body.rigidbody;
  btRigidBody& object = *body.object;
  object.setDamping(Damping(rigidbody.Drag()), Damping(rigidbody.AngularDrag()));
  object.setLinearFactor(Factors(rigidbody.FreezePosition()));
  object.setAngularFactor(Factors(rigidbody.FreezeRotation()));
  if (rigidbody.UsesGravity()) {
    object.setFlags(object.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(dynamics->getGravity());
  } else {
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(btVector3(0, 0, 0));
  }
}

void Simulation::ApplyKinematic(Body& body) {
  btRigidBody& object = *body.object;
  if (object.getBroadphaseHandle() != nullptr) dynamics->removeRigidBody(&object);
  const bool isKinematic = body.rigidbody->IsKinematic();
  body.isKinematic = isKinematic;
  int flags = object.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  object.setCollisionFlags(flags);
  ApplyMass(body);
  object.setLinearVelocity(btVector3(0, 0, 0));
  object.setAngularVelocity(btVector3(0, 0, 0));
  object.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  object.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  // A kinematic body may have been carried along by its parent's body without being told.
  const Object& place = body.rigidbody->GetObject();
  object.setWorldTransform(ToBullet(place.Position(), place.Rotation()));
  object.setInterpolationWorldTransform(object.getWorldTransform());
  body.previousPosition = place.Position();
  body.previousRotation = place.Rotation();
  object.clearForces();
  body.movePosition.reset();
  if (body.isInWorld) {
    int group = 0;
    int mask = 0;
    FilterOf(body, group, mask);
    dynamics->addRigidBody(&object, group, mask);
  }
  ApplySettings(body);
  object.forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  object.activate(true);
}

void Simulation::SetGravity(const Vec3& gravity) {
  dynamics->setGravity(ToBullet(gravity));
  for (const auto& body : bodies) ApplySettings(*body);
}

Vec3 Simulation::Gravity() const { return FromBullet(dynamics->getGravity()); }

}  // namespace Engine::PhysicsDetail
