/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Joining, leaving and
 * moving mostly just set flags and list the record as stale; Sync then does the work in one go. It
 * first resolves stale parts, deciding whether each becomes a child shape of a body's compound or
 * an object of its own, and that may list further bodies. It then rebuilds, lays out again or
 * teleports the stale bodies. Bullet holds only raw pointers to the shapes and objects owned here,
 * so each is detached before it is freed.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_reports.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine::PhysicsDetail {

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int);

namespace {

/// Below these speeds, in units/s and radians/s, for 0.4 s, a body falls asleep: a cube sliding
/// from 5 units/s comes to rest within about 60 steps.
constexpr float kSleepingSpeed = 0.1f;
constexpr float kSleepingAngularSpeed = 0.1f;
constexpr float kTimeToSleep = 0.4f;
/// Stands in for the shape of a body without a solid collider; it meets nothing.
constexpr float kPlaceholderRadius = 0.01f;

// The layer must be smaller than the number of bits in LayerMask. Layer 3 gives 8.
LayerMask Bit(int layer) { return LayerMask{1} << layer; }

int AsBulletMask(LayerMask mask) { return static_cast<int>(mask); }

/// Pairs are made only for solid colliders whose layers meet; triggers look for themselves.
class PairFilter final : public btOverlapFilterCallback {
 public:
  // Both sides must accept: each one's group has to appear in the other's mask, so a one-sided
  // layer setting makes no pair.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return objectA->getUserIndex() != static_cast<int>(Role::Trigger) &&
           objectB->getUserIndex() != static_cast<int>(Role::Trigger);
  }
};

// Mirrored axes count as positive, tiny ones are raised to the minimum and non-finite ones become
// 1: a scale of (-2, 0, NaN) gives (2, 0.001, 1).
Vec3 ShapeScale(const Object& object) {
  const Vec3 scale = glm::abs(object.Scale());
  Vec3 safe;
  for (int i = 0; i < 3; ++i) {
    safe[i] = std::isfinite(scale[i]) ? std::max(scale[i], Simulation::kSmallestScale) : 1.0f;
  }
  return safe;
}

/// Where the collider's middle is and how it is turned, in world space.
btTransform WorldPlace(const Part& part) {
  const Object& object = part.GetObject();
  const Pose& pose = object.WorldPose();
  return ToBullet(pose.TransformPoint(part.collider->Center()), pose.rotation);
}

}  // namespace

// The records.

Part::~Part() = default;
// Members are destroyed in reverse order of declaration, which would free the compound while the
// Bullet body still pointed to it.
Body::~Body() { object.reset(); }

Object& Part::GetObject() const { return collider->GetObject(); }
int Part::Layer() const { return GetObject().Layer(); }
bool Part::IsTrigger() const { return collider->IsTrigger(); }

Simulation::Simulation(World& world) : world(world), reports(std::make_unique<ContactReports>()) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  pairFilter = std::make_unique<PairFilter>();
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                       solver.get(), configuration.get());
  dynamics->setGravity(btVector3(0, -Physics::kGravity, 0));
  // Both are Bullet's own settings for the whole process; every world sets the same.
  gContactAddedCallback = &CombineMaterials;
  gDeactivationTime = kTimeToSleep;
}

// The records are declared after the Bullet world and would be destroyed before it, so everything
// is taken out of the world by hand first. Clearing the back pointers keeps components that
// outlive the simulation from reaching freed records.
Simulation::~Simulation() {
  for (const auto& body : bodies) {
    if (body->isInWorld) dynamics->removeRigidBody(body->object.get());
    body->rigidbody->body_ = nullptr;
  }
  for (const auto& part : parts) {
    if (part->own) dynamics->removeCollisionObject(part->own.get());
    part->collider->part_ = nullptr;
  }
  bodies.clear();
  parts.clear();
}

// Joining and leaving.

Part& Simulation::AddPart(Collider& collider) {
  auto& part = *parts.emplace_back(std::make_unique<Part>());
  part.collider = &collider;
  part.serial = nextSerial++;
  if (dynamic_cast<const MeshCollider*>(&collider) != nullptr) meshParts.push_back(&part);
  // Listed directly, because a new part already has isStale set and ListStale would take it for
  // listed and return.
  staleParts.emplace_back(part.serial, &part);
  isStale = true;
  return part;
}

