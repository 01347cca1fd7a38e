#include "game/units/unit_grid.h"

#include <cmath>

namespace Battle {

namespace {

bool IsFinite(const Vec3& place) {
  return std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z);
}

}  // namespace

int UnitGrid::Clamped(float cell, int count) {
  // Written so that a cell of no number, as an infinite spread makes, lands in the first square.
  if (!(cell >= 1)) return 0;
  if (cell >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(cell);
}

void UnitGrid::Fill(const std::vector<Vec3>& places) {
  entries_.clear();
  cellOf_.clear();
  float minX = std::numeric_limits<float>::max();
  float minZ = minX;
  float maxX = std::numeric_limits<float>::lowest();
  float maxZ = maxX;
  for (const Vec3& place : places) {
    if (!IsFinite(place)) continue;
    minX = std::min(minX, place.x);
    maxX = std::max(maxX, place.x);
    minZ = std::min(minZ, place.z);
    maxZ = std::max(maxZ, place.z);
  }
  if (minX > maxX) {
    columns_ = rows_ = 0;
    return;
  }

  originX_ = minX;
  originZ_ = minZ;
  const float widest = std::max(maxX - minX, maxZ - minZ);
  cellSize_ = std::max(kCellSize, widest / static_cast<float>(kMostCellsAlong - 1));
  inverse_ = std::isfinite(cellSize_) ? 1 / cellSize_ : 0;
  const auto cellsAlong = [&](float extent) {
    const float cells = std::floor(extent * inverse_);
    return std::isfinite(cells) ? std::clamp(static_cast<int>(cells) + 1, 1, kMostCellsAlong) : 1;
  };
  columns_ = cellsAlong(maxX - minX);
  rows_ = cellsAlong(maxZ - minZ);

  // Counted into place: each square's entries follow the previous square's, in index order.
  cellStarts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  for (const Vec3& place : places) {
    const int cell = IsFinite(place) ? Row(place.z) * columns_ + Column(place.x) : -1;
    cellOf_.push_back(cell);
    if (cell >= 0) ++cellStarts_[static_cast<std::size_t>(cell) + 1];
  }
  for (std::size_t i = 1; i < cellStarts_.size(); ++i) cellStarts_[i] += cellStarts_[i - 1];
  entries_.resize(static_cast<std::size_t>(cellStarts_.back()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int cell = cellOf_[i];
    if (cell < 0) continue;
    entries_[static_cast<std::size_t>(cellStarts_[static_cast<std::size_t>(cell)]++)] = {
        places[i], static_cast<int>(i)};
  }
  // Each start has moved on to the next square's: move them back.
  for (std::size_t i = cellStarts_.size() - 1; i > 0; --i) cellStarts_[i] = cellStarts_[i - 1];
  cellStarts_[0] = 0;
}

}  // namespace Battle
