#include "framework/destruction/geometry/break_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace Corvane {

namespace {

/// The slab's fixed reach across y and z.
constexpr int kSlabCount = 20;
/// More cells than this would not fit in memory; a box length that small is a data error.
constexpr std::int64_t kMostCells = 8'000'000;

/// Appends the boxes of the cluster's walk: each row along x, each row of it along y, and each
/// column of that along z, nearest first, plus before minus.
class OrderWriter {
 public:
  OrderWriter(std::vector<BoxKey>& keys, bool slab) : keys_(keys), slab_(slab) {}

  void Cluster(int count) {
    for (int i = 0; i < count; ++i) {
      if (i == 0) {
        Box({0, 0, 0});
        PoY(0, count);
      } else {
        Box({i, 0, 0});
        Box({-i, 0, 0});
        PoY(i, count - i);
        PoY(-i, count - i);
      }
    }
  }

 private:
  void Box(const BoxKey& key) { keys_.push_back(key); }

  void PoY(int x, int count) {
    if (slab_) count = kSlabCount;
    for (int j = 0; j < count; ++j) {
      if (j == 0) {
        PoZ(x, 0, count);
      } else {
        Box({x, j, 0});
        Box({x, -j, 0});
        PoZ(x, j, count - j);
        PoZ(x, -j, count - j);
      }
    }
  }

  void PoZ(int x, int y, int count) {
    if (slab_) count = kSlabCount;
    for (int k = 1; k < count; ++k) {
      Box({x, y, k});
      Box({x, y, -k});
    }
  }

  std::vector<BoxKey>& keys_;
  bool slab_;
};

/// Room for the bounds of the boxes from `first` to `last` on each axis, holding nothing yet.
std::array<BoxRow, 3> EmptyRows(const BoxKey& first, const BoxKey& last) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::array<BoxRow, 3> rows;
  for (int axis = 0; axis < 3; ++axis) {
    rows[axis].first = first[axis];
    rows[axis].lo.assign(std::max(0, last[axis] - first[axis] + 1), kInf);
    rows[axis].hi.assign(rows[axis].lo.size(), -kInf);
  }
  return rows;
}

Engine::Bounds VertexBounds(const std::vector<Vec3>& vertices) {
  Engine::Bounds bounds;
  if (vertices.empty()) return bounds;
  bounds.min = bounds.max = vertices.front();
  for (const Vec3& v : vertices) bounds.Include(v);
  return bounds;
}

}  // namespace

std::vector<BoxKey> ClusterOrder(int countPowerBox) {
  std::vector<BoxKey> keys;
  OrderWriter(keys, false).Cluster(countPowerBox);
  return keys;
}

std::vector<BoxKey> SlabOrder(int countPowerBox) {
  std::vector<BoxKey> keys;
  OrderWriter(keys, true).Cluster(countPowerBox);
  return keys;
}

