/*
 * Keeps a square plane with a finer patch of cells as parallel lists, where one slot number
 * selects a vertex, its key, its texture point and its used flag. Lay walks a layout's corners:
 * Build runs it once to create vertices, while MoveTo runs it twice, to mark the slots still
 * needed and then to refill free ones. Height and normal queries find their triangle through the
 * keys. Build must come first, because without slots a move to another centre throws.
 */
#include "framework/kit/waves/wave_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace Corvane {

WaveSurface::WaveSurface(float halfWidth, float cellSize, int cells)
    : halfWidth_(halfWidth), cellSize_(cellSize), cells_(cells) {}

// Must follow each change of centre, as Lay and IsInPatch read these edges. Centre 40 with 10
// cells of 20 gives -60 to 140.
void WaveSurface::Bounds() {
  const float half = cellSize_ * static_cast<float>(cells_) / 2;
  x1_ = static_cast<float>(centerX_) - half;
  x2_ = static_cast<float>(centerX_) + half;
  z1_ = static_cast<float>(centerZ_) - half;
  z2_ = static_cast<float>(centerZ_) + half;
}

void WaveSurface::Lay(const Corner& corner, std::vector<int>* triangles) {
  const auto quad = [&](float xa, float za, float xb, float zb, bool isBorder) {
    const int a = corner(xa, za, isBorder);
    const int b = corner(xa, zb, isBorder);
    const int c = corner(xb, zb, isBorder);
    const int d = corner(xb, za, isBorder);
    // Both triangles share the diagonal from a to c and face up. CellUnder and NormalAt count on
    // this same split.
    if (triangles != nullptr) triangles->insert(triangles->end(), {a, b, c, a, c, d});
  };
  const float w = halfWidth_;
  // The border goes first, so the patch's four corners are made as border vertices and the cells
  // then find them by key. With 10 cells a side, the first build makes 4 plane corners, 4 points
  // on the plane's edge and 11 * 11 patch points: 129 vertices.
  quad(-w, -w, w, z1_, true);
  quad(-w, z1_, x1_, z2_, true);
  quad(x2_, z1_, w, z2_, true);
  quad(-w, z2_, w, w, true);
  for (int i = 0; i < cells_; ++i) {
    const float x = x1_ + cellSize_ * static_cast<float>(i);
    for (int j = 0; j < cells_; ++j) {
      const float z = z1_ + cellSize_ * static_cast<float>(j);
      quad(x, z, x + cellSize_, z + cellSize_, false);
    }
  }
}

int WaveSurface::Find(int x, int z) const {
  // A plain search: the list is small and fixed.
  const auto at = std::find(keys_.begin(), keys_.end(), Vec2i(x, z));
  return at == keys_.end() ? -1 : static_cast<int>(at - keys_.begin());
}

int WaveSurface::AddPoint(float x, float z, bool isBorder) {
  const Vec2i key(static_cast<int>(x), static_cast<int>(z));
  // Neighbouring quads share corners, so the first call for a key sets the height and later ones
  // get its slot.
  if (const int slot = Find(key.x, key.y); slot >= 0) return slot;
  vertices_.emplace_back(x, newHeight(isBorder), z);
  keys_.push_back(key);
  uv_.emplace_back(x / halfWidth_, z / halfWidth_);
  const int slot = static_cast<int>(vertices_.size()) - 1;
  // Called once all lists hold the vertex, so the callback can read it by slot.
  vertexMade(slot, false);
  return slot;
}

int WaveSurface::AddPointReusing(float x, float z, bool isBorder) {
  const Vec2i key(static_cast<int>(x), static_cast<int>(z));
  // Relies on the marking in MoveTo: a slot left free has a key the new layout doesn't use, so a
  // hit here is never a slot about to be overwritten.
  if (const int slot = Find(key.x, key.y); slot >= 0) return slot;
  int slot = static_cast<int>(isSlotUsed_.size()) - 1;
  while (slot >= 0 && isSlotUsed_[slot]) --slot;
  // Every layout has the same keys in number, so a free slot is always left.
  isSlotUsed_.at(slot) = true;
  vertices_[slot] = Vec3(x, newHeight(isBorder), z);
  keys_[slot] = key;
  uv_[slot] = Vec2(x / halfWidth_, z / halfWidth_);
  vertexMade(slot, true);
  return slot;
}

