#pragma once

#include <functional>
#include <vector>

#include "engine/inject/memory_pool.h"
#include "engine/tween/tween.h"
#include "framework/core/abstract_behaviour.h"

namespace Corvane {

/// What every pooled object of the kit shares: the pool that lent it, and the timers and tweens of
/// the present lending. Those end when the object goes back, so they never reach a later lending.
class PooledBehaviour : public AbstractBehaviour {
 public:
  /// True from the pool's `OnSpawned` until its `OnDespawned`.
  bool IsLent() const { return static_cast<bool>(pool); }

 protected:
  /// The start of `OnSpawned`.
  void KeepPool(MemoryPool& from) { pool = &from; }
  /// The start of `OnDespawned`: kills this lending's tweens and forgets the pool.
  void ClearPool();
  /// Ties a tween or a sequence to this lending, and hands it back.
  template <class T>
  T ForThisLending(T tween) {
    lendingTweens_.push_back(tween);
    return tween;
  }
  /// Hands the object back to the pool that lent it. An object that is free already stays as it is.
  void ReturnToPool();

 public:
  /// Calls `then` after that many seconds of scaled time, unless the object goes back first.
  void AfterThisLending(float seconds, std::function<void()> then);

 protected:
  /// The pool that lent the object; empty while it is free.
  Handle<MemoryPool> pool;

 private:
  std::vector<Tween> lendingTweens_;
};

}  // namespace Corvane
