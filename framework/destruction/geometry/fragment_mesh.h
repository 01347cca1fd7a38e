#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/graphics/mesh.h"
#include "framework/destruction/geometry/source_mesh.h"

namespace Corvane {

/// The back wall a piece gets: none; a copy of its front at the same places, facing back; or a
/// copy moved toward the mesh's origin by the wall's width, with a rim along the cut edges.
enum class TypeBackWall : std::int32_t { not_ = 0, thin = 10, fat = 20 };

constexpr auto EnumNames(TypeBackWall) {
  return std::to_array<EnumName<TypeBackWall>>(
      {{"not", TypeBackWall::not_}, {"thin", TypeBackWall::thin}, {"fat", TypeBackWall::fat}});
}

/// How far a vertex outside the selection is pulled toward it: half way, or a fresh random
/// fraction from 0.3 to 0.7 for each pulled vertex.
enum class Razrezaem : std::int32_t { rovno_5 = 0, random_3_7 = 1 };

/// A piece of a mesh, ready to become a mesh of its own. Positions are in the source mesh's space,
/// less `offsetCenter`.
struct ParamMeshBreakOb {
  /// The front vertices, then, with a back wall, as many back vertices.
  std::vector<Vec3> newVertices;
  /// Every sub-mesh's triangles, one after another.
  std::vector<int> newTriangles;
  /// One per sub-mesh of the source, in its order.
  std::vector<Engine::SubMesh> newSubMesh;
  /// The lowest x, y and z, then the highest x, y and z: the whole vertex that holds each.
  std::array<Vec3, 6> verticesForCol{};
  /// The centre of the piece's extent, taken off every position; zero if it was not.
  Vec3 offsetCenter{0, 0, 0};
  /// One per entry of `newVertices`.
  std::vector<Vec2> newUV1;

  bool operator==(const ParamMeshBreakOb&) const = default;
};

/// Source vertex indices to piece vertex indices. Entries are only added, each numbered by how
/// many came before it, so the order of adding is the order of the piece's vertices.
class VerticesOldNew {
 public:
  /// `sourceCount`, the number of the source's vertices, lets the first entry make all the room.
  explicit VerticesOldNew(int sourceCount = 0) : sourceCount_(sourceCount) {}

  /// The new index of a source vertex, or -1.
  int Find(int source) const {
    return source >= 0 && source < static_cast<int>(newIndex_.size()) ? newIndex_[source] : -1;
  }
  /// Adds the vertex if it is new; returns its new index either way.
  int Add(int source);
  int Count() const { return static_cast<int>(sources_.size()); }
  /// The source vertices in new-index order.
  const std::vector<int>& Sources() const { return sources_; }

 private:
  std::vector<int> sources_;
  /// By source index, -1 for none; grown as far as the highest source added.
  std::vector<int> newIndex_;
  int sourceCount_;
};

/// The vertices within the box, faces included, in ascending source order. A coordinate that is
/// not a number is never inside. This reads every vertex.
VerticesOldNew Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                  const Vec3& OtDoMax);
/// The same, and appends each selected source index to `buf_ListAllVerticesOld`.
VerticesOldNew Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                  const Vec3& OtDoMax, std::vector<int>& buf_ListAllVerticesOld);

/// True if the point lies within the box, faces included.
bool InsideClosedBox(const Vec3& v, const Vec3& min, const Vec3& max);

/// Builds the piece of every triangle that touches the selection in `VerticesOldNew`, adding the
/// triangles' other corners to it. Outside corners are pulled toward the selection (drawing from
/// `Rand`'s floats with `random_3_7`), the back wall is added, and with `isChangeCenter` the piece
/// is moved so that its extent is centred on zero. The mesh must pass `SourceMesh::Check`.
///
/// `candidates`, if given, lists in ascending order the triangles (index offset / 3) that may
/// touch the selection, and the builder walks only those and finds a cut triangle's neighbours by
/// their corners. Without it, the builder walks the whole index list and searches its lists one
/// entry at a time: the plain way, kept as the reference that the fast one must equal.
ParamMeshBreakOb CreatMesh(const SourceMesh& OldMesh, VerticesOldNew& VerticesOldNew,
                           Razrezaem razrezaem, TypeBackWall typeBackWall, bool isChangeCenter,
                           float widthWall, const std::vector<int>* candidates = nullptr);

}  // namespace Corvane