// Every list that holds a raw pointer to the part is purged before the last line frees it; the
// reference is dangling after that. The part must leave the body while its shape still exists,
// since the compound finds the child by its pointer.
void Simulation::RemovePart(Part& part) {
  LeaveBody(part);
  LeaveWorld(part);
  if (part.followed != nullptr) std::erase(part.followed->triggers, &part);
  std::erase(meshParts, &part);
  std::erase_if(staleParts, [&](const auto& listed) { return listed.second == &part; });
  std::erase(triggerParts, &part);
  std::erase_if(parts, [&](const auto& other) { return other.get() == &part; });
}

Body& Simulation::AddBody(Rigidbody& rigidbody) {
  auto& body = *bodies.emplace_back(std::make_unique<Body>());
  body.rigidbody = &rigidbody;
  body.owner = &rigidbody.GetObject();
  body.serial = nextSerial++;
  body.compound = std::make_unique<btCompoundShape>();
  body.placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
  // The body has no motion state: Teleport writes its pose straight into the object, and the step
  // reads it from there. It is not in the Bullet world yet; its structure starts out stale, so the
  // next Sync rebuilds it and adds it.
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, body.compound.get());
  body.object = std::make_unique<btRigidBody>(info);
  body.object->setUserPointer(&body);
  body.object->setUserIndex(static_cast<int>(Role::Body));
  body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body.object->setSleepingThresholds(kSleepingSpeed, kSleepingAngularSpeed);
  body.isTeleported = true;
  ListStale(body);
  // The colliders below now move with it, and so would those of a body it lands within.
  MarkTree(rigidbody.GetObject());
  return body;
}

void Simulation::RemoveBody(Body& body) {
  if (body.isInWorld) {
    // This must come before the removal, which discards the manifolds that tell who was touching.
    WakeTouching(*body.object);
    dynamics->removeRigidBody(body.object.get());
  }
  // The parts outlive the body. Listing them lets the next Sync find them another body or make
  // them stand alone. Their shapes need not be taken out of the compound, which is freed with the
  // body.
  for (Part* part : body.parts) {
    part->body = nullptr;
    ListStale(*part);
  }
  for (Part* part : body.triggers) {
    part->followed = nullptr;
    ListStale(*part);
  }
  std::erase_if(staleBodies, [&](const auto& listed) { return listed.second == &body; });
  isStale = true;
  std::erase_if(bodies, [&](const auto& other) { return other.get() == &body; });
}

void Simulation::MarkStale(Part& part) {
  ListStale(part);
  part.isShapeStale = true;
  isStale = true;
}

// Contacts of a part within a body are kept under the body's object, so those of its sibling parts
// are dropped as well.
void Simulation::ForgetContacts(Part& part) {
  if (part.own) Forget(*part.own);
  if (part.body != nullptr && part.body->isInWorld) Forget(*part.body->object);
}

// Walks every manifold in the world, so the cost grows with all pairs and not just those of this
// object. A manifold can exist without contact points, so bodies that are merely close may be
// woken too.
void Simulation::WakeTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* other = manifold.getBody0() == &object   ? manifold.getBody1()
                                     : manifold.getBody1() == &object ? manifold.getBody0()
                                                                      : nullptr;
    // Manifolds hand out their bodies as const, though waking one is what they are for.
    if (other != nullptr) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

// Drops the cached contacts and collision algorithms of the object's pairs but keeps the pairs, so
// contacts are worked out afresh in the next step. An object that is not in the world has no
// proxy, and nothing happens.
void Simulation::Forget(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
  }
}

void Simulation::MarkTree(Object& root) {
  for (const Handle<Rigidbody>& rigidbody : root.GetAllInChildren<Rigidbody>()) {
    if (rigidbody->body_ == nullptr) continue;
    rigidbody->body_->isTeleported = true;
    ListStale(*rigidbody->body_);
  }
  for (const Handle<Collider>& collider : root.GetAllInChildren<Collider>()) {
    if (collider->part_ != nullptr) ListStale(*collider->part_);
  }
  isStale = true;
}

void Simulation::ListStale(Part& part) {
  if (part.isStale) return;
  part.isStale = true;
  staleParts.emplace_back(part.serial, &part);
}

