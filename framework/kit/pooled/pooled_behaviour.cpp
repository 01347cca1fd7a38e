/*
 * Ends a lending: its timers and tweens die with it, and the object goes back to the pool that
 * lent it.
 */
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Corvane {

void PooledBehaviour::ClearPool() {
  pool = nullptr;
  // The member list is emptied first, so the loop walks a list nothing else can change.
  for (const Tween& tween : std::exchange(lendingTweens_, {})) tween.Kill();
}

void PooledBehaviour::AfterThisLending(float seconds, std::function<void()> then) {
  ForThisLending(Sequence(*this).AppendInterval(seconds).AppendCallback(std::move(then)));
}

void PooledBehaviour::ReturnToPool() {
  if (MemoryPool* from = pool.Get()) from->Despawn(*this);
}

}  // namespace Corvane
