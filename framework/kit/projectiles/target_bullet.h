#pragma once

#include "engine/base/math.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/kit/projectiles/where_target_bullet.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane {

class AbstractBullet;

/// An object that projectiles can hit. Its children count as part of it.
class ITargetBullet {
 public:
  virtual ~ITargetBullet() = default;
  virtual WhereTargetBullet GetWhereTargetBullet() const = 0;
  /// A projectile hit it; `posBullet` is where the projectile was at the hit, in world space.
  virtual void BulletGoal(Vec3 posBullet, AbstractBullet& bullet) = 0;
};

/// A target that matters only through its kind.
class TargetBullet final : public AbstractBehaviour, public ITargetBullet {
 public:
  void DeclareFields(Fields& fields) override;
  WhereTargetBullet GetWhereTargetBullet() const override { return whereTargetBullet; }
  void BulletGoal(Vec3 /*posBullet*/, AbstractBullet& /*bullet*/) override {}

  WhereTargetBullet whereTargetBullet = WhereTargetBullet::not_;
};

/// A target that a hit knocks away from the point of the hit, waking its body if it was kinematic.
class TargetBullet_fly final : public AbstractBehaviour, public ITargetBullet {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  WhereTargetBullet GetWhereTargetBullet() const override { return whereTargetBullet; }
  void BulletGoal(Vec3 posBullet, AbstractBullet& bullet) override;

  WhereTargetBullet whereTargetBullet = WhereTargetBullet::not_;
  /// The impulse of a hit, in units of mass times units/s.
  float SilaFly = 10;

 private:
  Handle<Rigidbody> _rigidbody;
};

}  // namespace Corvane
