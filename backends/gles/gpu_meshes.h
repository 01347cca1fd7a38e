#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "backends/gles/mesh_clusters.h"
#include "engine/graphics/mesh.h"

namespace Backends {

/// A mesh as the graphics card holds it.
struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  /// Each sub-mesh's runs of triangles by place, into the index buffer.
  std::vector<std::vector<MeshCluster>> subMeshes;
};

/// The graphics card's copies of meshes, renewed when a mesh changes and dropped once nothing
/// holds it.
class GpuMeshes {
 public:
  GpuMeshes() = default;
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  /// Binds the mesh's vertex array, uploading it first if it changed.
  const GpuMesh& Bind(const std::shared_ptr<const Engine::Mesh>& mesh);
  /// Drops the copies of meshes that have gone.
  void Collect();

 private:
  struct Entry {
    std::weak_ptr<const Engine::Mesh> mesh;
    std::uint64_t version = 0;
    GpuMesh gpu;
  };

  static void Upload(const Engine::Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);

  /// Keyed by address for lookups only; nothing is drawn in this order.
  std::map<const Engine::Mesh*, Entry> entries_;
};

/// The vertex of everything drawn from a mesh: 36 bytes.
struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};

/// The vertex of lines, trails, sprites and particles, built anew every frame.
struct QuadVertex {
  Engine::Vec3 position;
  std::uint8_t color[4];
  Engine::Vec2 uv;
};

/// A colour as four bytes.
void PackColor(const Engine::Color& color, std::uint8_t out[4]);

}  // namespace Backends
