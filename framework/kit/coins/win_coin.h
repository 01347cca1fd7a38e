#pragma once

#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Corvane {

class IWinCoinManager;

class IWinCoin {
 public:
  virtual ~IWinCoin() = default;
  /// Waits, bursts out from the canvas point, pauses, flies to the counter and goes back.
  virtual void ShowGo(Vec2 posStartCanvas) = 0;
  /// Flies from the counter to a canvas point in `TimeGo` seconds and goes back.
  virtual void Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) = 0;
};

/// A coin picture on the canvas, lent for one flight. Its object is hidden, with whatever it
/// carries, until its first wait is over.
class WinCoin final : public PooledBehaviour, public IWinCoin, public IPoolable<> {
 public:
  using Factory = PooledFactory<WinCoin>;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() { ReturnToPool(); }

  void ShowGo(Vec2 posStartCanvas) override;
  void Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) override;

  /// Where its burst took it, in canvas units.
  Vec2 Burst() const { return burst_; }
  bool IsShown() const;

 private:
  void SetShown(bool isShown);

  Handle<IWinCoinManager> winCoinManager;
  Handle<Engine::RectTransform> _rectTransform;
  Vec2 burst_{0};
};

class WinCoinFactory final : public PoolInstaller<WinCoin> {
 public:
  WinCoinFactory() { poolSize = 30; }
  /// The pool's size is fixed here; only the template is data.
  void DeclareFields(Fields& fields) override { fields.Data("sablon", sablon); }
};

}  // namespace Corvane
