/*
 * Meets rays with planes, and grows and transforms boxes.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace Engine {

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly 0.
  if (std::abs(approach) < kTinyLength) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  if (distance <= 0) return std::nullopt;
  return ray.At(distance);
}

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Pose& pose) const {
  const Mat4 matrix = pose.Matrix();
  const Vec3 half = Size() * 0.5f;
  Vec3 reach = kZero;
  // Summing absolute columns finds the furthest corner without visiting all eight: half sizes (2,
  // 1, 1) turned 90 degrees about z reach (1, 2, 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  const Vec3 center = pose.TransformPoint(Center());
  return {center - reach, center + reach};
}

}  // namespace Engine
