#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/pooled/live_set.h"
#include "framework/kit/simple_projectiles/bullet2.h"

namespace Corvane {

class IBullet2Manager {
 public:
  virtual ~IBullet2Manager() = default;
  /// Units/s.
  virtual float SPEED_BULLET() const = 0;
  /// Launches one projectile, which goes back by itself when it arrives.
  virtual AbstractBullet2& Shot(Vec3 posStart, Vec3 posFinish) = 0;
  /// A hit ends a projectile in flight at once, as `DelBullet2` does.
  virtual void Bullet2HitTarget(AbstractBullet2& bullet) = 0;
  /// Hands a projectile in flight back; any other is left alone.
  virtual void DelBullet2(AbstractBullet2& bullet) = 0;
};

class Bullet2Manager final : public AbstractService<IBullet2Manager>, public IBullet2Manager {
 public:
  void DeclareFields(Fields& fields) override;

  float SPEED_BULLET() const override { return speed_bullet; }
  AbstractBullet2& Shot(Vec3 posStart, Vec3 posFinish) override;
  void Bullet2HitTarget(AbstractBullet2& bullet) override { DelBullet2(bullet); }
  void DelBullet2(AbstractBullet2& bullet) override;

 private:
  float speed_bullet = 30;
  Handle<AbstractBullet2::Factory> bullet2Factory;
  LiveSet<AbstractBullet2> ListActivBullet2;
};

}  // namespace Corvane
