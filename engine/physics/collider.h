#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/math.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/component.h"

namespace Engine {

class Physics;
class Rigidbody;

namespace PhysicsDetail {
struct Part;
struct Simulation;
}  // namespace PhysicsDetail

/// The axis along which a capsule stands, in its object's space.
enum class Axis { X, Y, Z };

constexpr auto EnumNames(Axis) {
  return std::to_array<EnumName<Axis>>({{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
}

/// What a collider is shaped like, in its object's space before scaling.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

  Kind kind = Kind::Box;
  Vec3 size = kOne;  ///< The box's edges.
  float radius = 0.5f;
  float height = 2;  ///< The capsule's whole length, its caps included.
  Axis direction = Axis::Y;
  /// The points of a hull or a mesh, and for a mesh its triangles, three indices each.
  const std::vector<Vec3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
};

/// A shape that other colliders, casts and triggers meet. It moves with the nearest Rigidbody on
/// its object or above it; with none, it is a fixed object. Its layer is its object's.
///
/// A trigger is met by casts and reports what enters it, but nothing bumps into it.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;
  void HandleLeft() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool isTrigger);
  /// Null means the default surface.
  const std::shared_ptr<const PhysicMaterial>& Material() const { return material; }
  void SetMaterial(std::shared_ptr<const PhysicMaterial> material);
  /// The middle of the shape in its object's space.
  Vec3 Center() const { return center; }

  /// The joined Rigidbody it moves with, or null.
  Rigidbody* AttachedRigidbody() const;
  /// The box along the world axes that holds the shape as the simulation has it; an empty box at
  /// the object's position while the collider takes no part.
  Bounds WorldBounds() const;

  /// The shape before its object's scale.
  virtual ColliderShape Shape() const = 0;
  /// Changes whenever the shape's points change behind the collider's back, as a shared mesh's do.
  /// The simulation asks it of mesh colliders alone, every step.
  virtual std::uint64_t ShapeVersion() const { return 0; }

 protected:
  /// Derived classes call this when a field that shapes them changes.
  void ShapeChanged();

 private:
  friend class Physics;
  friend struct PhysicsDetail::Simulation;

  bool isTrigger = false;
  std::shared_ptr<const PhysicMaterial> material;
  Vec3 center = kZero;

  PhysicsDetail::Part* part_ = nullptr;
  Physics* physics_ = nullptr;
};

}  // namespace Engine
