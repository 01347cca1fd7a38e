#pragma once

// Tweens of an object's transform. The object is their target.

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Engine {

Tween TweenPosition(Component& owner, Object& object, const Vec3& end, float duration);
/// These two leave the other axes to whoever else moves the object.
Tween TweenHeight(Component& owner, Object& object, float end, float duration);
Tween TweenLocalHeight(Component& owner, Object& object, float end, float duration);

/// Of the local scale.
Tween TweenScale(Component& owner, Object& object, const Vec3& end, float duration);
Tween TweenShakeScale(Component& owner, Object& object, const Shake& shake, float duration);

/// Turns the short way round.
Tween TweenLocalRotation(Component& owner, Object& object, const Quat& end, float duration);
/// Of the local Euler angles as plain numbers, so that it can turn half a circle or more.
Tween TweenLocalEuler(Component& owner, Object& object, const Vec3& end, float duration);

enum class Aim {
  Yaw,       ///< About the world's vertical only, to where the point lies when the tween starts.
  Tracking,  ///< About all axes, aiming afresh at every update as the object moves.
};

/// Turns the object's forward axis to a point.
Tween TweenLookAt(Component& owner, Object& object, const Vec3& point, Aim aim, float duration);

struct Jump {
  float height = 1;  ///< Of each arc, above the straight line.
  int count = 1;
};

/// Moves to `end` in parabolic arcs.
Tween TweenJump(Component& owner, Object& object, const Vec3& end, const Jump& jump,
                float duration);
Tween TweenLocalJump(Component& owner, Object& object, const Vec3& end, const Jump& jump,
                     float duration);

}  // namespace Engine
