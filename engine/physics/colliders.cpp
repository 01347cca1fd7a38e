/*
 * Holds the box, sphere, capsule and mesh colliders, each of which turns its fields into the
 * ColliderShape that describes it. Validate throws for fields that make no shape, while the
 * setters for sizes and radii bring bad signs into range instead. Setters end in ShapeChanged,
 * which marks the collider's part stale if it has one.
 */
#include "engine/physics/colliders.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/mesh.h"

namespace Engine {
namespace {

void RequireNotNegative(float value, const char* name) {
  // Negated so that NaN, which fails every comparison, throws too.
  if (!(value >= 0)) throw Error("\"{}\" must not be negative, found {}", name, value);
}

// Empty lists pass. With 4 vertices, index 3 is the last allowed, and 4 or -1 throws.
void CheckMesh(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
  if (triangles.size() % 3 != 0) {
    throw Error("\"triangles\" holds {} indices, which is not three to a triangle",
                triangles.size());
  }
  for (const int index : triangles) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
      throw Error("\"triangles\" names vertex {} of {}", index, vertices.size());
    }
  }
}

}  // namespace

void BoxCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Data("size", size);
}

void BoxCollider::Validate() {
  RequireNotNegative(size.x, "size");
  RequireNotNegative(size.y, "size");
  RequireNotNegative(size.z, "size");
}

ColliderShape BoxCollider::Shape() const {
  return {.kind = ColliderShape::Kind::Box, .size = size};
}

void BoxCollider::SetSize(const Vec3& value) {
  // A size of (-1, 2, 3) becomes (1, 2, 3), though Validate would throw for it.
  size = glm::abs(value);
  ShapeChanged();
}

void SphereCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Data("radius", radius);
}

void SphereCollider::Validate() { RequireNotNegative(radius, "radius"); }

ColliderShape SphereCollider::Shape() const {
  return {.kind = ColliderShape::Kind::Sphere, .radius = radius};
}

void SphereCollider::SetRadius(float value) {
  radius = std::max(value, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Data("radius", radius);
  fields.Data("height", height);
  fields.Data("direction", direction);
}

void CapsuleCollider::Validate() {
  RequireNotNegative(radius, "radius");
  RequireNotNegative(height, "height");
}

ColliderShape CapsuleCollider::Shape() const {
  return {.kind = ColliderShape::Kind::Capsule,
          .radius = radius,
          .height = std::max(height, 2 * radius),
          .direction = direction};
}

void CapsuleCollider::SetRadius(float value) {
  radius = std::max(value, 0.0f);
  ShapeChanged();
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Data("mesh", mesh);
  fields.Data("convex", convex);
  fields.Data("vertices", vertices);
  fields.Data("triangles", triangles);
}

void MeshCollider::Validate() {
  if (mesh && !vertices.empty()) throw Error("a mesh collider takes a mesh or vertices, not both");
  // With a mesh set, the collider's own vertices are empty here, so any triangle indices of its
  // own throw as well.
  CheckMesh(vertices, triangles);
}

const std::vector<Vec3>& MeshCollider::Vertices() const {
  return mesh ? mesh->Vertices() : vertices;
}

const std::vector<int>& MeshCollider::Triangles() const {
  return mesh ? mesh->Triangles() : triangles;
}

// The shape points at the lists of the mesh or of this collider without copying them, so it must
// not outlive them or be kept across a SetMesh.
ColliderShape MeshCollider::Shape() const {
  return {.kind = convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh,
          .vertices = &Vertices(),
          .triangles = &Triangles()};
}

// Points of its own need no version, since SetMesh reports their change through ShapeChanged.
std::uint64_t MeshCollider::ShapeVersion() const { return mesh ? mesh->Version() : 0; }

void MeshCollider::SetConvex(bool value) {
  convex = value;
  ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> value) {
  mesh = std::move(value);
  // Validate refuses a mesh beside vertices, so the collider's own lists are emptied.
  vertices.clear();
  triangles.clear();
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
  // Checked before anything is assigned, so a throw leaves the old shape whole.
  CheckMesh(newVertices, newTriangles);
  mesh = nullptr;
  vertices = std::move(newVertices);
  triangles = std::move(newTriangles);
  ShapeChanged();
}

}  // namespace Engine
