#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvane {

/// A pooled burst of particles that plays while it is lent: explosions and standing fires.
class PooledParticles : public PooledBehaviour, public IPoolable<> {
 public:
  void HandleCreated() override;
  void OnSpawned(MemoryPool& from) override;
  void OnDespawned() override;
  /// Hands the object back to its pool.
  void Dispose();

 private:
  Handle<ParticleSystem> _particleSystem;
};

class IFireBoom {
 public:
  virtual ~IFireBoom() = default;
};

/// An explosion; its manager hands it back 2 s after it starts.
class FireBoom final : public PooledParticles, public IFireBoom {
 public:
  using Factory = PooledFactory<FireBoom>;
};

class FireBoomFactory final : public PoolInstaller<FireBoom> {
 public:
  FireBoomFactory() { poolSize = 5; }
};

class IFireStand {
 public:
  virtual ~IFireStand() = default;
};

/// A fire that burns where it was put for the rest of the scene.
class FireStand final : public PooledParticles, public IFireStand {
 public:
  using Factory = PooledFactory<FireStand>;
};

class FireStandFactory final : public PoolInstaller<FireStand> {
 public:
  FireStandFactory() { poolSize = 80; }
};

}  // namespace Corvane
