/*
 * Follows a press from touch to release and tells whether the control may respond at all. Release
 * lifts first if nobody has, so the pressed look is dropped before the release hook runs.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/data/codecs.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void Selectable::DeclareFields(Fields& fields) { fields.Data("interactable", interactable_); }

void Selectable::HandleDisabled() {
  if (isPressed_) Release(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsEnabled() && GetObject().IsActive() &&
         GroupStateOf(GetObject()).interactable;
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  if (!interactable && isPressed_) Release(false);
  HandleLookChanged();
}

void Selectable::Press(const Vec3& point) {
  isPressed_ = true;
  HandleLookChanged();
  HandlePress(point);
}

void Selectable::Drag(const Vec3& point) {
  if (isPressed_) HandleDrag(point);
}

void Selectable::Lift() {
  if (!isPressed_) return;
  isPressed_ = false;
  isLifted_ = true;
  HandleLookChanged();
}

void Selectable::Release(bool isClick) {
  Lift();
  // Cleared before the hook is called, so HandleRelease runs once per press and a Release without
  // a press does nothing.
  if (!std::exchange(isLifted_, false)) return;
  HandleRelease(isClick);
}

}  // namespace Engine
