#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A vector no longer than this has no direction, and two points this close are the same.
inline constexpr float kTinyLength = 1e-5f;

template <int N>
float LengthSquared(const glm::vec<N, float>& vector) {
  return glm::dot(vector, vector);
}

template <int N>
float DistanceSquared(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return LengthSquared(a - b);
}

/// The vector at length 1, or zero if it has no direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : glm::vec<N, float>(0);
}

template <int N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return DistanceSquared(a, b) < kTinyLength * kTinyLength;
}

/// A step of at most `step` along the line to `to`; exactly `to` once it is within reach.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);

/// Euler angles are applied about z, then x, then y. A positive yaw turns to the right.
Quat FromEuler(const Vec3& degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Points z along `forward`, with y as near to `up` as it can be. No direction gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Inverse(const Quat& rotation);
/// Turns the short way round; `t` may lie outside 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
float AngleBetween(const Quat& a, const Quat& b);

/// A place, a rotation and a size. Poses compose without shear.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;

  Vec3 TransformPoint(const Vec3& local) const { return position + rotation * (scale * local); }
  /// An axis with no size maps to 0.
  Vec3 InverseTransformPoint(const Vec3& point) const;
  Mat4 Matrix() const;
};

}  // namespace Engine