void WaveSurface::Build() {
  vertices_.clear();
  uv_.clear();
  keys_.clear();
  triangles_.clear();
  centerX_ = centerZ_ = 0;
  Bounds();
  Lay([this](float x, float z, bool isBorder) { return AddPoint(x, z, isBorder); }, &triangles_);
  // Fixes the number of flags at one per vertex; MoveTo only refills them.
  isSlotUsed_.assign(vertices_.size(), false);
}

bool WaveSurface::MoveTo(int centerX, int centerZ) {
  if (centerX == centerX_ && centerZ == centerZ_) return false;
  const int fromX = centerX_;
  const int fromZ = centerZ_;
  centerX_ = centerX;
  centerZ_ = centerZ;
  // Well inside the plane, moving a 10 by 10 patch one cell along x keeps 118 of 129 vertices,
  // heights included, and reuses 11 slots.
  std::fill(isSlotUsed_.begin(), isSlotUsed_.end(), false);
  Bounds();
  // Mark first, so that no slot the new layout still needs is handed out, and count the keys it
  // lacks: nothing changes until they are known to fit in the free slots.
  std::vector<Vec2i> missing;
  Lay(
      [this, &missing](float x, float z, bool) {
        const Vec2i key(static_cast<int>(x), static_cast<int>(z));
        const int slot = Find(key.x, key.y);
        if (slot >= 0) {
          isSlotUsed_[slot] = true;
        } else if (std::find(missing.begin(), missing.end(), key) == missing.end()) {
          missing.push_back(key);
        }
        return slot;
      },
      nullptr);
  const auto free = std::count(isSlotUsed_.begin(), isSlotUsed_.end(), false);
  if (static_cast<std::ptrdiff_t>(missing.size()) > free) {
    // Vertices, keys and triangles are still untouched here, so restoring the centre and its edges
    // undoes the move. The flags are reset by the next one.
    centerX_ = fromX;
    centerZ_ = fromZ;
    Bounds();
    throw Error(
        "the wave patch cannot move to ({}, {}): so far out its {} corners need {} new "
        "vertices and only {} are free",
        centerX, centerZ, vertices_.size(), missing.size(), free);
  }
  triangles_.clear();
  Lay([this](float x, float z, bool isBorder) { return AddPointReusing(x, z, isBorder); },
      &triangles_);
  return true;
}

int WaveSurface::NearestCentre(float v, int current) const {
  // Converting a NaN to int is undefined, so it must not get past here.
  if (std::isnan(v)) return current;
  // Halves go to the even neighbour: with cells of 20, 30 and 50 both give 40.
  const float farthest = std::floor(kFarthestCentre / cellSize_);
  // With cells of 20, 47 is 2.35 cells, rounds to 2 and gives 40. The clamp also catches
  // infinities and keeps the product within int.
  const float cell = std::clamp(std::nearbyint(v / cellSize_), -farthest, farthest);
  return static_cast<int>(cell) * static_cast<int>(cellSize_);
}

bool WaveSurface::CentreOn(float x, float z) {
  return MoveTo(NearestCentre(x, centerX_), NearestCentre(z, centerZ_));
}

bool WaveSurface::IsInPatch(const Vec3& pos) const {
  // A NaN coordinate fails these comparisons and so counts as off the patch.
  return x1_ < pos.x && pos.x < x2_ && z1_ < pos.z && pos.z < z2_;
}

