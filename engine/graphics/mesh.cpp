/*
 * Holds and edits a triangle mesh as parallel vertex channels, one shared index list and the
 * sub-mesh ranges laid over it. Edits to a range's length shift the ranges behind it, so the list
 * stays packed, and each change to the contents raises the version. A mesh is filled either by the
 * setters, positions first since the bounds and the single-colour fill depend on them, or by
 * `Append`, which pads all channels to full length. The setters don't compare channel lengths or
 * index values; `Check` does, and `Optimize` runs it before it rewrites anything.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/data/assets.h"
#include "engine/graphics/mesh_recipe.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Load(Assets& assets, const std::string& name) {
  // Checking a recipe means building it: the mesh that the check builds is the one kept, since a
  // level's scenery takes a good part of its loading time to build. Nor is the parsed file kept:
  // the scenery's files parsed take more memory than their meshes.
  MeshRecipe recipe;
  // Made before the read so that the callback has a place to move its result into; that assignment
  // replaces the whole mesh, its version included.
  auto mesh = std::make_shared<Mesh>();
  assets.ReadFields(FieldsOf(recipe), assets.ParseData(name),
                    [&] { *mesh = recipe.BuildChecked(); });
  return mesh;
}

// The version counts on instead of starting over, so a holder of an older copy still sees a
// difference.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  indices_.clear();
  subMeshes_.clear();
  bounds_ = {};
  Changed();
}

// The change is counted through `RecalculateBounds`. The other channels keep their old lengths, so
// a caller that alters the number of vertices must set or empty those too before `Check` passes.
void Mesh::SetVertices(std::vector<Vec3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetUv(std::vector<Vec2> uv) {
  uv_ = std::move(uv);
  Changed();
}

// Sized by the positions of this moment, so it has to follow `SetVertices`; without vertices the
// channel ends up empty.
void Mesh::SetColor(const Color& color) { SetColors(std::vector<Color>(vertices_.size(), color)); }

void Mesh::SetTriangles(std::vector<int> indices) {
  if (indices.size() % 3 != 0) throw Error("a mesh's index count must be a multiple of 3");
  // The size is read before the move below empties `indices`. An empty list still leaves one
  // sub-mesh, of no indices.
  subMeshes_ = {SubMesh{0, static_cast<int>(indices.size())}};
  indices_ = std::move(indices);
  Changed();
}

void Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    throw Error("the mesh has no sub-mesh {} (it has {})", subMesh, SubMeshCount());
  }
  if (indices.size() % 3 != 0) throw Error("a sub-mesh's index count must be a multiple of 3");
  SubMesh& target = subMeshes_[subMesh];
  const int start = target.indexStart;
  const int oldEnd = start + target.indexCount;
  // Signed, since the range may shrink: putting 3 indices in place of the 6 at 3..8 gives -3, and
  // a sub-mesh that began at 9 then begins at 6.
  const int growth = static_cast<int>(indices.size()) - target.indexCount;
  indices_.erase(indices_.begin() + start, indices_.begin() + oldEnd);
  indices_.insert(indices_.begin() + start, indices.begin(), indices.end());
  target.indexCount = static_cast<int>(indices.size());
  // What lay after the old range moves with its end; an empty neighbour at the same start keeps
  // its place in the order of the sub-meshes.
  for (int i = 0; i < SubMeshCount(); ++i) {
    SubMesh& other = subMeshes_[i];
    // With three empty sub-meshes all at 0, giving 6 indices to number 1 leaves number 0 at 0 and
    // moves number 2 to 6. Without the comparison of `i`, number 2 would go on pointing at the
    // start of number 1's triangles.
    const bool isAfter = other.indexStart > start || (other.indexStart == start && i > subMesh);
    if (i != subMesh && isAfter && other.indexStart >= oldEnd) other.indexStart += growth;
  }
  Changed();
}

std::vector<int> Mesh::Indices(int subMesh) const {
  const SubMesh& range = GetSubMesh(subMesh);
  return {indices_.begin() + range.indexStart,
          indices_.begin() + range.indexStart + range.indexCount};
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) throw Error("a mesh cannot have {} sub-meshes", count);
  if (count < SubMeshCount()) {
    int end = 0;
    for (int i = 0; i < count; ++i) {
      // The furthest end among those kept, not the last one's, because `SetSubMesh` may have laid
      // the ranges in any order. Keeping two of {0, 6}, {6, 3}, {9, 12} cuts the list to 9
      // indices.
      end = std::max(end, subMeshes_[i].indexStart + subMeshes_[i].indexCount);
    }
    indices_.resize(end);
    subMeshes_.resize(count);
  }
  while (SubMeshCount() < count) subMeshes_.push_back({static_cast<int>(indices_.size()), 0});
  Changed();
}

// The reference points into `subMeshes_`, so it must not be held across a call that changes the
// number of sub-meshes.
const SubMesh& Mesh::GetSubMesh(int index) const {
  if (index < 0 || index >= SubMeshCount()) {
    throw Error("the mesh has no sub-mesh {} (it has {})", index, SubMeshCount());
  }
  return subMeshes_[index];
}

void Mesh::SetSubMesh(int index, const SubMesh& subMesh) {
  if (index < 0 || index >= SubMeshCount()) {
    throw Error("the mesh has no sub-mesh {} (it has {})", index, SubMeshCount());
  }
  // Only the range itself is tested: it may overlap another sub-mesh or leave indices that none
  // covers.
  if (subMesh.indexStart < 0 || subMesh.indexCount < 0 || subMesh.indexCount % 3 != 0 ||
      subMesh.indexStart + subMesh.indexCount > static_cast<int>(indices_.size())) {
    throw Error("sub-mesh {} from {} for {} lies outside the {} indices", index, subMesh.indexStart,
                subMesh.indexCount, indices_.size());
  }
  subMeshes_[index] = subMesh;
  Changed();
}

void Mesh::RecalculateNormals() {
  // Summed in a list of its own, so that the throw below leaves the old normals untouched.
  std::vector<Vec3> sums(vertices_.size(), kZero);
  const int count = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      throw Error("a mesh's triangle {} points past its {} vertices", i / 3, count);
    }
    // The cross product's length is twice the area, which weights the faces.
    const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sums[a] += face;
    sums[b] += face;
    sums[c] += face;
  }
  for (Vec3& normal : sums) {
    const Vec3 unit = Normalized(normal);
    // A vertex that no triangle uses has nothing to sum, and opposite faces can cancel out; up
    // stands in where no direction is left.
    normal = unit == kZero ? kUp : unit;
  }
  normals_ = std::move(sums);
  Changed();
}

void Mesh::RecalculateBounds() {
  bounds_ = {};
  // The box grows from a real vertex, so the default bounds do not stretch it; a mesh without
  // vertices keeps those defaults.
  if (!vertices_.empty()) bounds_ = {vertices_.front(), vertices_.front()};
  for (const Vec3& vertex : vertices_) bounds_.Include(vertex);
  Changed();
}

namespace {

/// Makes room for `count` more, growing by half again at least, so that appending part after part
/// stays linear.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t count) {
  const std::size_t needed = list.size() + count;
  // Reserving just what is needed would move the whole list at nearly every append. At capacity
  // 100, needing 110 reserves 150, while needing 190 reserves 190.
  if (needed > list.capacity()) list.reserve(std::max(needed, list.capacity() * 3 / 2));
}

}  // namespace

void Mesh::Append(const Mesh& other, const Pose& pose, int subMesh, const Color& tint) {
  const std::size_t base = vertices_.size();
  const std::size_t count = other.vertices_.size();
  const bool wasEmpty = vertices_.empty();
  // The channels are first brought level with the positions. Otherwise the values pushed below
  // would land on earlier vertices than the ones they belong to.
  if (colors_.empty() && !wasEmpty) colors_.assign(base, Color{});
  if (uv_.size() != base) uv_.resize(base, Vec2(0));
  if (normals_.size() != base) normals_.resize(base, kUp);
  MakeRoom(vertices_, count);
  MakeRoom(normals_, count);
  MakeRoom(colors_, count);
  MakeRoom(uv_, count);

  // Scenery merges thousands of parts into one mesh: the pose is made a matrix once, and the
  // bounds only take in what is new.
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  // Scales first and turns afterwards, so the scale acts along the other mesh's own axes.
  const glm::mat3 place =
      turn * glm::mat3(pose.scale.x, 0, 0, 0, pose.scale.y, 0, 0, 0, pose.scale.z);
  if (wasEmpty && count > 0) {
    const Vec3 first = pose.position + place * other.vertices_.front();
    bounds_ = {first, first};
  }
  Vec3 low = bounds_.min, high = bounds_.max;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 vertex = pose.position + place * other.vertices_[i];
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
    vertices_.push_back(vertex);
  }
  bounds_ = {low, high};
  // A turn keeps a normal's length; only a scale needs it made whole again.
  const bool isScaled = pose.scale != kOne;
  // Normals take the inverse scale to stay square to their faces. Stretched by (2, 1, 1), a slope
  // along (1, -1, 0) becomes (2, -1, 0); its normal (1, 1, 0) becomes (0.5, 1, 0), and their dot
  // product is still 0.
  const glm::mat3 bend = isScaled ? turn * glm::mat3(1 / pose.scale.x, 0, 0, 0, 1 / pose.scale.y, 0,
                                                     0, 0, 1 / pose.scale.z)
                                  : turn;
  const std::size_t normals = std::min(count, other.normals_.size());
  for (std::size_t i = 0; i < normals; ++i) {
    const Vec3 turned = bend * other.normals_[i];
    normals_.push_back(isScaled ? Normalized(turned) : turned);
  }
  normals_.resize(base + count, kUp);
  const std::size_t colors = std::min(count, other.colors_.size());
  for (std::size_t i = 0; i < colors; ++i) colors_.push_back(other.colors_[i] * tint);
  // A vertex without a colour counts as white, so the tint alone is its colour.
  colors_.resize(base + count, tint);
  uv_.insert(uv_.end(), other.uv_.begin(),
             other.uv_.begin() + static_cast<std::ptrdiff_t>(std::min(count, other.uv_.size())));
  uv_.resize(base + count, Vec2(0));

  // A pose that mirrors turns the triangles inside out unless their corners swap.
  const bool mirrors = pose.scale.x * pose.scale.y * pose.scale.z < 0;
  for (int s = 0; s < other.SubMeshCount(); ++s) {
    const int target = subMesh + s;
    // Any gap is filled with empty sub-meshes: appending into 3 where only 0 exists makes 1, 2 and
    // 3. It must come before `AppendTriangles`, which does not test its sub-mesh number.
    if (target >= SubMeshCount()) SetSubMeshCount(target + 1);
    const SubMesh& from = other.GetSubMesh(s);
    AppendTriangles(std::span(other.indices_).subspan(from.indexStart, from.indexCount),
                    static_cast<int>(base), mirrors, target);
  }
  Changed();
}

// Leaves the version alone, since the contents stay the same and no copy needs renewing.
void Mesh::Compact() {
  vertices_.shrink_to_fit();
  normals_.shrink_to_fit();
  colors_.shrink_to_fit();
  uv_.shrink_to_fit();
  indices_.shrink_to_fit();
}

void Mesh::AppendTriangles(std::span<const int> indices, int base, bool mirrors, int subMesh) {
  // Besides saving work, this keeps the dereference below valid: inserting nothing could return
  // the list's end. Counting the change is left to the caller.
  if (indices.empty()) return;
  SubMesh& target = subMeshes_[subMesh];
  const int start = target.indexStart;
  const int oldEnd = start + target.indexCount;
  const int growth = static_cast<int>(indices.size());
  // Inserting at the range's end costs only what follows it, nothing when it is the last range.
  MakeRoom(indices_, indices.size());
  // The position is worked out after `MakeRoom`, which may move the list and so invalidate earlier
  // iterators.
  int* const added = &*indices_.insert(indices_.begin() + oldEnd, indices.begin(), indices.end());
  for (int i = 0; i < growth; ++i) added[i] += base;
  if (mirrors) {
    // Corners (0, 1, 2) become (0, 2, 1), which reverses the winding and keeps the first corner.
    for (int i = 0; i + 2 < growth; i += 3) std::swap(added[i + 1], added[i + 2]);
  }
  target.indexCount += growth;
  // The same moves as SetTriangles: what lay after the range moves with its end.
  for (int i = 0; i < SubMeshCount(); ++i) {
    SubMesh& other = subMeshes_[i];
    const bool isAfter = other.indexStart > start || (other.indexStart == start && i > subMesh);
    if (i != subMesh && isAfter && other.indexStart >= oldEnd) other.indexStart += growth;
  }
}

void Mesh::Check() const {
  const std::size_t count = vertices_.size();
  auto checkChannel = [&](std::size_t size, const char* name) {
    // Length zero means that the channel is absent. `Optimize` relies on this: a channel that is
    // not empty can be read at every valid index.
    if (size != 0 && size != count) {
      throw Error("a mesh has {} {} for {} vertices", size, name, count);
    }
  };
  checkChannel(normals_.size(), "normals");
  checkChannel(colors_.size(), "colours");
  checkChannel(uv_.size(), "texture coordinates");
  for (std::size_t i = 0; i < indices_.size(); ++i) {
    if (indices_[i] < 0 || static_cast<std::size_t>(indices_[i]) >= count) {
      throw Error("a mesh's index {} is {}, but it has {} vertices", i, indices_[i], count);
    }
  }
}

namespace {

/// A vertex's channels as bits, so that equal keys draw the same; -0 and 0 stay apart.
struct VertexKey {
  // Three words for the position, then three for a normal, four for a colour and two for
  // coordinates where the mesh has them. Keys of one mesh thus have the same layout and compare
  // word by word.
  std::vector<std::uint32_t> bits;

  bool operator==(const VertexKey&) const = default;
};

struct VertexKeyHash {
  std::size_t operator()(const VertexKey& key) const {
    std::uint64_t hash = 1469598103934665603ull;
    // Unsigned arithmetic wraps by definition, so overflow is harmless here. A collision costs
    // only a comparison, as the map still compares the full bits.
    for (const std::uint32_t word : key.bits) hash = (hash ^ word) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
  }
};

void AddBits(std::vector<std::uint32_t>& bits, std::initializer_list<float> values) {
  // Comparing bits also lets a NaN equal itself, which comparing floats would not.
  for (const float value : values) bits.push_back(std::bit_cast<std::uint32_t>(value));
}

}  // namespace

void Mesh::Optimize() {
  Check();
  const bool hasNormals = !normals_.empty();
  const bool hasColors = !colors_.empty();
  const bool hasUv = !uv_.empty();
  const auto keyOf = [&](int i) {
    VertexKey key;
    const Vec3& p = vertices_[i];
    AddBits(key.bits, {p.x, p.y, p.z});
    if (hasNormals) AddBits(key.bits, {normals_[i].x, normals_[i].y, normals_[i].z});
    if (hasColors) AddBits(key.bits, {colors_[i].r, colors_[i].g, colors_[i].b, colors_[i].a});
    if (hasUv) AddBits(key.bits, {uv_[i].x, uv_[i].y});
    return key;
  };

  // The new number of each old vertex, or -1 until a triangle reaches it; a key is thus built once
  // per used vertex, however many triangles share it.
  std::vector<int> newOf(vertices_.size(), -1);
  std::unordered_map<VertexKey, int, VertexKeyHash> firstWithKey;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  // Indices are visited in order, so the numbering depends on the triangles alone.
  for (int& index : indices_) {
    int& renumbered = newOf[index];
    if (renumbered < 0) {
      // The number offered is the one the vertex gets if its key is new. For indices 4, 2, 7, 7,
      // 2, 9, where 9 equals 4 bit for bit, the list becomes 0, 1, 2, 2, 1, 0 and three vertices
      // remain.
      const auto [found, isNew] =
          firstWithKey.try_emplace(keyOf(index), static_cast<int>(vertices.size()));
      if (isNew) {
        vertices.push_back(vertices_[index]);
        if (hasNormals) normals.push_back(normals_[index]);
        if (hasColors) colors.push_back(colors_[index]);
        if (hasUv) uv.push_back(uv_[index]);
      }
      renumbered = found->second;
    }
    index = renumbered;
  }
  // Replaced only after the loop, because `keyOf` and the copies above read the old lists by old
  // index.
  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  colors_ = std::move(colors);
  uv_ = std::move(uv);
  // The box can shrink here, as dropped vertices no longer count; the call also records the
  // change.
  RecalculateBounds();
}

}  // namespace Engine
