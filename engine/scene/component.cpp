/*
 * Hands a component's switch and its destruction to the world's lifecycle, which runs the steps
 * that follow; setting the switch to the value it has runs none.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/base/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Engine {

std::string Component::Describe() const {
  return fmt::format("{} ({})", object_->Path(), TypeName(type_->id));
}

void Component::SetEnabled(bool isEnabled) {
  if (isEnabled == isEnabled_) return;
  isEnabled_ = isEnabled;
  world_->lifecycle_->Refresh(*this);
}

void Component::Destroy() { world_->lifecycle_->DestroyLater(*this); }

}  // namespace Engine
