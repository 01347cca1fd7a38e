/*
 * Makes copies of a template and moves them between free and lent. The free list works as a stack,
 * while the map remembers every copy made and whether it is out, which lets Despawn tell strangers
 * and repeated returns apart.
 */
#include "engine/inject/memory_pool.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {

MemoryPool::MemoryPool(Container& container, const Component& original, Object& parent,
                       int initialSize)
    : container_(container), original_(&original), parent_(&parent) {
  constexpr int kMaxInitialSize = 10'000;
  if (initialSize < 0 || initialSize > kMaxInitialSize) {
    throw Error("a pool's size must be from 0 to {}", kMaxInitialSize);
  }
  // Copying waits until injection is done, since Instantiate fills the copies' injected fields
  // from bindings that installers may still be adding.
  container.AfterInjection([this, initialSize] {
    for (int i = 0; i < initialSize; ++i) Grow();
  });
}

void MemoryPool::Grow() {
  const Object& original = original_->GetObject();
  const Object& copy = container_.Instantiate(original, {.parent = &*parent_, .isActive = false});

  // The pooled component has the same place on the copy as on the template.
  const auto& components = original.Components();
  const auto place = std::find_if(components.begin(), components.end(), [this](const auto& other) {
    return other.get() == original_.Get();
  });
  // If the pooled component is the template's third, place is 2 and the copy's third is taken.
  free_.emplace_back(copy.Components().at(place - components.begin()).get());
  copies_[free_.back()] = false;
}

Component& MemoryPool::Lend() {
  while (!free_.empty() && !free_.back()) {
    copies_.erase(free_.back());
    free_.pop_back();
  }
  if (free_.empty()) Grow();

  Component& copy = *free_.back();
  free_.pop_back();
  // Marked as lent before activation, so a Despawn reached from there would already be accepted.
  copies_[&copy] = true;
  copy.GetObject().SetActive(true);
  return copy;
}

void MemoryPool::Despawn(Component& copy) {
  const auto entry = copies_.find(&copy);
  if (entry == copies_.end()) throw Error("{} is not from this pool", copy.Describe());
  // Cleared before the notification, so a second Despawn made from within OnDespawned ends here.
  if (!std::exchange(entry->second, false)) return;

  NotifyDespawned(copy);
  copy.GetObject().SetActive(false);
  copy.GetObject().SetParent(parent_.Get(), Keep::WorldPlace);
  // Offered again only once it is inactive and back under the parent; being last, it is lent next.
  free_.emplace_back(&copy);
}

}  // namespace Engine
