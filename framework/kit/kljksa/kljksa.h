#pragma once

#include <memory>

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Material;
}

namespace Corvane {

/// A paint blot on the ground.
class AbstractKljksa : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractKljksa>;

  /// Hands the blot back to its pool.
  virtual void Dispose() = 0;
  /// Puts the blot at a world point with that local scale and colour (red, green, blue).
  virtual void Show(Vec3 pos, Vec3 scale, Vec3 color) = 0;
};

/// Lies 5 s of scaled time after each `Show`, turned a random amount further each time, then goes
/// back by itself.
class Kljksa final : public AbstractKljksa {
 public:
  static constexpr float kLifetime = 5;

  void HandleCreated() override;
  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() override { ReturnToPool(); }
  void Show(Vec3 pos, Vec3 scale, Vec3 color) override;

 private:
  /// Its renderer's own copy of the material.
  std::shared_ptr<Material> _material;
};

class KljksaFactory final : public PoolInstaller<AbstractKljksa> {
 public:
  KljksaFactory() { poolSize = 30; }
};

}  // namespace Corvane
