#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Engine {

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;
  Vec3 point = kZero;

  /// Where the ray meets the plane, if that is in front of its origin.
  std::optional<Vec3> Intersect(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(const Vec3& point);
  /// The smallest box along the axes that holds this one once it has been given the pose.
  Bounds Transformed(const Pose& pose) const;
};

}  // namespace Engine
