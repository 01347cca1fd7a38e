#pragma once

// The simulation's own records. Bullet's types are only named here; the .cpp files that use them
// include Bullet.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/project.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btStridingMeshInterface;
class btTransform;

namespace Engine {

class Collider;
struct ColliderShape;
class Object;
class Rigidbody;
class World;

namespace PhysicsDetail {

/// Tells the records apart in `btCollisionObject::getUserIndex`.
enum class Role { Body = 1, Fixed = 2, Trigger = 3 };

struct Body;
struct ContactReports;
struct Part;

/// A triangle mesh built once for a fixed mesh collider, scaled by a wrapper.
struct TriangleMesh {
  std::vector<float> points;
  std::vector<int> indices;
  std::unique_ptr<btStridingMeshInterface> interface;
  std::unique_ptr<btCollisionShape> shape;

  ~TriangleMesh();
};

/// One joined collider's share of the simulation.
struct Part {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  /// The body it moves with, if it is solid and has one.
  Body* body = nullptr;
  /// The body a trigger follows.
  Body* followed = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  /// Fixed colliders and triggers stand in the world on their own.
  std::unique_ptr<btCollisionObject> own;
  std::unique_ptr<TriangleMesh> mesh;
  /// The scale and the version of the points that the shape was made for.
  Vec3 shapeScale{0};
  std::uint64_t shapeVersion = 0;
  bool isShapeStale = true;
  /// Its owner, pose, layer or kind may have changed. While it is, the part is in `staleParts`.
  bool isStale = true;

  ~Part();
  Object& GetObject() const;
  int Layer() const;
  bool IsTrigger() const;
};

/// One joined Rigidbody in the simulation: a compound of the solid parts that move with it.
///
/// Laid out for the physics step, which goes through thousands of bodies twice: what it reads and
/// writes before the step is on the first line of the cache, and with what writing back and a
/// sweep for a fast move need it fills the first two.
struct alignas(64) Body {
  /// Whether it was last put in the world as kinematic: kept here so that a step over thousands
  /// of bodies need not fetch their components.
  bool isKinematic = false;
  bool isInWorld = false;
  /// The last step moved it, and whatever its object carries.
  bool hasMoved = false;
  /// Ancestors of its object, counted when it was last put in place: a change of parent above it
  /// lists the tree as changed, which puts the body in place again.
  int depth = 0;
  std::unique_ptr<btRigidBody> object;
  Vec3 velocityBeforeStep = kZero;
  std::optional<Vec3> movePosition;
  /// The rigidbody's object.
  Object* owner = nullptr;
  /// The world pose after the last two steps, for drawing in between.
  Vec3 previousPosition = kZero;
  Quat previousRotation = kNoRotation;
  std::vector<Part*> triggers;
  /// Half the smallest size of its shape, and the shape's middle in the body's space: a move
  /// longer than that is swept, with a sphere at the middle.
  float thinnest = 0;
  Vec3 middle = kZero;

  std::vector<Part*> parts;
  std::unique_ptr<btCompoundShape> compound;
  /// Stands in for the shape while the body has no solid part, so that it still falls.
  std::unique_ptr<btCollisionShape> placeholder;
  Rigidbody* rigidbody = nullptr;
  std::uint64_t serial = 0;
  /// Parts joined or left, or a shape changed: the compound is made again.
  bool isStructureStale = true;
  /// A part moved within the body.
  bool isLayoutStale = false;
  /// The object was moved by game code.
  bool isTeleported = false;
  /// In `staleBodies`, for one of the three above.
  bool isListed = false;

  /// Frees the Bullet body before the shapes it was made of.
  ~Body();
};

/// A pair of records that touch, by serial, the smaller first.
using Pair = std::pair<std::uint64_t, std::uint64_t>;

struct Simulation {
  /// No axis of a shape's scale is smaller: at 0 the simulation would never recover from NaNs.
  static constexpr float kSmallestScale = 0.001f;

  explicit Simulation(World& world);
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;
  ~Simulation();

  World& world;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btOverlapFilterCallback> pairFilter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

