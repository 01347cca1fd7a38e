#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane {

/// The body a blast leaves of a passer-by: it flies off and lies where it lands.
class AbstractDead : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractDead>;

  /// Hands the body back to its pool; a body that is back already stays as it is.
  virtual void Dispose() = 0;
  /// Puts the body at a world point and throws it along `dir`.
  virtual void Fly(Vec3 posMir, Vec3 dir) = 0;
};

/// A body on a rigid body of its own, thrown at 20 units per second.
class Dead final : public AbstractDead {
 public:
  /// Units per second.
  static constexpr float kFlySpeed = 20;

  void HandleCreated() override;
  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() override { ReturnToPool(); }
  /// A direction 1e-5 long or shorter throws it nowhere.
  void Fly(Vec3 posMir, Vec3 dir) override;

 private:
  Handle<Engine::Rigidbody> _rigidbody;
};

class DeadFactory final : public PoolInstaller<AbstractDead> {
 public:
  DeadFactory() { poolSize = 100; }
};

}  // namespace Corvane
