#pragma once

#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/kit/pooled/live_set.h"
#include "framework/kit/projectiles/abstract_bullet.h"

namespace Corvane {

class IBulletManager {
 public:
  virtual ~IBulletManager() = default;

  /// Units/s of a homing projectile.
  virtual float SPEED_BULLET() const = 0;
  /// Units above the aim point that a projectile first heads for.
  virtual float OFFSE_UP() const = 0;
  /// Units that the aim point sinks each physics step.
  virtual float SPEED_DOWN() const = 0;
  /// Launches one projectile from `posStart` at `posFinish`, hung from `paret` while it homes.
  virtual AbstractBullet& Shot(Vec3 posStart, Vec3 posFinish, Object* paret) = 0;
  /// A projectile touched an object.
  virtual void BulletHitTarget(AbstractBullet& bullet, Object& GOB_Target) = 0;
  /// A projectile touched the first object and reaches all of them.
  virtual void BulletHitTargetS(AbstractBullet& bullet,
                                const std::vector<Handle<Object>>& GOB_TargetS) = 0;
  /// Resets a live projectile and hands it back; any other is left alone.
  virtual void DelBullet(AbstractBullet& bullet) = 0;
};

class BulletManager final : public AbstractService<IBulletManager>, public IBulletManager {
 public:
  using WhereTargetBullet = Corvane::WhereTargetBullet;

  void DeclareFields(Fields& fields) override;

  float SPEED_BULLET() const override { return speed_bullet; }
  float OFFSE_UP() const override { return offset_up; }
  float SPEED_DOWN() const override { return speed_down; }
  AbstractBullet& Shot(Vec3 posStart, Vec3 posFinish, Object* paret) override;
  void BulletHitTarget(AbstractBullet& bullet, Object& GOB_Target) override;
  void BulletHitTargetS(AbstractBullet& bullet,
                        const std::vector<Handle<Object>>& GOB_TargetS) override;
  void DelBullet(AbstractBullet& bullet) override;

  bool IsLive(AbstractBullet& bullet) const { return ListActivBullet.Contains(bullet); }

 private:
  float speed_bullet = 10;
  float offset_up = 0;
  float speed_down = 0;
  Handle<AbstractBullet::Factory> bulletFactory;
  LiveSet<AbstractBullet> ListActivBullet;
};

}  // namespace Corvane