BreakWalk::BreakWalk(SourceMesh mesh, const BreakPlan& plan, Search search)
    : mesh_(std::move(mesh)), plan_(plan) {
  mesh_.Check();
  if (!(plan.length > 0) || !std::isfinite(plan.length)) {
    throw Engine::Error("a break's box length must be positive, not {}", plan.length);
  }
  const float l = plan.length;
  if (plan.type == TypeBreakOb::part) {
    const float half = l / 2;
    // A box's bounds on an axis depend only on its place along it, so the rows of the sorted
    // search are made by the very same sums as the boxes.
    const auto boxAt = [&](const BoxKey& key) {
      const Vec3 centre = plan.posLocBoom + l * Vec3(key);
      return BreakBox{key, centre - Vec3(half), centre + Vec3(half)};
    };
    const std::vector<BoxKey> keys =
        plan.slab ? SlabOrder(plan.countPowerBox) : ClusterOrder(plan.countPowerBox);
    boxes_.reserve(keys.size());
    for (const BoxKey& key : keys) boxes_.push_back(boxAt(key));
    // The walk reaches as far on the minus side as on the plus side.
    const int reach = plan.countPowerBox - 1;
    const int across = plan.slab ? kSlabCount - 1 : reach;
    const BoxKey last = keys.empty() ? BoxKey(-1) : BoxKey(reach, across, across);
    const BoxKey first = keys.empty() ? BoxKey(0) : -last;
    if (search == Search::sorted) {
      std::array<BoxRow, 3> rows = EmptyRows(first, last);
      for (int axis = 0; axis < 3; ++axis) {
        for (int place = first[axis]; place <= last[axis]; ++place) {
          const BreakBox box = boxAt(BoxKey(place));
          rows[axis].lo[place - first[axis]] = box.min[axis];
          rows[axis].hi[place - first[axis]] = box.max[axis];
        }
      }
      sorted_ = std::make_unique<VertexBoxes>(mesh_, std::move(rows));
      allTriangles_.resize(mesh_.triangles.size() / 3);
      for (std::size_t t = 0; t < allTriangles_.size(); ++t) allTriangles_[t] = static_cast<int>(t);
    }
    taken_.assign(mesh_.vertices.size(), false);
  } else if (plan.type == TypeBreakOb::all) {
    const Engine::Bounds bounds = VertexBounds(mesh_.vertices);
    const Vec3 size = bounds.Size();
    // The count comes from the x size for every axis. A mesh that is flat in x is still one cell,
    // and one whose size is not a number has none.
    const float cells = std::ceil(size.x / l);
    if (cells * cells * cells > static_cast<float>(kMostCells)) {
      throw Engine::Error("a grid break of {} cells a side is too fine", cells);
    }
    int count = cells > 0 ? static_cast<int>(cells) : 0;
    if (!mesh_.vertices.empty() && !std::isnan(cells) && count < 1) count = 1;
    const Vec3 step = count > 0 ? size / static_cast<float>(count) : Vec3(0);
    const auto corner = [&](int place, int axis) {
      // The far faces are the bounds themselves, so rounding loses no vertex there.
      return place == count ? bounds.max[axis] : bounds.min[axis] + place * step[axis];
    };
    for (int x = 0; x < count; ++x) {
      for (int y = 0; y < count; ++y) {
        for (int z = 0; z < count; ++z) {
          boxes_.push_back({{x, y, z},
                            {corner(x, 0), corner(y, 1), corner(z, 2)},
                            {corner(x + 1, 0), corner(y + 1, 1), corner(z + 1, 2)}});
        }
      }
    }
    if (search == Search::sorted && count > 0) {
      std::array<BoxRow, 3> rows = EmptyRows(BoxKey(0), BoxKey(count - 1));
      for (int axis = 0; axis < 3; ++axis) {
        for (int place = 0; place < count; ++place) {
          rows[axis].lo[place] = corner(place, axis);
          rows[axis].hi[place] = corner(place + 1, axis);
        }
      }
      sorted_ = std::make_unique<VertexBoxes>(mesh_, std::move(rows));
    }
  }
}

std::optional<ParamMeshBreakOb> BreakWalk::Next() {
  const BreakBox& box = boxes_.at(next_++);
  VerticesOldNew map = sorted_ ? sorted_->Select(box.key, box.min, box.max)
                               : Get_VerticesOldNew(mesh_.vertices, box.min, box.max);
  if (map.Count() == 0) return std::nullopt;
  if (plan_.type == TypeBreakOb::part) {
    for (const int v : map.Sources()) taken_[v] = true;
  }
  madePiece_ = true;
  if (sorted_) {
    const std::vector<int> candidates = sorted_->TrianglesTouching(map);
    return CreatMesh(mesh_, map, Razrezaem::random_3_7, plan_.backWallPieces, true, plan_.widthWall,
                     &candidates);
  }
  return CreatMesh(mesh_, map, Razrezaem::random_3_7, plan_.backWallPieces, true, plan_.widthWall);
}

std::optional<ParamMeshBreakOb> BreakWalk::Stand() const {
  if (plan_.type != TypeBreakOb::part || !plan_.wantsStand || !madePiece_) return std::nullopt;
  VerticesOldNew untaken(static_cast<int>(taken_.size()));
  for (int v = 0; v < static_cast<int>(taken_.size()); ++v) {
    if (!taken_[v]) untaken.Add(v);
  }
  return CreatMesh(mesh_, untaken, Razrezaem::random_3_7, plan_.backWallStand, false,
                   plan_.widthWall, sorted_ ? &allTriangles_ : nullptr);
}

BreakResult RunBreak(const SourceMesh& mesh, const BreakPlan& plan, BreakWalk::Search search) {
  BreakWalk walk(mesh, plan, search);
  BreakResult result;
  while (!walk.Done()) {
    if (auto piece = walk.Next()) result.pieces.push_back(std::move(*piece));
  }
  result.stand = walk.Stand();
  return result;
}

}  // namespace Corvane
