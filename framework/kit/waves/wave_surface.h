#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/mesh.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// A flat square plane with a small patch of cells in it that can move about without the vertex
/// list changing size: a move reuses the slots that the new patch no longer needs. Coordinates are
/// the mesh's own; heights are y. Vertices are found by their (x, z) cut to whole numbers.
class WaveSurface {
 public:
  /// How far from the plane's middle a patch centre may go, along each axis. Farther, the patch's
  /// corners would leave the range of the whole-number keys.
  static constexpr float kFarthestCentre = 2e9f;

  /// `halfWidth` W of the whole plane (also the texture scale), cell size S, N cells a side.
  WaveSurface(float halfWidth, float cellSize, int cells);

  /// The height of a vertex made for the border (true) or for the patch (false). Called once for
  /// every vertex made, in layout order.
  std::function<float(bool isBorder)> newHeight = [](bool) { return 0.0f; };
  /// Called after a vertex slot got a new place: `isReused` is false in the first build.
  std::function<void(int slot, bool isReused)> vertexMade = [](int, bool) {};

  /// The first layout, around (0, 0), with a new vertex for every key.
  void Build();
  /// Moves the patch's centre and reuses slots; false if the centre stays. A layout that needs more
  /// new vertices than there are free slots (far out, where corners one cell apart no longer land
  /// on whole cells) is refused with an error, and the surface stays as it was.
  bool MoveTo(int centerX, int centerZ);
  /// Moves the patch onto the whole cell nearest to (x, z), halves going to the even neighbour. On
  /// an axis whose coordinate is not a number the centre stays; beyond `kFarthestCentre` it stops
  /// at the farthest cell within it.
  bool CentreOn(float x, float z);

  int CenterX() const { return centerX_; }
  int CenterZ() const { return centerZ_; }
  /// Strictly inside the patch.
  bool IsInPatch(const Vec3& pos) const;
  /// (pos.x, h, pos.z) with h the height under the point; 0 off the patch.
  Vec3 PointOn(const Vec3& pos) const;
  /// The upward unit normal under the point; up off the patch.
  Vec3 NormalAt(const Vec3& pos) const;

  /// The slot of the vertex with that key, or -1.
  int Find(int x, int z) const;
  std::vector<Vec3>& Vertices() { return vertices_; }
  const std::vector<Vec3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  /// Writes the lists into the mesh, with normals and bounds.
  void Upload(Engine::Mesh& mesh) const;

 private:
  using Corner = std::function<int(float x, float z, bool isBorder)>;
  void Bounds();
  /// Walks the layout's quads in order, appending their triangles to `triangles` if given.
  void Lay(const Corner& corner, std::vector<int>* triangles);
  /// The centre of the whole cell nearest to `v` on one axis, or `current` if `v` is not a number.
  int NearestCentre(float v, int current) const;
  int AddPoint(float x, float z, bool isBorder);
  int AddPointReusing(float x, float z, bool isBorder);
  /// The cell's near corner, its far corner and the third corner of the triangle under the point,
  /// as slots; false when the point is off the patch or a corner is missing.
  bool CellUnder(const Vec3& pos, int& near, int& far, int& third) const;

  float halfWidth_;
  float cellSize_;
  int cells_;
  int centerX_ = 0;
  int centerZ_ = 0;
  float x1_ = 0, x2_ = 0, z1_ = 0, z2_ = 0;
  std::vector<Vec3> vertices_;
  std::vector<Vec2> uv_;
  std::vector<Vec2i> keys_;
  std::vector<int> triangles_;
  std::vector<bool> isSlotUsed_;
};

/// The nearest point to `point` of the segment from `origin` to `end`, all in 2D.
Vec2 FindNearestPointOnLine(Vec2 origin, Vec2 end, Vec2 point);

}  // namespace Corvane