bool WaveSurface::CellUnder(const Vec3& pos, int& near, int& far, int& third) const {
  if (!IsInPatch(pos)) return false;
  // Rounds down to a multiple of the cell size: with 20, x 47 lies between 40 and 60. The corners
  // are found only if the patch's edges are such multiples too, as with an even cell count and a
  // centre set by CentreOn.
  const float x0 = std::floor(pos.x / cellSize_) * cellSize_;
  const float z0 = std::floor(pos.z / cellSize_) * cellSize_;
  const float xb = x0 + cellSize_;
  const float zb = z0 + cellSize_;
  near = Find(static_cast<int>(x0), static_cast<int>(z0));
  if (near < 0) return false;
  far = Find(static_cast<int>(xb), static_cast<int>(zb));
  // Picks the nearer of the two corners off the diagonal. In a cell from 40 to 60 on both axes,
  // point (45, 55) is 10 from (40, 60) and 30 from (60, 40), so the first is taken.
  const bool towardZ =
      std::abs(pos.x - x0) + std::abs(pos.z - zb) < std::abs(pos.x - xb) + std::abs(pos.z - z0);
  third = towardZ ? Find(static_cast<int>(x0), static_cast<int>(zb))
                  : Find(static_cast<int>(xb), static_cast<int>(z0));
  return far >= 0 && third >= 0;
}

Vec3 WaveSurface::PointOn(const Vec3& pos) const {
  int near = 0, far = 0, third = 0;
  if (!CellUnder(pos, near, far, third)) return Vec3(pos.x, 0, pos.z);
  const auto flat = [](const Vec3& v) { return Vec2(v.x, v.z); };
  const Vec2 p = flat(pos);
  const Vec2 a = flat(vertices_[near]);
  const Vec2 b = flat(vertices_[far]);
  const Vec2 t = flat(vertices_[third]);
  const float y00 = vertices_[near].y;
  const float y11 = vertices_[far].y;
  const float yT = vertices_[third].y;
  const float d0 = glm::distance(p, a);
  const float d1 = glm::distance(p, b);
  // Blends by distance instead of solving the triangle's plane, and matches the vertex height at
  // each of the three corners. Midway along a diagonal rising from 0 to 2, hD is 1.
  const float hD = y00 + std::min(d0 / (d0 + d1), 1.0f) * (y11 - y00);
  const float w = glm::distance(p, FindNearestPointOnLine(a, b, p));
  const float dT = glm::distance(p, t);
  // On the diagonal w is 0 and hD stands; at the third corner dT is 0 and the result is yT.
  const float h = hD + std::min(w / (dT + w), 1.0f) * (yT - hD);
  return Vec3(pos.x, h, pos.z);
}

Vec3 WaveSurface::NormalAt(const Vec3& pos) const {
  int near = 0, far = 0, third = 0;
  if (!CellUnder(pos, near, far, third)) return kUp;
  const Vec3& p00 = vertices_[near];
  const Vec3& p11 = vertices_[far];
  const Vec3& pT = vertices_[third];
  // The third corner lies on one side of the diagonal or the other; both orders point up.
  const bool towardZ = static_cast<int>(pT.x) == static_cast<int>(p00.x);
  return glm::normalize(towardZ ? glm::cross(pT - p00, p11 - p00)
                                : glm::cross(p11 - p00, pT - p00));
}

void WaveSurface::Upload(Engine::Mesh& mesh) const {
  mesh.Clear();
  mesh.SetVertices(vertices_);
  mesh.SetUv(uv_);
  mesh.SetTriangles(triangles_);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  // Reused slots leave the index list jumping about the vertex list; the drawn copy is renumbered
  // so that it reads forward, while the slots here keep their numbers.
  mesh.Optimize();
}

Vec2 FindNearestPointOnLine(Vec2 origin, Vec2 end, Vec2 point) {
  Vec2 direction = end - origin;
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : Vec2(0);
  // The clamp keeps the result on the segment. From (0, 0) to (20, 20), point (5, 15) gives t of
  // about 14.14 and so (10, 10). If the ends coincide, the direction is zero and the origin comes
  // back.
  const float t = std::clamp(glm::dot(point - origin, direction), 0.0f, length);
  return origin + direction * t;
}

}  // namespace Corvane
