#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Corvane {

class IClockTimer {
 public:
  virtual ~IClockTimer() = default;
  /// Shows the timer at a canvas position: a green ring fills over what is left of `dur1` seconds
  /// (`procent1` of it has passed), then red picture `nSprit` moves over what is left of `dur2`,
  /// then everything hides. A phase that has fully passed is skipped. Restarts a running show.
  virtual void Show_ClockTimer(Vec2 posCanvas, float procent1, float dur1, float procent2,
                               float dur2, int nSprit) = 0;
  /// Stops the show and hands the timer back.
  virtual void Hide_ClockTimer() = 0;
};

/// A round timer on the canvas. It stays lent, hidden, after its show, until its caller hides it.
class ClockTimer final : public PooledBehaviour, public IClockTimer, public IPoolable<> {
 public:
  using Factory = PooledFactory<ClockTimer>;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() { ReturnToPool(); }

  void Show_ClockTimer(Vec2 posCanvas, float procent1, float dur1, float procent2, float dur2,
                       int nSprit) override;
  void Hide_ClockTimer() override;

  /// The green circle of the first phase.
  Handle<Object> krugGreen;
  /// The green ring, whose fill shows the first phase's progress.
  Handle<Object> krugGreenPolosa;
  /// The red pictures of the second phase: entry 0 turns over, the others shake.
  std::vector<Handle<Object>> krugRedS;

 private:
  void HideAll();

  Handle<Engine::RectTransform> myRectTransform;
  Handle<Engine::Image> krugGreenPolosa_Image;
  Sequence mySequence;
};

class ClockTimerFactory final : public PoolInstaller<ClockTimer> {
 public:
  ClockTimerFactory() { poolSize = 10; }
  /// The pool's size is fixed here; only the template is data.
  void DeclareFields(Fields& fields) override { fields.Data("sablon", sablon); }
};

}  // namespace Corvane