void Simulation::ListStale(Body& body) {
  if (body.isListed) return;
  body.isListed = true;
  staleBodies.emplace_back(body.serial, &body);
}

// Bringing the simulation up to date.

void Simulation::Sync() {
  world.TakeChangedObjects(changed);
  for (const Handle<Object>& object : changed) {
    if (object) MarkTree(*object);
  }
  // The version is polled because a mesh's points can change without its object being reported as
  // changed.
  for (Part* part : meshParts) {
    if (part->collider->ShapeVersion() != part->shapeVersion) MarkStale(*part);
  }
  if (!isStale) return;
  // Cleared before the work and not after it: LeaveBody may set it again on the way, and that must
  // survive until the next Sync.
  isStale = false;

  // In the order they joined, as when every part and body was looked at. Resolving a part marks
  // no other part stale, and bringing a body up to date no other body.
  resolvingParts.swap(staleParts);
  // The swap brought back the list of the previous Sync, whose parts are done with and may have
  // been freed since.
  staleParts.clear();
  std::sort(resolvingParts.begin(), resolvingParts.end());
  for (const auto& [serial, part] : resolvingParts) Resolve(*part);
  // Taken only now, because resolving the parts may have listed more bodies.
  resolvingBodies.swap(staleBodies);
  staleBodies.clear();
  std::sort(resolvingBodies.begin(), resolvingBodies.end());
  for (const auto& [serial, body] : resolvingBodies) {
    body->isListed = false;
    // A rebuild also places every part, so it makes a pending layout change unnecessary. For a
    // body entering the world it teleports as well and clears that flag, so the check below does
    // not do it twice.
    if (body->isStructureStale) {
      Rebuild(*body);
    } else if (body->isLayoutStale) {
      Relayout(*body);
    }
    if (body->isTeleported) Teleport(*body);
  }
}

