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

void Simulation::Step(float seconds) {
  Sync();
  // One pass over the bodies before the step, which leaves the scene's tree alone: with thousands
  // of bodies, each further pass costs more in fetching them than in what it does.
  byDepth.clear();
  kinematicBodies.clear();
  int deepest = 0;
  for (const auto& body : bodies) {
    if (!body->isInWorld) continue;
    MoveKinematic(*body);
    body->velocityBeforeStep = FromBullet(body->object->getLinearVelocity());
    deepest = std::max(deepest, body->depth);
    byDepth.emplace_back(body->depth, body.get());
    if (body->isKinematic) kinematicBodies.push_back(body.get());
  }
  dynamics->stepSimulation(seconds, 0, seconds);
  // Outer bodies first: an inner one's place in its parent depends on where the parent now is.
  // Bodies of one depth keep the order they joined in. Counted into place: sorting thousands of
  // bodies every step cost more than writing them back.
  depthStarts.assign(static_cast<std::size_t>(deepest) + 2, 0);
  for (const auto& [depth, body] : byDepth) ++depthStarts[static_cast<std::size_t>(depth) + 1];
  for (std::size_t i = 1; i < depthStarts.size(); ++i) depthStarts[i] += depthStarts[i - 1];
  outerFirst.resize(byDepth.size());
  for (const auto& [depth, body] : byDepth) {
    outerFirst[static_cast<std::size_t>(depthStarts[static_cast<std::size_t>(depth)]++)] = body;
  }
  movedObjects.clear();
  for (Body* body : outerFirst) {
    WriteBack(*body);
    if (body->hasMoved) movedObjects.push_back(body->owner);
  }
  // Only looked up, never walked: the order of addresses decides nothing.
  std::sort(movedObjects.begin(), movedObjects.end());
  for (Body* body : kinematicBodies) {
    if (IsCarried(*body)) Follow(*body);
  }
}

int Simulation::DepthOf(const Body& body) {
  int depth = 0;
  for (const Object* object = body.owner; object->Parent() != nullptr; object = object->Parent()) {
    ++depth;
  }
  return depth;
}

bool Simulation::IsCarried(const Body& body) const {
  if (movedObjects.empty()) return false;
  for (const Object* object = body.owner->Parent(); object != nullptr; object = object->Parent()) {
    if (std::binary_search(movedObjects.begin(), movedObjects.end(), object)) return true;
  }
  return false;
}

void Simulation::Follow(Body& body) {
  const Object& object = *body.owner;
  const btTransform place = ToBullet(object.Position(), object.Rotation());
  body.object->setWorldTransform(place);
  body.object->setInterpolationWorldTransform(place);
  // A body with no solid part meets nothing, so its box can wait for the next step, which
  // brings every awake body's box up to date anyway.
  if (!body.parts.empty()) dynamics->updateSingleAabb(body.object.get());
  for (Part* trigger : body.triggers) {
    if (trigger->own) PlaceOwn(*trigger);
  }
}

void Simulation::MoveKinematic(Body& body) {
  // What was asked for first, which is on hand: most bodies have nothing to move.
  if (!body.movePosition || !body.isKinematic) return;
  Object& object = *body.owner;
  const Vec3 position = *body.movePosition;
  const Quat rotation = object.Rotation();
  body.movePosition.reset();
  // Only the world transform moves: the step takes the body's velocity from the way it went.
  body.object->setWorldTransform(ToBullet(position, rotation));
  object.SetSimulatedPlace(position, rotation);
  dynamics->updateSingleAabb(body.object.get());
  for (Part* trigger : body.triggers) {
    if (trigger->own) PlaceOwn(*trigger);
  }
}

void Simulation::WriteBack(Body& body) {
  Object& object = *body.owner;
  body.previousPosition = object.Position();
  body.previousRotation = object.Rotation();
  body.hasMoved = !body.isKinematic && body.object->isActive();
  if (!body.hasMoved) return;
  SweepFastMove(body, ToBullet(body.previousPosition, body.previousRotation));
  const btTransform& place = body.object->getWorldTransform();
  object.SetSimulatedPlace(FromBullet(place.getOrigin()), FromBullet(place.getRotation()));
  for (Part* trigger : body.triggers) {
    if (trigger->own) PlaceOwn(*trigger);
  }
}

namespace {

/// The first solid collider in the way of a swept sphere, other than the body's own.
class FirstInTheWay final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  FirstInTheWay(const btRigidBody& self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self_(self) {
    m_collisionFilterGroup = self.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = self.getBroadphaseHandle()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != &self_ && other->getUserIndex() != static_cast<int>(Role::Trigger) &&
           ClosestConvexResultCallback::needsCollision(proxy);
  }

 private:
  const btRigidBody& self_;
};

}  // namespace

void Simulation::SweepFastMove(Body& body, const btTransform& from) {
  btRigidBody& object = *body.object;
  const btTransform& to = object.getWorldTransform();
  const btVector3 start = from * ToBullet(body.middle);
  const btVector3 end = to * ToBullet(body.middle);
  if (body.thinnest <= 0 || (end - start).length() <= body.thinnest) return;

  // The sphere is a little smaller than the body, so the body ends up just touching.
  btSphereShape sphere(body.thinnest * 0.8f);
  FirstInTheWay sweep(object, start, end);
  dynamics->convexSweepTest(&sphere, btTransform(to.getBasis(), start),
                            btTransform(to.getBasis(), end), sweep);
  if (!sweep.hasHit()) return;
  btTransform stopped = to;
  stopped.setOrigin(from.getOrigin().lerp(to.getOrigin(), sweep.m_closestHitFraction));
  object.setWorldTransform(stopped);
  object.setInterpolationWorldTransform(stopped);
  dynamics->updateSingleAabb(&object);
}

}  // namespace Engine::PhysicsDetail
