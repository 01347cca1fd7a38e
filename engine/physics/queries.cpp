/*
 * Answers the ray, sweep and overlap queries of Physics by running them through Bullet and
 * gathering what they meet in a list of `Found`. A query first calls Sync, so that Bullet sees
 * objects where game code has put them. A callback class then turns Bullet's results into parts
 * and hits, dropping what the filter refuses. Rays go straight to Bullet, while sphere and box
 * casts share Sweep, which also looks for overlaps at the start. The list is sorted at the end,
 * and the queries for a single hit take the front of the full result.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

using PhysicsDetail::Body;
using PhysicsDetail::Part;
using PhysicsDetail::Role;

/// A cast goes no further than this, in units, however far it is asked to.
constexpr float kFarthest = 10000;
/// A swept shape is never thinner than this.
constexpr float kThinnest = 1e-4f;

// The part stays beside its hit because sorting needs its serial and the search for duplicates
// compares its address. The pointer is borrowed and is dropped when the query returns.
struct Found {
  const Part* part;
  RaycastHit hit;
};

// A broadphase proxy stands for a whole collision object, so this test of the single part has the
// last word. The mask holds one bit per layer: layer 3 is 1 << 3 = 8, and a mask of 9 lets layers
// 0 and 3 through.
bool Accepts(const QueryFilter& filter, const Part& part) {
  return (filter.layers & (LayerMask{1} << part.Layer())) != 0 &&
         (filter.triggers == Triggers::Collide || !part.IsTrigger());
}

/// A query sees every collider on its layers, whatever those layers meet themselves.
bool OnLayers(const btBroadphaseProxy* proxy, LayerMask layers) {
  return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & layers) != 0;
}

// An object that is not a body carries its Part as the user pointer. A body carries its Body
// instead, and the part is then found through the compound: for a compound, Bullet reports the
// index of the child that was hit in `m_triangleIndex`. A missing or out-of-range index gives
// null, which the callbacks skip.
const Part* PartHit(const btCollisionObject* object,
                    const btCollisionWorld::LocalShapeInfo* shapeInfo) {
  if (object->getUserIndex() != static_cast<int>(Role::Body)) {
    return static_cast<const Part*>(object->getUserPointer());
  }
  const auto& body = *static_cast<const Body*>(object->getUserPointer());
  const int child = shapeInfo != nullptr ? shapeInfo->m_triangleIndex : -1;
  if (child < 0 || child >= body.compound->getNumChildShapes()) return nullptr;
  return static_cast<const Part*>(body.compound->getChildShape(child)->getUserPointer());
}

/// The first point of the part itself, or of the compound or mesh around it.
const Part* PartOf(const btCollisionObjectWrapper* wrapper) {
  // A triangle that Bullet takes out of a mesh for testing is a temporary shape without a user
  // pointer, so the search climbs until a shape has one.
  for (; wrapper != nullptr; wrapper = wrapper->m_parent) {
    if (void* part = wrapper->getCollisionShape()->getUserPointer()) {
      return static_cast<const Part*>(part);
    }
  }
  return nullptr;
}

// Turns the normal against the direction of travel. For a cast along (1, 0, 0), a normal of (1, 0,
// 0) becomes (-1, 0, 0); one at a right angle to the cast stays as it is.
Vec3 Facing(Vec3 normal, const Vec3& direction) {
  normal = Normalized(normal);
  return glm::dot(normal, direction) > 0 ? -normal : normal;
}

// Collects the hits along a ray, not just the nearest. It refers to the caller's filter and list,
// so both must outlive it.
class RayHits final : public btCollisionWorld::RayResultCallback {
 public:
  RayHits(const QueryFilter& filter, const Vec3& from, const Vec3& to, std::vector<Found>& found)
      : filter_(filter), from_(from), to_(to), found_(found) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = static_cast<int>(filter.layers);
    // Makes Bullet test convex shapes with its GJK convex cast in place of the default subsimplex
    // one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return OnLayers(proxy, filter_.layers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const Part* part = PartHit(result.m_collisionObject, result.m_localShapeInfo);
    // Bullet shortens the ray to the fraction returned here. `m_closestHitFraction` is never
    // lowered from its initial 1, so colliders behind this one are still reported, whether the hit
    // was kept or refused.
    if (part == nullptr || !Accepts(filter_, *part)) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    // A normal in the object's own axes needs the rotation alone; adding the object's position
    // would spoil a direction.
    if (!normalInWorldSpace)
      normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    const float fraction = result.m_hitFraction;
    // The fraction runs over the whole ray: 0.25 of a ray 40 long puts the hit a quarter of the
    // way along, at distance 10.
    found_.push_back({part,
                      {part->collider, glm::mix(from_, to_, fraction),
                       Facing(PhysicsDetail::FromBullet(normal), to_ - from_),
                       fraction * glm::length(to_ - from_)}});
    return m_closestHitFraction;
  }

 private:
  const QueryFilter& filter_;
  Vec3 from_;
  Vec3 to_;
  std::vector<Found>& found_;
};

// The counterpart of RayHits for a swept shape, with the same rule of leaving the closest fraction
// alone. The distance is how far the shape has travelled when it touches, not how far the touching
// point lies from the start.
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepHits(const QueryFilter& filter, float length, const Vec3& direction,
            std::vector<Found>& found)
      : filter_(filter), length_(length), direction_(direction), found_(found) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = static_cast<int>(filter.layers);
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return OnLayers(proxy, filter_.layers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const Part* part = PartHit(result.m_hitCollisionObject, result.m_localShapeInfo);
    if (part == nullptr || !Accepts(filter_, *part)) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) {
      normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    }
    // Despite its name, `m_hitPointLocal` is in world space for a sweep, so it is not transformed
    // as the normal is.
    found_.push_back(
        {part,
         {part->collider, PhysicsDetail::FromBullet(result.m_hitPointLocal),
          Facing(PhysicsDetail::FromBullet(normal), direction_), result.m_hitFraction * length_}});
    return m_closestHitFraction;
  }

 private:
  const QueryFilter& filter_;
  float length_;
  Vec3 direction_;
  std::vector<Found>& found_;
};

// Collects the parts that a standing probe touches, one entry for each part. It needs the probe
// itself to tell the two sides of a contact apart.
class OverlapHits final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapHits(const QueryFilter& filter, const btCollisionObject& probe, std::vector<Found>& found)
      : filter_(filter), probe_(probe), found_(found) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = static_cast<int>(filter.layers);
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return OnLayers(proxy, filter_.layers);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Only what the shape really reaches counts: Bullet also reports points just short of it.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the probe as either side, so the part, the point and the sign of the
    // normal all depend on which side it is.
    const bool isProbeFirst = a->getCollisionObject() == &probe_;
    const Part* part = PartOf(isProbeFirst ? b : a);
    if (part == nullptr || !Accepts(filter_, *part)) return 0;
    // One pair of shapes can give several contact points, and a mesh can give some for each
    // triangle. The first accepted point stands for the part and later ones are dropped.
    if (std::any_of(found_.begin(), found_.end(),
                    [&](const Found& found) { return found.part == part; })) {
      return 0;
    }
    const btVector3 where =
        isProbeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    // Bullet's normal points from B to A; the hit's faces the probe.
    const btVector3 normal = isProbeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    found_.push_back({part,
                      {part->collider, PhysicsDetail::FromBullet(where),
                       Normalized(PhysicsDetail::FromBullet(normal)), 0}});
    return 0;
  }

 private:
  const QueryFilter& filter_;
  const btCollisionObject& probe_;
  std::vector<Found>& found_;
};

// Equal distances are common, since everything overlapped at the start is at 0; the serial then
// decides, which keeps the order independent of Bullet's. Distances 0, 5, 0 with serials 7, 1, 2
// come out as serials 2, 7, 1.
std::vector<RaycastHit> Sorted(std::vector<Found>& found) {
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return a.part->serial < b.part->serial;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (const Found& entry : found) hits.push_back(entry.hit);
  return hits;
}

// The probe is never added to the world, so nothing has to be removed afterwards. Probe and
// callback live just for this call, and the shape is borrowed from the caller. Entries are
// appended to `found`.
void Overlap(btDiscreteDynamicsWorld& dynamics, btCollisionShape& shape, const Vec3& center,
             const Quat& rotation, const QueryFilter& filter, std::vector<Found>& found) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(PhysicsDetail::ToBullet(center, rotation));
  OverlapHits hits(filter, probe, found);
  dynamics.contactTest(&probe, hits);
}

/// What the shape overlaps where it starts, at distance 0, and then what it meets on its way.
std::vector<RaycastHit> Sweep(btDiscreteDynamicsWorld& dynamics, btConvexShape& shape,
                              const Vec3& origin, const Quat& rotation, const Vec3& direction,
                              float maxDistance, const QueryFilter& filter) {
  std::vector<Found> found;
  Overlap(dynamics, shape, origin, rotation, filter, found);
  const Vec3 way = Normalized(direction);
  const float length = std::min(maxDistance, kFarthest);
  // With no direction or hardly any length there is nothing to sweep, and the overlaps alone are
  // the answer. A NaN length fails the comparison and ends up here too.
  if (way != kZero && length > kTinyLength) {
    std::vector<Found> swept;
    SweepHits hits(filter, length, way, swept);
    dynamics.convexSweepTest(&shape, PhysicsDetail::ToBullet(origin, rotation),
                             PhysicsDetail::ToBullet(origin + way * length, rotation), hits, 0);
    for (Found& entry : swept) {
      // A part that the shape already overlaps keeps its entry at distance 0 and its swept hit is
      // dropped. As `found` grows in this loop, a part that the sweep reports more than once is
      // also added a single time.
      const bool isKnown = std::any_of(
          found.begin(), found.end(), [&](const Found& other) { return other.part == entry.part; });
      if (!isKnown) found.push_back(entry);
    }
  }
  return Sorted(found);
}

// Orders by serial alone, as an overlap has no distances to compare. Uniqueness comes from
// OverlapHits, not from here.
std::vector<Handle<Collider>> Colliders(std::vector<Found>& found) {
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.part->serial < b.part->serial; });
  std::vector<Handle<Collider>> colliders;
  for (const Found& entry : found) colliders.push_back(entry.part->collider);
  return colliders;
}

// Relies on the list being sorted already, so that the front is the nearest hit. An empty list
// gives no value.
std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, const QueryFilter& filter) {
  Sync();
  const Vec3 way = Normalized(direction);
  // The default of infinity would give an end point that is not finite, so it is cut to
  // `kFarthest`: an unlimited ray ends 10000 units out.
  const float length = std::min(maxDistance, kFarthest);
  // Written as a negation so that a NaN length is turned away together with zero and negative
  // ones.
  if (way == kZero || !(length > 0)) return {};
  const Vec3 end = origin + way * length;
  std::vector<Found> found;
  RayHits hits(filter, origin, end, found);
  simulation_->dynamics->rayTest(PhysicsDetail::ToBullet(origin), PhysicsDetail::ToBullet(end),
                                 hits);
  return Sorted(found);
}

// Costs as much as RaycastAll, which collects and sorts everything on the ray. Sync also happens
// in there.
std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, const QueryFilter& filter) {
  return First(RaycastAll(origin, direction, maxDistance, filter));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vec3& origin, float radius,
                                               const Vec3& direction, float maxDistance,
                                               const QueryFilter& filter) {
  Sync();
  // A zero or negative radius becomes 0.0001, so Bullet still gets a sphere with some size.
  btSphereShape sphere(std::max(radius, kThinnest));
  return Sweep(*simulation_->dynamics, sphere, origin, kNoRotation, direction, maxDistance, filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius,
                                              const Vec3& direction, float maxDistance,
                                              const QueryFilter& filter) {
  return First(SphereCastAll(origin, radius, direction, maxDistance, filter));
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vec3& center, const Vec3& halfExtents,
                                            const Vec3& direction, const Quat& rotation,
                                            float maxDistance, const QueryFilter& filter) {
  Sync();
  // Signs are dropped before the lower limit is applied: half extents of (-1, 0, 2) become (1,
  // 0.0001, 2). Without `abs`, the -1 would shrink to the limit.
  btBoxShape box(PhysicsDetail::ToBullet(glm::max(glm::abs(halfExtents), Vec3(kThinnest))));
  return Sweep(*simulation_->dynamics, box, center, rotation, direction, maxDistance, filter);
}

std::optional<RaycastHit> Physics::BoxCast(const Vec3& center, const Vec3& halfExtents,
                                           const Vec3& direction, const Quat& rotation,
                                           float maxDistance, const QueryFilter& filter) {
  return First(BoxCastAll(center, halfExtents, direction, rotation, maxDistance, filter));
}

std::vector<Handle<Collider>> Physics::OverlapSphere(const Vec3& center, float radius,
                                                     const QueryFilter& filter) {
  Sync();
  btSphereShape sphere(std::max(radius, kThinnest));
  std::vector<Found> found;
  // A sphere looks the same however it is turned, so no rotation is needed.
  Overlap(*simulation_->dynamics, sphere, center, kNoRotation, filter, found);
  return Colliders(found);
}

std::vector<Handle<Collider>> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                  const Quat& rotation, const QueryFilter& filter) {
  Sync();
  // The same limits as in BoxCastAll, so a flat box can still touch things.
  btBoxShape box(PhysicsDetail::ToBullet(glm::max(glm::abs(halfExtents), Vec3(kThinnest))));
  std::vector<Found> found;
  Overlap(*simulation_->dynamics, box, center, rotation, filter, found);
  return Colliders(found);
}

}  // namespace Engine
