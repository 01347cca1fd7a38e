#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Corvane {

/// The bare pooled object: the pattern every family follows, with nothing of its own.
class AbstractEEE : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractEEE>;

  /// Hands the object back to its pool.
  virtual void Dispose() = 0;
  virtual void Do1() = 0;
};

class EEE final : public AbstractEEE {
 public:
  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() override { ReturnToPool(); }
  void Do1() override {}
};

class EEEFactory final : public PoolInstaller<AbstractEEE> {
 public:
  EEEFactory() { poolSize = 100; }
};

}  // namespace Corvane
