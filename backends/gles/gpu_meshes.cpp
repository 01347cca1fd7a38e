/*
 * Keeps one vertex array and two buffers for each mesh in use. `Bind` compares the cached entry
 * with the mesh and uploads again only when the mesh or its version differs; `Upload` takes the
 * triangle order from `ClusterMesh` and interleaves the vertices to suit it. Entries hold weak
 * pointers, so the cache keeps no mesh alive, and `Collect` has to be called to release the copies
 * of dead ones. The GL context must be current throughout, also on destruction.
 */
#include "backends/gles/gpu_meshes.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "backends/gles/gl.h"

namespace Backends {

// Clamped first, so that a channel of 1.5 gives 255 instead of overflowing the byte; 0.5 becomes
// 127.5 and rounds to 128.
void PackColor(const Engine::Color& color, std::uint8_t out[4]) {
  const Engine::Vec4 v = glm::clamp(color.ToVec4(), Engine::Vec4(0), Engine::Vec4(1)) * 255.0f;
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(v[i]));
}

GpuMeshes::~GpuMeshes() {
  for (auto& [key, entry] : entries_) Free(entry.gpu);
}

// The mesh must not be null, as its version is read. The returned reference stays valid until
// `Collect` drops the entry, since a map does not move its elements.
const GpuMesh& GpuMeshes::Bind(const std::shared_ptr<const Engine::Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A new mesh may get the address of one that has died. The old weak pointer no longer locks to
  // it, so the stale copy is replaced even if the versions agree. A new entry fails the same test.
  if (entry.mesh.lock() != mesh || entry.version != mesh->Version()) {
    if (entry.gpu.vertexArray == 0) {
      glGenVertexArrays(1, &entry.gpu.vertexArray);
      glGenBuffers(1, &entry.gpu.vertexBuffer);
      glGenBuffers(1, &entry.gpu.indexBuffer);
    }
    entry.mesh = mesh;
    entry.version = mesh->Version();
    Upload(*mesh, entry.gpu);
  }
  glBindVertexArray(entry.gpu.vertexArray);
  return entry.gpu;
}

void GpuMeshes::Collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshes::Upload(const Engine::Mesh& mesh, GpuMesh& gpu) {
  ClusteredMesh clustered = ClusterMesh(mesh);
  const auto count = static_cast<int>(clustered.vertexOrder.empty() ? mesh.VertexCount()
                                                                    : clustered.vertexOrder.size());
  std::vector<MeshVertex> vertices(count);
  for (int v = 0; v < count; ++v) {
    // `vertexOrder[v]` is the mesh's vertex that goes to place v; an empty order keeps the mesh's
    // own.
    const int i = clustered.vertexOrder.empty() ? v : clustered.vertexOrder[v];
    MeshVertex& vertex = vertices[v];
    const Engine::Vec3 position = mesh.Vertices()[i];
    // Normals, texture coordinates and colours may be missing or shorter than the vertices; the
    // rest get an upward normal, zero coordinates and the default colour.
    const Engine::Vec3 normal = i < std::ssize(mesh.Normals()) ? mesh.Normals()[i] : Engine::kUp;
    const Engine::Vec2 uv = i < std::ssize(mesh.Uv()) ? mesh.Uv()[i] : Engine::Vec2(0);
    for (int k = 0; k < 3; ++k) {
      vertex.position[k] = position[k];
      vertex.normal[k] = normal[k];
    }
    vertex.uv[0] = uv.x;
    vertex.uv[1] = uv.y;
    PackColor(i < std::ssize(mesh.Colors()) ? mesh.Colors()[i] : Engine::Color{}, vertex.color);
  }
  const std::vector<std::uint32_t>& indices = clustered.indices;
  gpu.subMeshes = std::move(clustered.subMeshes);

  // Bound before the buffers, because the vertex array records the index buffer's binding and the
  // attribute layout set below.
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  // Normalised, so a shader reads byte 255 as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

void GpuMeshes::Free(GpuMesh& gpu) {
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  glDeleteVertexArrays(1, &gpu.vertexArray);
  gpu = {};
}

}  // namespace Backends
