#include "engine/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

namespace Engine::PhysicsDetail {

btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }

btQuaternion ToBullet(const Quat& rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Quat FromBullet(const btQuaternion& rotation) {
  return glm::normalize(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

}  // namespace Engine::PhysicsDetail
