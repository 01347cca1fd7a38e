#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/math.h"

namespace Engine {

class Assets;

/// A range of a mesh's index list that is drawn with one material, three indices a triangle.
struct SubMesh {
  int indexStart = 0;
  int indexCount = 0;

  bool operator==(const SubMesh&) const = default;
};

/// Triangles with per-vertex positions, normals, colours and texture coordinates, in the space of
/// the object that shows it. Its index list holds the sub-meshes end to end; sub-mesh i is drawn
/// with the renderer's material i. Everything can be changed while the game runs; the drawing
/// picks up a change in the next frame.
///
/// A mesh file is text: see engine/graphics/mesh_recipe.h.
class Mesh {
 public:
  Mesh() = default;

  static std::shared_ptr<Mesh> Load(Assets& assets, const std::string& name);

  /// Empties every list, the sub-meshes included.
  void Clear();

  const std::vector<Vec3>& Vertices() const { return vertices_; }
  const std::vector<Vec3>& Normals() const { return normals_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<Vec2>& Uv() const { return uv_; }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

  /// A channel other than the positions is either empty or as long as the positions; a missing
  /// normal is drawn as up, a missing colour as white, a missing coordinate as zero.
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetColors(std::vector<Color> colors);
  void SetUv(std::vector<Vec2> uv);
  /// Gives every vertex one colour.
  void SetColor(const Color& color);

  /// The whole index list, sub-mesh after sub-mesh.
  const std::vector<int>& Triangles() const { return indices_; }
  /// Replaces the whole index list and makes it the only sub-mesh.
  void SetTriangles(std::vector<int> indices);
  /// Replaces one sub-mesh's indices; the others keep theirs and move along. Throws for an index
  /// out of range or a count that is not a multiple of three.
  void SetTriangles(const std::vector<int>& indices, int subMesh);
  /// The indices of one sub-mesh.
  std::vector<int> Indices(int subMesh) const;

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  /// New sub-meshes are empty and sit at the end of the index list; dropped ones lose their
  /// indices.
  void SetSubMeshCount(int count);
  const SubMesh& GetSubMesh(int index) const;
  /// Lays a sub-mesh over a range of the index list as it stands; throws if it reaches outside.
  void SetSubMesh(int index, const SubMesh& subMesh);
  const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }

  /// One normal per vertex: the area-weighted mean of the faces that share it. Corners that are
  /// not shared therefore stay sharp, which is how flat-shaded meshes are made.
  void RecalculateNormals();
  void RecalculateBounds();
  /// In the mesh's own space, as of the last change of the positions or the last recalculation.
  const Bounds& GetBounds() const { return bounds_; }

  /// Counts every change, so that whoever keeps a copy on a graphics card knows when to renew it.
  std::uint64_t Version() const { return version_; }

  /// Appends another mesh, moved by `pose` and its colours multiplied by `tint`, as new vertices;
  /// its sub-mesh i goes into sub-mesh `subMesh` + i, which is made if there is none.
  void Append(const Mesh& other, const Pose& pose = {}, int subMesh = 0, const Color& tint = {});

  /// Gives back the room that the lists grew into beyond what they hold.
  void Compact();

  /// Throws if an index points past the vertices or a channel has the wrong length.
  void Check() const;

  /// Merges vertices that agree bit for bit in every channel, drops the ones no triangle uses and
  /// numbers the rest in the order in which the index list first reaches them, so that drawing
  /// reads the vertices forward. The triangles, the order of their corners and the sub-meshes stay
  /// as they are; the bounds follow. Throws, changing nothing, where `Check` would.
  void Optimize();

 private:
  void Changed() { ++version_; }
  /// Adds triangles at the end of a sub-mesh's range, moving the ranges after it.
  /// `base` is added to each index, and `mirrors` swaps each triangle's last two corners.
  void AppendTriangles(std::span<const int> indices, int base, bool mirrors, int subMesh);

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<Vec2> uv_;
  std::vector<int> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
