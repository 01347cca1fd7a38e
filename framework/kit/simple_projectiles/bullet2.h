#pragma once

#include "framework/core/scene_state.h"
#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Corvane {

class IBullet2Manager;

/// One launch of a simple projectile, in world space.
struct ParamBullet2Factory {
  Vec3 posStart = kZero;
  Vec3 posFinish = kZero;
};

/// A pooled projectile that moves in a straight line, without physics, and goes back on arrival.
class AbstractBullet2 : public PooledBehaviour, public IPoolable<ParamBullet2Factory> {
 public:
  using Factory = PooledFactory<AbstractBullet2, ParamBullet2Factory>;

  /// Resets the projectile and hands it back.
  virtual void Dispose() = 0;
};

/// Moves in its scene state's per-frame update, so it stands still while that state is paused.
class Bullet2_std final : public AbstractBullet2, public IOnUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  void OnSpawned(const ParamBullet2Factory& paramBullet2Factory, MemoryPool& from) override;
  void OnDespawned() override { ClearPool(); }
  void Dispose() override;
  void Do(On<IOnUpdate>, float timeDelta) override;

 private:
  Handle<IBullet2Manager> bulletManager;
  Handle<ISceneState> state;
  Vec3 _posFinish = kZero;
  bool isFly = true;
};

class Bullet2Factory final : public PoolInstaller<AbstractBullet2, ParamBullet2Factory> {
 public:
  Bullet2Factory() { poolSize = 50; }
};

}  // namespace Corvane
