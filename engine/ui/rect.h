#pragma once

#include "engine/base/math.h"

namespace Engine {

/// A rectangle along the axes, in the units of whatever space it is given in.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at fractions (0, 0) bottom left to (1, 1) top right.
  Vec2 PointAt(const Vec2& fraction) const { return min + (max - min) * fraction; }
  /// Edges count as inside, so two rectangles that touch both take a point on the seam.
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace Engine
