/*
 * Turns a collider's description and scale into a Bullet shape. BuildShape picks the kind and
 * works the scale into the dimensions, falling back to a convex hull where a triangle mesh cannot
 * be used. Triangle data is built once, unscaled, and kept in the Part; each mesh shape is a thin
 * scaled wrapper around it. The Part's mesh must therefore outlive the shapes made from it.
 */
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace Engine::PhysicsDetail {
namespace {

/// Thinner than this, a hull's rounding would swell it noticeably.
constexpr float kHullMargin = 0.01f;

// The result indexes the components of a Vec3, so the axes must be numbered 0, 1, 2 in the order
// x, y, z.
int AxisIndex(Axis axis) { return static_cast<int>(axis); }

// The radius follows the larger scale across the axis, and Bullet's length leaves out the two
// round ends. Radius 0.5 and height 2 along y with scale (1, 3, 2) give radius 1 and length 6 - 2
// = 4. A capsule too short for its ends gets length 0, which is a sphere.
std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& shape, const Vec3& scale) {
  const int axis = AxisIndex(shape.direction);
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, scale[i]);
  }
  const float radius = std::max(Finite(shape.radius * across), 0.0f);
  const float length = std::max(Finite(shape.height * scale[axis] - 2 * radius), 0.0f);
  switch (shape.direction) {
    case Axis::X:
      return std::make_unique<btCapsuleShapeX>(radius, length);
    case Axis::Y:
      return std::make_unique<btCapsuleShape>(radius, length);
    case Axis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, length);
  }
  return nullptr;
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& vertices, const Vec3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& vertex : vertices) {
    const Vec3 point = vertex * scale;
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) {
      // False puts off the bounding box, which is worked out once after the last point.
      hull->addPoint(ToBullet(point), false);
    }
  }
  // With no usable point, a single one at the origin keeps the hull from being empty.
  if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> MakeMesh(Part& part, const ColliderShape& shape,
                                           const Vec3& scale) {
  // A mesh that is already there is reused whatever the scale, and the vertices are not read again
  // until `part.mesh` is cleared.
  if (!part.mesh) {
    auto mesh = std::make_unique<TriangleMesh>();
    for (const Vec3& vertex : *shape.vertices) {
      mesh->points.insert(mesh->points.end(), {vertex.x, vertex.y, vertex.z});
    }
    // A mesh caught halfway through a change keeps only the triangles that are whole.
    const int vertexCount = static_cast<int>(shape.vertices->size());
    const std::vector<int>& triangles = *shape.triangles;
    // Leftover indices at the end are ignored: of 7, those at 0 to 5 make two triangles and the
    // last is dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const bool isWhole =
          std::all_of(triangles.begin() + i, triangles.begin() + i + 3,
                      [&](int index) { return index >= 0 && index < vertexCount; });
      if (isWhole)
        mesh->indices.insert(mesh->indices.end(), triangles.begin() + i, triangles.begin() + i + 3);
    }
    const int triangleCount = static_cast<int>(mesh->indices.size() / 3);
    // Bullet keeps pointers into `indices` and `points` and copies neither, so these vectors must
    // not change size from here on.
    mesh->interface = std::make_unique<btTriangleIndexVertexArray>(
        triangleCount, mesh->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(shape.vertices->size()), mesh->points.data(),
        3 * static_cast<int>(sizeof(float)));
    // Returns before `part.mesh` is set, so the caller falls back to a hull and a later call tries
    // again.
    if (triangleCount == 0) return nullptr;
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->interface.get(), true);
    part.mesh = std::move(mesh);
  }
  return std::make_unique<btScaledBvhTriangleMeshShape>(
      static_cast<btBvhTriangleMeshShape*>(part.mesh->shape.get()), ToBullet(scale));
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(Part& part, const ColliderShape& shape,
                                             const Vec3& scale, bool asHull) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      // Bullet takes half extents: a size of 2 at scale 3 gives 3.
      return std::make_unique<btBoxShape>(ToBullet(glm::abs(shape.size) * scale * 0.5f));
    case ColliderShape::Kind::Sphere:
      // A sphere cannot be stretched, so the largest scale sets its radius: 0.5 at scale (1, 2, 4)
      // gives 2.
      return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
    case ColliderShape::Kind::Capsule:
      return MakeCapsule(shape, scale);
    case ColliderShape::Kind::Hull:
      return MakeHull(*shape.vertices, scale);
    case ColliderShape::Kind::Mesh:
      // A moving triangle mesh meets nothing reliably; a body takes the hull of its points.
      if (asHull || shape.triangles->size() < 3) return MakeHull(*shape.vertices, scale);
      if (std::unique_ptr<btCollisionShape> mesh = MakeMesh(part, shape, scale)) return mesh;
      return MakeHull(*shape.vertices, scale);
  }
  return nullptr;
}

TriangleMesh::~TriangleMesh() = default;

}  // namespace Engine::PhysicsDetail
