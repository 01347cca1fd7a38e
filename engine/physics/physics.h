#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/physics/collision.h"
#include "engine/scene/project.h"
#include "engine/scene/system.h"

namespace Engine {

class Collider;
class Rigidbody;
class World;

namespace PhysicsDetail {
struct Simulation;
}

/// Whether a query meets trigger colliders.
enum class Triggers { Collide, Ignore };

/// What a query looks at: the layers of the colliders it may meet, and whether triggers count.
struct QueryFilter {
  LayerMask layers = kAllLayers;
  Triggers triggers = Triggers::Collide;
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The world's rigid bodies and colliders, stepped once per physics step, with its casts.
///
/// After each step it writes the dynamic bodies back into their objects, then calls
/// `HandleTriggerEnter` / `HandleTriggerExit` and `HandleCollisionEnter` on the components of the
/// objects on both sides (and of the objects of their bodies). A callback may deactivate or
/// destroy anything. Objects moved by game code are picked up before the next step and before any
/// query, so a collider made or moved a moment ago is met at once. Hits come nearest first, and
/// equally near ones in the order the colliders joined.
class Physics final : public System {
 public:
  static constexpr float kGravity = 9.81f;

  explicit Physics(World& world);
  ~Physics() override;

  /// In units/s²; (0, -9.81, 0) to begin with.
  Vec3 Gravity() const;
  void SetGravity(const Vec3& gravity);

  // Casts. A direction is made length 1; one of no length meets nothing. A shape that overlaps a
  // collider where it starts meets it at distance 0.

  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = kInfinity, const QueryFilter& filter = {});
  /// Every collider on the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                     float maxDistance = kInfinity, const QueryFilter& filter = {});
  std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                       float maxDistance = kInfinity,
                                       const QueryFilter& filter = {});
  /// Every collider that the swept sphere meets, nearest first. A sweep of no length gives every
  /// collider that the sphere touches where it stands, each once, at distance 0.
  std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                        float maxDistance = kInfinity,
                                        const QueryFilter& filter = {});
  /// A box of half extents `halfExtents` turned by `rotation`, swept from `center`.
  std::optional<RaycastHit> BoxCast(const Vec3& center, const Vec3& halfExtents,
                                    const Vec3& direction, const Quat& rotation = kNoRotation,
                                    float maxDistance = kInfinity, const QueryFilter& filter = {});
  std::vector<RaycastHit> BoxCastAll(const Vec3& center, const Vec3& halfExtents,
                                     const Vec3& direction, const Quat& rotation = kNoRotation,
                                     float maxDistance = kInfinity, const QueryFilter& filter = {});
  /// The colliders that touch the sphere, each once, in the order they joined.
  std::vector<Handle<Collider>> OverlapSphere(const Vec3& center, float radius,
                                              const QueryFilter& filter = {});
  std::vector<Handle<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation = kNoRotation,
                                           const QueryFilter& filter = {});

  /// Brings the simulation up to date with objects that game code has moved, made or changed.
  /// Every query does this first.
  void Sync();

  void Simulate() override;
  void BeforeDraw() override;
  void AfterDraw() override;

 private:
  friend class Collider;
  friend class Rigidbody;

  World& world_;
  std::unique_ptr<PhysicsDetail::Simulation> simulation_;
};

}  // namespace Engine
