/*
 * Declares a group's fields and combines the groups that affect an object, walking from it to the
 * top of its tree.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/data/codecs.h"

namespace Engine {

void CanvasGroup::DeclareFields(Fields& fields) {
  fields.Data("alpha", alpha_);
  fields.Data("interactable", interactable_);
  fields.Data("blocksRaycasts", blocksRaycasts_);
}

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

GroupState GroupStateOf(const Object& object) {
  GroupState state;
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      // Every enabled group counts, even several on one object; opacities 0.5 and 0.4 give 0.2.
      if (group == nullptr || !group->IsEnabled()) continue;
      // Clamped again because data can fill the field without going through `SetAlpha`.
      state.alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
      state.interactable = state.interactable && group->IsInteractable();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
  }
  return state;
}

}  // namespace Engine
