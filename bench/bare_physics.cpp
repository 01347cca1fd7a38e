/*
 * Copies an engine world's bodies and solid colliders into a separate Bullet world and steps that
 * alone. The constructor first turns each rigidbody with its colliders into one compound body,
 * then links kinematic bodies to the dynamic ones above them, and last adds the colliders that
 * have no rigidbody as fixed objects. Step reads the lists of driven and carried bodies built
 * there and does not go back to the engine world. Bullet holds plain pointers to shapes and
 * bodies, so Contents owns them for as long as the simulation lives.
 */
#include "bench/bare_physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Bench {
namespace {

using Engine::Vec3;

constexpr float kStep = 0.02f;
/// How far the drivers turn their bodies' speed each step, in radians.
constexpr float kSteering = 0.01f;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const Engine::Quat& q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(const Engine::Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

// Layers become Bullet's filter bits: layer 3 gives 8. The layer must lie between 0 and 31.
int Bit(int layer) { return 1 << layer; }

/// The shape of a collider at its object's world scale.
std::unique_ptr<btCollisionShape> ShapeOf(const Engine::Collider& collider) {
  const Engine::ColliderShape shape = collider.Shape();
  // Mirrored axes count by their size and flat ones are kept from reaching zero: a scale of (-2,
  // 0, 1) becomes (2, 0.001, 1).
  const Vec3 scale = glm::max(glm::abs(collider.GetObject().Scale()), Vec3(0.001f));
  switch (shape.kind) {
    case Engine::ColliderShape::Kind::Box:
      // Bullet takes half extents, hence the division by two.
      return std::make_unique<btBoxShape>(ToBullet(shape.size * scale / 2.0f));
    case Engine::ColliderShape::Kind::Sphere:
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
      // gives 1.5.
      return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
    default:
      throw Engine::Error("the bare physics copies boxes and spheres, not {}",
                          collider.GetObject().Path());
  }
}

/// Where the collider's middle stands in the space of a pose.
btTransform PlaceWithin(const Engine::Collider& collider, const Engine::Pose& owner) {
  const Engine::Pose& pose = collider.GetObject().WorldPose();
  // The centre goes out to world space and then back into the owner's, without the owner's scale,
  // because ShapeOf has already put the scale into the shape.
  const Vec3 middle = pose.TransformPoint(collider.Center());
  const Engine::Quat inverse = Engine::Inverse(owner.rotation);
  return btTransform(ToBullet(inverse * pose.rotation),
                     ToBullet(inverse * (middle - owner.position)));
}

bool IsSolid(const Engine::Collider& collider) {
  return collider.IsEnabled() && !collider.IsTrigger() && collider.GetObject().IsActive();
}

}  // namespace

// Members are destroyed from the last to the first, so bodies and fixed objects go before the
// shapes they point to, and the dynamics world before the solver, broadphase and dispatcher it was
// built on.
struct BarePhysics::Contents {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> fixed;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  struct Driven {
    btRigidBody* body;
    // Horizontal only; Step turns it and stores it back, so the heading builds up from step to
    // step.
    btVector3 speed;
  };
  std::vector<Driven> driven;
  struct Carried {
    btRigidBody* body;
    btRigidBody* carrier;
    // The body's place in its carrier's space, taken once when copied.
    btTransform within;
  };
  std::vector<Carried> carried;
};

BarePhysics::BarePhysics(Engine::World& world) : contents_(std::make_unique<Contents>()) {
  Contents& c = *contents_;
  c.dynamics.setGravity({0, -9.81f, 0});
  const Engine::Layers& layers = world.GetLayers();

  std::vector<Engine::Handle<Engine::Rigidbody>> rigidbodies = world.FindAll<Engine::Rigidbody>();
  // Parallel to rigidbodies: each pass adds exactly one entry, so an index into one serves for the
  // other.
  std::vector<btRigidBody*> copies;
  for (const auto& rigidbody : rigidbodies) {
    const Engine::Object& object = rigidbody->GetObject();
    const Engine::Pose& pose = object.WorldPose();
    auto compound = std::make_unique<btCompoundShape>();
    int group = 0;
    int mask = 0;
    for (const auto& collider : object.GetAllInChildren<Engine::Collider>()) {
      // A collider below a nested rigidbody belongs to that one and is left for its own pass.
      if (!IsSolid(*collider) || collider->AttachedRigidbody() != rigidbody.Get()) continue;
      c.shapes.push_back(ShapeOf(*collider));
      compound->addChildShape(PlaceWithin(*collider, pose), c.shapes.back().get());
      const int layer = collider->GetObject().Layer();
      // Bullet filters whole bodies, not child shapes, so a compound carries the union of its
      // colliders' layers: 3 and 5 give 8 | 32 = 40.
      group |= Bit(layer);
      mask |= static_cast<int>(layers.CollidesWith(layer));
    }
    btCollisionShape* shape = compound.get();
    // A body without solid colliders still needs a shape, so it gets a tiny sphere. Its group and
    // mask stay 0, so it meets nothing.
    if (compound->getNumChildShapes() == 0) {
      c.shapes.push_back(std::make_unique<btSphereShape>(0.01f));
      shape = c.shapes.back().get();
    } else {
      c.shapes.push_back(std::move(compound));
    }

    const bool isKinematic = rigidbody->IsKinematic();
    // Bullet treats mass 0 as immovable; the kinematic flag set below marks the body as one moved
    // from outside.
    const float mass = isKinematic ? 0 : rigidbody->Mass();
    btVector3 inertia(0, 0, 0);
    if (!isKinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = ToBullet(pose);
    auto body = std::make_unique<btRigidBody>(info);
    body->setDamping(rigidbody->Drag(), rigidbody->AngularDrag());
    body->setSleepingThresholds(0.1f, 0.1f);
    if (isKinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Kept awake, since its motion comes from Step and not from forces.
      body->setActivationState(DISABLE_DEACTIVATION);
    } else {
      body->setLinearVelocity(ToBullet(rigidbody->Velocity()));
      body->setAngularVelocity(ToBullet(rigidbody->AngularVelocity()));
      const Vec3 speed = rigidbody->Velocity();
      // Compares squares, so the limit is a horizontal speed of 0.1. A body that only falls, such
      // as (0, -3, 0), is not driven.
      if (speed.x * speed.x + speed.z * speed.z > 0.01f) {
        c.driven.push_back({body.get(), btVector3(speed.x, 0, speed.z)});
      }
    }
    c.dynamics.addRigidBody(body.get(), group, mask);
    copies.push_back(body.get());
    c.bodies.push_back(std::move(body));
  }

  // A kinematic body below a dynamic one rides along with it, as the engine carries it.
  for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
    if (!rigidbodies[i]->IsKinematic()) continue;
    for (const Engine::Object* above = rigidbodies[i]->GetObject().Parent(); above != nullptr;
         above = above->Parent()) {
      const auto* carrier = above->Get<Engine::Rigidbody>();
      // Parents without a rigidbody are passed over; the nearest one that has it settles the
      // matter, and if that is kinematic too the body is not carried.
      if (carrier == nullptr) continue;
      const auto at = std::find_if(rigidbodies.begin(), rigidbodies.end(),
                                   [&](const auto& body) { return body.Get() == carrier; });
      if (at == rigidbodies.end() || carrier->IsKinematic()) break;
      btRigidBody* carrierCopy = copies[static_cast<std::size_t>(at - rigidbodies.begin())];
      c.carried.push_back(
          {copies[i], carrierCopy,
           carrierCopy->getWorldTransform().inverse() * copies[i]->getWorldTransform()});
      break;
    }
  }

  for (const auto& collider : world.FindAll<Engine::Collider>()) {
    // Colliders attached to a rigidbody were dealt with in the first loop; adding them here would
    // leave a second, fixed copy in the way.
    if (!IsSolid(*collider) || collider->AttachedRigidbody() != nullptr) continue;
    c.shapes.push_back(ShapeOf(*collider));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shapes.back().get());
    // Relative to a default pose, the result is the collider's place in the world.
    object->setWorldTransform(PlaceWithin(*collider, Engine::Pose{}));
    const int layer = collider->GetObject().Layer();
    c.dynamics.addCollisionObject(object.get(), Bit(layer),
                                  static_cast<int>(layers.CollidesWith(layer)));
    c.fixed.push_back(std::move(object));
  }
}

