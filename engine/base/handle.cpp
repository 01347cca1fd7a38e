#include "engine/base/handle.h"

#include <deque>
#include <memory>

#include "engine/base/error.h"

namespace Engine {

/// Slots are reused but never freed, so a handle can be tested even after its world has gone.
struct Life::Slots {
  std::deque<Slot> all;
  Slot* firstFree = nullptr;

  static Slots& Get() {
    static Slots* const slots = std::make_unique<Slots>().release();
    return *slots;
  }
};

Life Life::Begin() {
  Slots& slots = Slots::Get();
  Life life;
  life.slot_ = slots.firstFree != nullptr ? slots.firstFree : &slots.all.emplace_back();
  life.generation_ = life.slot_->generation;
  slots.firstFree = life.slot_->nextFree;
  life.slot_->isWatched = false;
  return life;
}

void Life::End() const {
  if (!IsAlive()) return;
  Slots& slots = Slots::Get();
  if (slot_->isWatched) ++watchedEnds_;
  ++slot_->generation;
  slot_->nextFree = slots.firstFree;
  slots.firstFree = slot_;
}

void ThrowDeadHandle(const Life& life) {
  if (life.HasBegun()) throw Error("used a reference to something that has been destroyed");
  throw Error("used a reference that is not set");
}

}  // namespace Engine