// A solid part under a body becomes a child of its compound. Any other part gets an object of its
// own: fixed if solid, otherwise a trigger, which also follows the body above it if there is one.
void Simulation::Resolve(Part& part) {
  part.isStale = false;
  Rigidbody* rigidbody = part.collider->AttachedRigidbody();
  Body* owner = rigidbody != nullptr ? rigidbody->body_ : nullptr;

  if (owner != nullptr && !part.IsTrigger()) {
    LeaveWorld(part);
    if (part.followed != nullptr) std::erase(part.followed->triggers, &part);
    part.followed = nullptr;
    if (part.body != owner) {
      LeaveBody(part);
      // Done before part.body is set, so that EnsureShape does not look for the shape in a
      // compound it has not entered yet.
      EnsureShape(part, true);
      part.body = owner;
      owner->parts.push_back(&part);
      owner->isStructureStale = true;
    } else {
      EnsureShape(part, true);
      owner->isLayoutStale = true;
    }
    ListStale(*owner);
    return;
  }

  LeaveBody(part);
  if (part.followed != owner) {
    if (part.followed != nullptr) std::erase(part.followed->triggers, &part);
    part.followed = owner;
    if (owner != nullptr) owner->triggers.push_back(&part);
  }
  EnsureShape(part, false);
  const Role role = part.IsTrigger() ? Role::Trigger : Role::Fixed;
  // The role and its flags are set only on creation, so a collider that switched between solid and
  // trigger needs a new object, made just below.
  if (part.own && part.own->getUserIndex() != static_cast<int>(role)) LeaveWorld(part);
  if (!part.own) {
    part.own = std::make_unique<btCollisionObject>();
    part.own->setCollisionShape(part.shape.get());
    part.own->setUserPointer(&part);
    part.own->setUserIndex(static_cast<int>(role));
    int flags =
        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (role == Role::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    part.own->setCollisionFlags(flags);
    part.own->setWorldTransform(WorldPlace(part));
    dynamics->addCollisionObject(part.own.get(), AsBulletMask(Bit(part.Layer())),
                                 AsBulletMask(world.GetLayers().CollidesWith(part.Layer())));
    areTriggerPartsStale = true;
  } else {
    btBroadphaseProxy* proxy = part.own->getBroadphaseHandle();
    const int group = AsBulletMask(Bit(part.Layer()));
    const int mask = AsBulletMask(world.GetLayers().CollidesWith(part.Layer()));
    // Pairs are filtered when they are made. Writing new values into the proxy would leave the old
    // pairs standing, so the object is taken out and added again.
    if (proxy->m_collisionFilterGroup != group || proxy->m_collisionFilterMask != mask) {
      dynamics->removeCollisionObject(part.own.get());
      dynamics->addCollisionObject(part.own.get(), group, mask);
    }
  }
  PlaceOwn(part);
}

// The shape leaves the compound at once and not at the next rebuild, because the caller may free
// or replace it before then.
void Simulation::LeaveBody(Part& part) {
  if (part.body == nullptr) return;
  part.body->compound->removeChildShape(part.shape.get());
  std::erase(part.body->parts, &part);
  part.body->isStructureStale = true;
  ListStale(*part.body);
  part.body = nullptr;
  isStale = true;
}

void Simulation::LeaveWorld(Part& part) {
  if (!part.own) return;
  // What slept on it would otherwise hang in the air.
  WakeTouching(*part.own);
  dynamics->removeCollisionObject(part.own.get());
  part.own.reset();
  areTriggerPartsStale = true;
}

void Simulation::EnsureShape(Part& part, bool asHull) {
  const Vec3 scale = ShapeScale(part.GetObject());
  if (!part.isShapeStale && part.shape && scale == part.shapeScale) return;

  if (part.body != nullptr) {
    part.body->compound->removeChildShape(part.shape.get());
    part.body->isStructureStale = true;
    ListStale(*part.body);
  }
  if (part.own) Forget(*part.own);
  // The triangle data is dropped only when the shape itself changed; a new scale alone keeps it.
  if (part.isShapeStale) part.mesh.reset();
  std::unique_ptr<btCollisionShape> shape = BuildShape(part, part.collider->Shape(), scale, asHull);
  shape->setUserPointer(&part);
  if (part.own) part.own->setCollisionShape(shape.get());
  // The old shape is freed here, after the compound and the part's own object have let go of it.
  part.shape = std::move(shape);
  part.shapeScale = scale;
  part.shapeVersion = part.collider->ShapeVersion();
  part.isShapeStale = false;
  if (part.body != nullptr) {
    // It goes back in when the body is made again.
    std::erase(part.body->parts, &part);
    part.body->parts.push_back(&part);
  }
}

void Simulation::PlaceOwn(Part& part) {
  // Bodies resting on a fixed part would stay asleep in mid-air once it moved. A trigger supports
  // nothing, so it wakes nobody.
  if (part.own->getUserIndex() == static_cast<int>(Role::Fixed)) WakeTouching(*part.own);
  part.own->setWorldTransform(WorldPlace(part));
  dynamics->updateSingleAabb(part.own.get());
}

// The pose in the body's space, without scale, which the shape already includes. With the body at
// (10, 0, 0) turned 90 degrees about y and the collider's middle at (12, 0, 0), the offset (2, 0,
// 0) becomes (0, 0, 2).
btTransform LocalPlace(const Body& body, const Part& part) {
  const Pose& space = body.rigidbody->GetObject().WorldPose();
  const Pose& pose = part.GetObject().WorldPose();
  const Quat inverse = Inverse(space.rotation);
  return ToBullet(inverse * (pose.TransformPoint(part.collider->Center()) - space.position),
                  inverse * pose.rotation);
}

void Simulation::Rebuild(Body& body) {
  body.isStructureStale = false;
  body.isLayoutStale = false;
  // Parts are appended in whatever order they were resolved; sorting by serial makes the child
  // order depend only on when they joined.
  std::sort(body.parts.begin(), body.parts.end(),
            [](const Part* a, const Part* b) { return a->serial < b->serial; });
  btCompoundShape& compound = *body.compound;
  while (compound.getNumChildShapes() > 0) {
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }
  for (Part* part : body.parts) compound.addChildShape(LocalPlace(body, *part), part->shape.get());
  if (body.parts.empty())
    compound.addChildShape(btTransform::getIdentity(), body.placeholder.get());
  compound.recalculateLocalAabb();

  if (!body.isInWorld) {
    Teleport(body);
    body.isInWorld = true;
    ApplyKinematic(body);
    // ApplyKinematic leaves the body at rest, so the component's velocity is applied afterwards.
    // The factors cancel locked axes: (3, 4, 5) with a factor of (1, 0, 1) becomes (3, 0, 5).
    const Vec3 velocity = body.rigidbody->velocity;
    const Vec3 angularVelocity = body.rigidbody->angularVelocity;
    if (!body.rigidbody->IsKinematic()) {
      body.object->setLinearVelocity(ToBullet(velocity) * body.object->getLinearFactor());
      body.object->setAngularVelocity(ToBullet(angularVelocity) * body.object->getAngularFactor());
    }
  } else {
    ApplyFilter(body);
    WakeTouching(*body.object);
    Forget(*body.object);
    ApplyMass(body);
    body.object->activate(true);
  }
  dynamics->updateSingleAabb(body.object.get());
}

// Only the children's transforms change, so the compound and its cached pairs are kept. Passing
// false puts off the bounds, which are computed once after the loop.
void Simulation::Relayout(Body& body) {
  body.isLayoutStale = false;
  btCompoundShape& compound = *body.compound;
  for (Part* part : body.parts) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      if (compound.getChildShape(i) == part->shape.get()) {
        compound.updateChildTransform(i, LocalPlace(body, *part), false);
      }
    }
  }
  compound.recalculateLocalAabb();
  ApplyFilter(body);
  ApplyMass(body);
  body.object->activate(true);
  dynamics->updateSingleAabb(body.object.get());
}

