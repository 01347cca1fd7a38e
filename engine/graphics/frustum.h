#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/base/math.h"

namespace Engine {

/// The space that a camera sees, as six planes taken from its view and projection.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// True if any of the box may be seen; a box near a corner may be let through.
  bool Intersects(const Bounds& bounds) const;
  /// True if the box, or the shadow it casts along `direction` (a light's, of any length), may
  /// be seen: false only where some plane has the box outside and the light leading away.
  bool MayShadow(const Bounds& bounds, const Vec3& direction) const;

 private:
  /// Each plane's normal points inward: a point p is on the inner side if dot(n, p) + d >= 0.
  std::array<Vec4, 6> planes_;
};

}  // namespace Engine
