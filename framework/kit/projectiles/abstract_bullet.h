#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"
#include "framework/kit/projectiles/where_target_bullet.h"

namespace Corvane {

/// One launch of a physics projectile.
struct ParamBulletFactory {
  Vec3 posStart = kZero;   ///< World space.
  Vec3 posFinish = kZero;  ///< The point aimed at, in world space.
  /// What the projectile hangs from while it homes; empty for none.
  Handle<Object> parent;
};

/// A pooled projectile that flies as a rigid body and reacts to the kind of what it hits.
class AbstractBullet : public PooledBehaviour, public IPoolable<ParamBulletFactory> {
 public:
  using Factory = PooledFactory<AbstractBullet, ParamBulletFactory>;

  /// Resets the projectile and hands it back; only the service calls it.
  virtual void Dispose() = 0;
  /// Reacts to a hit on a target of that kind. True if the target is to hear of the hit.
  virtual bool Order(WhereTargetBullet whereTargetBullet) = 0;
  /// The point that counts as the projectile's position at a hit, in world space.
  virtual Vec3 GetPos() const = 0;
};

class BulletFactory final : public PoolInstaller<AbstractBullet, ParamBulletFactory> {
 public:
  BulletFactory() { poolSize = 100; }
};

}  // namespace Corvane
