#pragma once

// Conversions between the engine's maths and Bullet's, for the .cpp files that include Bullet.

#include "engine/base/math.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace Engine::PhysicsDetail {

/// What is not finite never reaches Bullet, where one NaN spreads to everything it touches: such a
/// number becomes 0, and such a rotation none.
float Finite(float value);
btVector3 ToBullet(const Vec3& vector);
btQuaternion ToBullet(const Quat& rotation);
btTransform ToBullet(const Vec3& position, const Quat& rotation);
Vec3 FromBullet(const btVector3& vector);
Quat FromBullet(const btQuaternion& rotation);

}  // namespace Engine::PhysicsDetail
