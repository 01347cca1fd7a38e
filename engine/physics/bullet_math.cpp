/*
 * Converts vectors, rotations and transforms between the engine's types and Bullet's, guarding
 * against numbers that are not finite only on the way in.
 */
#include "engine/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

#include <cmath>

namespace Engine::PhysicsDetail {

float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

btVector3 ToBullet(const Vec3& vector) {
  return {Finite(vector.x), Finite(vector.y), Finite(vector.z)};
}

btQuaternion ToBullet(const Quat& rotation) {
  const bool isFinite = std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
                        std::isfinite(rotation.z) && std::isfinite(rotation.w);
  const float length = isFinite ? glm::length(rotation) : 0.0f;
  // A rotation of almost no length has no direction to keep. Otherwise (0, 0, 0, 2) goes in as (0,
  // 0, 0, 1).
  if (!(length > kTinyLength)) return btQuaternion::getIdentity();
  return {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
}

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Quat FromBullet(const btQuaternion& rotation) {
  // The engine's quaternion takes w first, while Bullet's constructor above takes it last.
  return glm::normalize(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

}  // namespace Engine::PhysicsDetail
