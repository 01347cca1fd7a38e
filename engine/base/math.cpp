/*
 * Converts between Euler angles, quaternions and directions, and moves points into and out of a
 * pose. FromEuler and ToEuler have to agree on the order of the axes and on the signs. Rotations
 * are taken to be unit quaternions: Inverse depends on it, and through it AngleBetween and
 * InverseTransformPoint.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

float ToDegreesInCircle(float radians) {
  float degrees = glm::degrees(radians);
  if (degrees < 0) degrees += 360;
  // A tiny negative angle such as -1e-9 rounds to exactly 360 in the line above, and becomes 0
  // here.
  return degrees < 360 ? degrees : 0;
}

}  // namespace

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
  const float distance = glm::distance(from, to);
  // The first test matters for a negative step, which moves away from the target and would
  // otherwise divide by zero.
  if (distance == 0 || distance <= step) return to;
  return from + (to - from) * (step / distance);
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  // The level part is never negative, so pitch lands in 0..90 or 270..360. Euler angles of (100,
  // 0, 0) therefore come back as (80, 180, 180), which is the same rotation.
  const float pitch = ToDegreesInCircle(std::atan2(-forward.y, level));

  // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
  constexpr float kVertical = 1e-3f;
  if (level < kVertical) return {pitch, ToDegreesInCircle(std::atan2(-right.z, right.x)), 0};

  return {pitch, ToDegreesInCircle(std::atan2(forward.x, forward.z)),
          ToDegreesInCircle(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With up parallel to forward the cross product is zero, so x is the world's right flattened
  // onto the plane across z. If z lies along right as well, that is zero too, and the next line
  // takes a direction square to both z and up.
  if (x == kZero) x = Normalized(kRight - z * z.x);
  if (x == kZero) x = glm::cross(kUp, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
  // result stays in 0..180: a turn of 270 degrees gives 90.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec3 Pose::InverseTransformPoint(const Vec3& point) const {
  Vec3 local = Inverse(rotation) * (point - position);
  for (int axis = 0; axis < 3; ++axis) {
    const float unscaled = local[axis] / scale[axis];
    local[axis] = std::isfinite(unscaled) ? unscaled : 0;
  }
  return local;
}

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Engine
