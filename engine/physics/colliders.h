#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class Mesh;

class BoxCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  ColliderShape Shape() const override;

  /// The lengths of its edges, in its object's space.
  Vec3 Size() const { return size; }
  void SetSize(const Vec3& size);

 private:
  Vec3 size = kOne;
};

class SphereCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  ColliderShape Shape() const override;

  /// Scaled by the largest axis of its object's scale.
  float Radius() const { return radius; }
  void SetRadius(float radius);

 private:
  float radius = 0.5f;
};

/// A cylinder with round caps, standing along `direction`.
class CapsuleCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  ColliderShape Shape() const override;

  float Radius() const { return radius; }
  void SetRadius(float radius);
  /// The whole length, caps included; never less than the diameter.
  float Height() const { return height; }
  Axis Direction() const { return direction; }

 private:
  float radius = 0.5f;
  float height = 2;
  Axis direction = Axis::Y;
};

/// A shape given by points: those of a mesh asset, or else a list of its own. Convex, it is the
/// hull around them; otherwise it is their triangles, which only a fixed object may have (under a
/// Rigidbody it takes their hull). A change to the mesh reshapes the collider before the next step
/// or query.
class MeshCollider final : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  ColliderShape Shape() const override;
  std::uint64_t ShapeVersion() const override;

  bool IsConvex() const { return convex; }
  void SetConvex(bool convex);
  /// Null when the collider has points of its own.
  const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  const std::vector<Vec3>& Vertices() const;
  const std::vector<int>& Triangles() const;
  /// Points of its own in the object's space, and triangles of three indices into them, in place
  /// of a mesh; throws for an index out of range or a count that is not a multiple of three.
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);

 private:
  std::shared_ptr<const Mesh> mesh;
  bool convex = false;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
};

}  // namespace Engine
