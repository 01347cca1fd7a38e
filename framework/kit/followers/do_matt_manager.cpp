#include "framework/kit/followers/do_matt_manager.h"

#include "engine/scene/world.h"

namespace Corvane {

template <class T>
T& DoMattManager::Make() {
  auto follower = std::make_unique<T>(*this);
  T& made = *follower;
  made.Init();
  ListDoMatt_tween.push_back(std::move(follower));
  is_DoMatt_tween = true;
  return made;
}

DoMatt_vector3& DoMattManager::Create_DoMatt_vector3() { return Make<DoMatt_vector3>(); }

DoMatt_float& DoMattManager::Create_DoMatt_float() { return Make<DoMatt_float>(); }

void DoMattManager::HandleFrame() {
  if (!is_DoMatt_tween) return;
  const float dt = GetWorld().GetTime().Delta();
  // By index, up to the count at the start: callbacks may make new followers.
  const std::size_t count = ListDoMatt_tween.size();
  for (std::size_t i = 0; i < count; ++i) {
    GetWorld().Guard(*this, [&] { ListDoMatt_tween[i]->Step(dt); });
  }
}

}  // namespace Corvane
