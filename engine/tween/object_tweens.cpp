/*
 * Builds tweens of an object's transform by joining a way to read and write one of its values to a
 * track that turns progress into new values. Plain vectors go through TweenProperty; turns and
 * jumps have tracks of their own, since a straight line between two vectors does not describe
 * them. For those tracks the playback calls Start once, when the tween first runs, and then Apply
 * with eased progress, so they set out from wherever the object is by then, not from where it was
 * when the tween was made.
 */
#include "engine/tween/object_tweens.h"

#include <cmath>

// A tween ends with its target, so the tracks here may hold the object by reference.

namespace Engine {
namespace {

/// One vector of an object's transform.
struct Property {
  // Pointers to member functions let one helper or track serve world and local values alike.
  Vec3 (Object::*get)() const;
  void (Object::*set)(const Vec3&);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kLocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};

Tween TweenVector(Component& owner, Object& object, Property property, const Vec3& end,
                  float duration) {
  // The property is copied into both functions because the parameter is gone by the time they run.
  return TweenProperty(
      owner, &object, [&object, property] { return (object.*property.get)(); },
      [&object, property](const Vec3& value) { (object.*property.set)(value); }, end, duration);
}

Tween TweenY(Component& owner, Object& object, Property property, float end, float duration) {
  return TweenProperty(
      owner, &object, [&object, property] { return (object.*property.get)().y; },
      [&object, property](float y) {
        // Read again at each write, so that what others did to x and z since the last update is
        // kept. Values remembered from the start would undo it.
        const Vec3 now = (object.*property.get)();
        (object.*property.set)({now.x, y, now.z});
      },
      end, duration);
}

class LocalRotationTrack final : public Track {
 public:
  LocalRotationTrack(Object& object, const Quat& end) : object_(object), end_(end) {}

  void Start() override { start_ = object_.LocalRotation(); }
  void Apply(float progress) override { object_.SetLocalRotation(Slerp(start_, end_, progress)); }
  float Distance() const override { return AngleBetween(start_, end_); }

 private:
  Object& object_;
  Quat start_ = kNoRotation;
  Quat end_;
};

// Yaw fixes its turn in Start and ignores later movement of the object. Tracking works out its
// goal again at each Apply, from where the object is then.
class LookAtTrack final : public Track {
 public:
  LookAtTrack(Object& object, const Vec3& point, Aim aim)
      : object_(object), point_(point), aim_(aim) {}

  void Start() override {
    start_ = object_.Rotation();
    const Vec3 way = point_ - object_.Position();
    // A point straight above or below has no heading, so yawTurn_ stays 0 and a Yaw tween leaves
    // the rotation as it was.
    if (std::hypot(way.x, way.z) > kTinyLength) {
      // The remainder brings the turn into -180 to 180 degrees, the short way round: from a yaw of
      // 170 to a heading of -170 the difference is -340, which becomes 20.
      yawTurn_ = std::remainder(glm::degrees(std::atan2(way.x, way.z)) - ToEuler(start_).y, 360.0f);
    }
  }

  void Apply(float progress) override {
    // The yaw goes on the left of the start rotation, which turns the object about the world's
    // vertical and keeps the tilt it started with.
    object_.SetRotation(aim_ == Aim::Yaw ? AngleAxis(yawTurn_ * progress, kUp) * start_
                                         : Slerp(start_, FacingPoint(), progress));
  }

  float Distance() const override {
    return aim_ == Aim::Yaw ? std::abs(yawTurn_) : AngleBetween(start_, FacingPoint());
  }

 private:
  // With the object at the point itself there is no direction to look in, so the start rotation
  // stands in as the goal.
  Quat FacingPoint() const {
    return NearlyEqual(point_, object_.Position()) ? start_
                                                   : LookRotation(point_ - object_.Position());
  }

  Object& object_;
  Vec3 point_;
  Aim aim_;
  Quat start_ = kNoRotation;
  float yawTurn_ = 0;
};

class JumpTrack final : public Track {
 public:
  JumpTrack(Object& object, Property property, const Vec3& end, const Jump& jump)
      : object_(object), property_(property), end_(end), jump_(jump) {}

  void Start() override { start_ = (object_.*property_.get)(); }

  void Apply(float progress) override {
    // With two jumps, progress 0.75 gives 1.5 and so an arc of 0.5, the top of the second jump. At
    // progress 1 the fraction is 0, so the object lands on the end value with no lift left over.
    const float arc = glm::fract(progress * static_cast<float>(jump_.count));
    // The product arc * (1 - arc) peaks at 0.25, so the factor 4 makes the top of each arc exactly
    // the height asked for.
    const float lift = 4 * jump_.height * arc * (1 - arc);
    (object_.*property_.set)(glm::mix(start_, end_, progress) + kUp * lift);
  }

 private:
  Object& object_;
  Property property_;
  Vec3 start_ = kZero;
  Vec3 end_;
  Jump jump_;
};

}  // namespace

Tween TweenPosition(Component& owner, Object& object, const Vec3& end, float duration) {
  return TweenVector(owner, object, kPosition, end, duration);
}

Tween TweenHeight(Component& owner, Object& object, float end, float duration) {
  return TweenY(owner, object, kPosition, end, duration);
}

Tween TweenLocalHeight(Component& owner, Object& object, float end, float duration) {
  return TweenY(owner, object, kLocalPosition, end, duration);
}

Tween TweenScale(Component& owner, Object& object, const Vec3& end, float duration) {
  return TweenVector(owner, object, kLocalScale, end, duration);
}

Tween TweenShakeScale(Component& owner, Object& object, const Shake& shake, float duration) {
  return TweenShake(
      owner, &object, [&object] { return object.LocalScale(); },
      [&object](const Vec3& scale) { object.SetLocalScale(scale); }, shake, duration);
}

Tween TweenLocalRotation(Component& owner, Object& object, const Quat& end, float duration) {
  return {owner, &object, std::make_unique<LocalRotationTrack>(object, end), duration};
}

Tween TweenLocalEuler(Component& owner, Object& object, const Vec3& end, float duration) {
  return TweenVector(owner, object, kLocalEuler, end, duration);
}

Tween TweenLookAt(Component& owner, Object& object, const Vec3& point, Aim aim, float duration) {
  return {owner, &object, std::make_unique<LookAtTrack>(object, point, aim), duration};
}

Tween TweenJump(Component& owner, Object& object, const Vec3& end, const Jump& jump,
                float duration) {
  return {owner, &object, std::make_unique<JumpTrack>(object, kPosition, end, jump), duration};
}

Tween TweenLocalJump(Component& owner, Object& object, const Vec3& end, const Jump& jump,
                     float duration) {
  return {owner, &object, std::make_unique<JumpTrack>(object, kLocalPosition, end, jump), duration};
}

}  // namespace Engine