// The filter covers the body as a whole: parts on layers 1 and 3 give the group 2 | 8 = 10, and
// the mask joins what either layer meets. Without parts both are 0, and PairFilter turns every
// pair down.
void Simulation::FilterOf(const Body& body, int& group, int& mask) const {
  LayerMask groupBits = 0;
  LayerMask maskBits = 0;
  for (const Part* part : body.parts) {
    groupBits |= Bit(part->Layer());
    maskBits |= world.GetLayers().CollidesWith(part->Layer());
  }
  group = AsBulletMask(groupBits);
  mask = AsBulletMask(maskBits);
}

void Simulation::ApplyFilter(Body& body) {
  int group = 0;
  int mask = 0;
  FilterOf(body, group, mask);
  btBroadphaseProxy* proxy = body.object->getBroadphaseHandle();
  if (proxy == nullptr) return;
  if (proxy->m_collisionFilterGroup == group && proxy->m_collisionFilterMask == mask) return;
  dynamics->removeRigidBody(body.object.get());
  dynamics->addRigidBody(body.object.get(), group, mask);
  // Adding a body gives it the world's gravity again, so its own settings have to follow.
  ApplySettings(body);
}

void Simulation::Teleport(Body& body) {
  body.isTeleported = false;
  body.depth = DepthOf(body);
  const Object& object = body.rigidbody->GetObject();
  const btTransform place = ToBullet(object.Position(), object.Rotation());
  body.object->setWorldTransform(place);
  // With both transforms equal, Bullet sees no distance covered and derives no velocity for a
  // kinematic body from the jump. The previous pose is set for the same reason: drawing between
  // steps must not slide across the gap.
  body.object->setInterpolationWorldTransform(place);
  body.previousPosition = object.Position();
  body.previousRotation = object.Rotation();
  body.movePosition.reset();
  if (body.isInWorld) {
    body.object->activate(true);
    dynamics->updateSingleAabb(body.object.get());
  }
  for (Part* trigger : body.triggers) {
    if (trigger->own) PlaceOwn(*trigger);
  }
}

void Simulation::GetBounds(const Part& part, Vec3& min, Vec3& max) const {
  btVector3 low;
  btVector3 high;
  if (part.own) {
    part.shape->getAabb(part.own->getWorldTransform(), low, high);
  } else if (part.body != nullptr) {
    // Uses the body's pose in the simulation, with the part's offset taken from the scene. A part
    // that has neither an object nor a body, as before its first Sync, yields a single point at
    // its object's position.
    part.shape->getAabb(part.body->object->getWorldTransform() * LocalPlace(*part.body, part), low,
                        high);
  } else {
    min = max = part.GetObject().Position();
    return;
  }
  min = FromBullet(low);
  max = FromBullet(high);
}

}  // namespace Engine::PhysicsDetail