// The dynamics world outlives the bodies in Contents, and its own destructor walks the objects
// still registered, so they are taken out while they exist.
BarePhysics::~BarePhysics() {
  for (const auto& body : contents_->bodies) contents_->dynamics.removeRigidBody(body.get());
  for (const auto& object : contents_->fixed)
    contents_->dynamics.removeCollisionObject(object.get());
}

void BarePhysics::Step() {
  Contents& c = *contents_;
  // 0.01 radians each 0.02 s is half a radian a second, a full circle in about 628 steps.
  const btQuaternion turn(btVector3(0, 1, 0), kSteering);
  for (Contents::Driven& drive : c.driven) {
    drive.speed = quatRotate(turn, drive.speed);
    const btVector3 now = drive.body->getLinearVelocity();
    // The vertical speed comes from the simulation, so gravity and contacts keep their effect.
    drive.body->setLinearVelocity({drive.speed.x(), now.y(), drive.speed.z()});
    // Setting a velocity does not wake a sleeping body.
    drive.body->activate();
  }
  // With 0 substeps Bullet advances once by the time given, without saving up or interpolating, so
  // each call costs one full step.
  c.dynamics.stepSimulation(kStep, 0, kStep);
  // After the simulation, so that riders follow where their carriers have just come to rest for
  // this step.
  for (const Contents::Carried& ride : c.carried) {
    const btTransform place = ride.carrier->getWorldTransform() * ride.within;
    ride.body->setWorldTransform(place);
    ride.body->setInterpolationWorldTransform(place);
    // One that meets nothing waits for the next step to bring its box up to date.
    if (ride.body->getBroadphaseHandle()->m_collisionFilterMask != 0) {
      // The box in the broadphase would otherwise still lie where the body was before it was
      // moved.
      c.dynamics.updateSingleAabb(ride.body);
    }
  }
}

// Counts dynamic and kinematic bodies, not the fixed colliders.
int BarePhysics::Bodies() const { return static_cast<int>(contents_->bodies.size()); }

}  // namespace Bench
