/*
 * Passes the mesh held by the filter to the renderer on the same object and measures it in the
 * world, copying the mesh only when the object asks for its own.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/data/codecs.h"

namespace Engine {

void MeshFilter::DeclareFields(Fields& fields) { fields.Data("mesh", mesh_); }

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // The mesh given may be in use elsewhere, so the next `GetMesh` has to copy again.
  isOwnCopy_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
  if (!isOwnCopy_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    isOwnCopy_ = true;
  }
  return mesh_;
}

std::shared_ptr<Mesh> MeshRenderer::GetDrawnMesh() const {
  const MeshFilter* filter = GetObject().Get<MeshFilter>();
  return filter != nullptr ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const std::shared_ptr<Mesh> mesh = GetDrawnMesh();
  const Pose& pose = GetObject().WorldPose();
  if (!mesh || mesh->VertexCount() == 0) return {pose.position, pose.position};
  return mesh->GetBounds().Transformed(pose);
}

}  // namespace Engine