  /// In the order they joined.
  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<std::unique_ptr<Part>> parts;
  /// The parts of mesh colliders, whose points may change under them, in the order they joined.
  std::vector<Part*> meshParts;
  /// The parts that stand in the world as triggers, in the order they joined; made again from
  /// `parts` when a part came into the world or left it.
  std::vector<Part*> triggerParts;
  bool areTriggerPartsStale = true;
  /// The parts and bodies that may need bringing up to date, each once, by serial: a step goes
  /// through these instead of all.
  std::vector<std::pair<std::uint64_t, Part*>> staleParts;
  std::vector<std::pair<std::uint64_t, Body*>> staleBodies;
  std::vector<std::pair<std::uint64_t, Part*>> resolvingParts;
  std::vector<std::pair<std::uint64_t, Body*>> resolvingBodies;
  std::uint64_t nextSerial = 1;
  bool isStale = true;
  std::vector<Handle<Object>> changed;

  /// What touched after the last step, and the lists for telling what changed.
  std::unique_ptr<ContactReports> reports;
  /// A step's scratch: the bodies with their depth in the scene, where each depth starts, the
  /// bodies outer first, the objects of the bodies that moved, sorted for looking up, and the
  /// kinematic bodies, which may be carried.
  std::vector<std::pair<int, Body*>> byDepth;
  std::vector<int> depthStarts;
  std::vector<Body*> outerFirst;
  std::vector<const Object*> movedObjects;
  std::vector<Body*> kinematicBodies;

  /// Where interpolated bodies really are while a frame is drawn between two steps.
  struct Drawn {
    Handle<Object> object;
    Vec3 position;
    Quat rotation;
  };
  std::vector<Drawn> drawn;

  Part& AddPart(Collider& collider);
  void RemovePart(Part& part);
  Body& AddBody(Rigidbody& rigidbody);
  void RemoveBody(Body& body);
  /// The part's kind or shape changed: it is made again at the next sync.
  void MarkStale(Part& part);
  /// The surface changed: contacts made with the old one are dropped.
  void ForgetContacts(Part& part);

  /// Brings everything marked stale, and every object game code moved, into the simulation.
  void Sync();
  /// One physics step, and the bodies written back into their objects.
  void Step(float seconds);
  /// Finds what began and stopped touching in the last step and tells the components.
  void Report();

  void ApplyMass(Body& body);
  /// Measures the body for sweeping its fast moves.
  void ApplyContinuous(Body& body);
  void ApplySettings(Body& body);
  /// Takes the body out of the world and puts it back as kinematic or dynamic, at rest.
  void ApplyKinematic(Body& body);
  void SetGravity(const Vec3& gravity);
  Vec3 Gravity() const;
  /// The part's box along the world axes.
  void GetBounds(const Part& part, Vec3& min, Vec3& max) const;

 private:
  void MarkTree(Object& root);
  void ListStale(Part& part);
  /// Lists a body whose structure, layout or place has just been marked stale.
  void ListStale(Body& body);
  void Resolve(Part& part);
  void LeaveBody(Part& part);
  void LeaveWorld(Part& part);
  void EnsureShape(Part& part, bool asHull);
  void PlaceOwn(Part& part);
  void Rebuild(Body& body);
  void Relayout(Body& body);
  void Teleport(Body& body);
  static int DepthOf(const Body& body);
  /// The Bullet filter of a body: the layers of its colliders, and those they meet.
  void FilterOf(const Body& body, int& group, int& mask) const;
  void ApplyFilter(Body& body);
  void MoveKinematic(Body& body);
  void WriteBack(Body& body);
  /// Puts a body that moved too far in a step back where a sphere inside it first met something.
  void SweepFastMove(Body& body, const btTransform& from);
  /// Whether a dynamic body above it moved in the last step.
  bool IsCarried(const Body& body) const;
  /// Puts a kinematic body where its object has been carried.
  void Follow(Body& body);
  void Forget(btCollisionObject& object);
  /// Wakes the bodies that touch it, before it goes or moves.
  void WakeTouching(const btCollisionObject& object);
};

/// A new shape of the collider at that scale (each axis at least `kSmallestScale`).
std::unique_ptr<btCollisionShape> BuildShape(Part& part, const ColliderShape& shape,
                                             const Vec3& scale, bool asHull);

}  // namespace PhysicsDetail
}  // namespace Engine
