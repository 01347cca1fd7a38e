#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/math.h"
#include "game/game_names.h"

namespace Battle {

/// The places of one side's units filed by squares of the ground, so that the nearest one is found
/// by measuring to those around the point instead of to all. It keeps its room from one filling
/// to the next: a steady battle fills it without allocating.
class UnitGrid {
 public:
  /// What a search found: the place's index as it was filed, or -1, and its squared distance.
  struct Nearest {
    int index = -1;
    float distanceSquared = std::numeric_limits<float>::max();
  };

  /// Side of a square, in units: about a fifth of the shortest fire range.
  static constexpr float kCellSize = 8;
  /// Squares along each side at the most; units spread wider get larger squares.
  static constexpr int kMostCellsAlong = 64;

  /// Files `places` by their index in it. A place that is not finite is never found.
  void Fill(const std::vector<Vec3>& places);

  /// The nearest place within the SQUARED distance `maxDisDis` of `from` (inclusive, measured in
  /// space) whose index `mayFind` accepts; of equals the higher index wins. Nothing is found from
  /// a point that is not finite or within a limit that is not a number.
  template <class MayFind>
  Nearest Find(Vec3 from, float maxDisDis, MayFind&& mayFind) const;

 private:
  struct Entry {
    Vec3 at;
    int index;
  };

  int Column(float x) const { return Clamped((x - originX_) * inverse_, columns_); }
  int Row(float z) const { return Clamped((z - originZ_) * inverse_, rows_); }
  static int Clamped(float cell, int count);

  /// Calls `visit` with the entries of every square `ring` squares around (`column`, `row`).
  template <class Visit>
  void VisitRing(int column, int row, int ring, Visit&& visit) const;

  float originX_ = 0;
  float originZ_ = 0;
  float cellSize_ = kCellSize;
  float inverse_ = 1 / kCellSize;
  int columns_ = 0;
  int rows_ = 0;
  /// By square, row after row; in a square by index.
  std::vector<Entry> entries_;
  /// Where each square's entries begin in `entries_`, and one past the last.
  std::vector<int> cellStarts_;
  std::vector<int> cellOf_;
};

template <class Visit>
void UnitGrid::VisitRing(int column, int row, int ring, Visit&& visit) const {
  const auto visitCell = [&](int x, int z) {
    const int cell = z * columns_ + x;
    const auto begin = static_cast<std::size_t>(cellStarts_[static_cast<std::size_t>(cell)]);
    const auto end = static_cast<std::size_t>(cellStarts_[static_cast<std::size_t>(cell) + 1]);
    for (std::size_t i = begin; i < end; ++i) visit(entries_[i]);
  };
  const int firstColumn = std::max(0, column - ring);
  const int lastColumn = std::min(columns_ - 1, column + ring);
  for (int z = std::max(0, row - ring); z <= std::min(rows_ - 1, row + ring); ++z) {
    if (z == row - ring || z == row + ring) {
      for (int x = firstColumn; x <= lastColumn; ++x) visitCell(x, z);
      continue;
    }
    if (column - ring >= 0) visitCell(column - ring, z);
    if (column + ring < columns_) visitCell(column + ring, z);
  }
}

template <class MayFind>
UnitGrid::Nearest UnitGrid::Find(Vec3 from, float maxDisDis, MayFind&& mayFind) const {
  Nearest best;
  if (entries_.empty() || !(maxDisDis >= 0)) return best;
  if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(from.z)) return best;
  const int column = Column(from.x);
  const int row = Row(from.z);
  const int rings = std::max({column, columns_ - 1 - column, row, rows_ - 1 - row});
  for (int ring = 0; ring <= rings; ++ring) {
    // Every square of the ring is at least ring - 1 squares away on the ground; a little is taken
    // off for places that rounding filed on the other side of a border.
    const float nearest = std::max(0.0f, (static_cast<float>(ring) - 1.01f) * cellSize_);
    if (nearest * nearest > std::min(maxDisDis, best.distanceSquared)) break;
    VisitRing(column, row, ring, [&](const Entry& entry) {
      const float d = LengthSquared(entry.at - from);
      if (d > maxDisDis || d > best.distanceSquared) return;
      if (d == best.distanceSquared && entry.index < best.index) return;
      if (!mayFind(entry.index)) return;
      best = {entry.index, d};
    });
  }
  return best;
}

}  // namespace Battle
