#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Holds the mesh that a `MeshRenderer` on the same object draws. Like materials, the mesh is
/// shared until `GetMesh` gives the object a copy of its own.
class MeshFilter : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  /// The object's own copy, made on first use (an empty mesh if it had none).
  const std::shared_ptr<Mesh>& GetMesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool isOwnCopy_ = false;
};

/// Draws the mesh of the `MeshFilter` on its object, sub-mesh i with material i. Sub-meshes
/// without a material are not drawn.
class MeshRenderer : public Renderer {
 public:
  /// The mesh to draw, or null.
  std::shared_ptr<Mesh> GetDrawnMesh() const;
  Bounds WorldBounds() const override;
};

}  // namespace Engine
