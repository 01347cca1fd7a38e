/*
 * Turns releases and direct calls into clicks, and shows the pressed and disabled states. A click
 * first runs the operations bound by data, then the listeners added in code, each guarded on its
 * own. Look changes set the graphic's tint and shrink or restore the object's scale.
 */
#include "engine/ui/button.h"

#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Button::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Data("targetGraphic", targetGraphic_);
  fields.Data("normalColor", normalColor_);
  fields.Data("pressedColor", pressedColor_);
  fields.Data("disabledColor", disabledColor_);
  fields.Data("pressedScale", pressedScale_);
  fields.Data("onClick", onClick_);
}

void Button::HandleCreated() {
  if (!targetGraphic_) targetGraphic_ = GetObject().Get<Graphic>();
  HandleLookChanged();
}

void Button::AddClickListener(Component& owner, std::function<void()> call) {
  listeners_.push_back({&owner, std::move(call)});
}

void Button::Click() {
  if (!IsInteractable()) return;
  // One failing operation does not keep the others from running.
  for (const Call& call : onClick_) GetWorld().Guard(*this, [&] { call.Invoke(); });
  // Listeners whose owners are gone are dropped here, at the next click.
  std::erase_if(listeners_, [](const Listener<>& listener) { return !listener.owner; });
  const std::vector<Listener<>> listeners = listeners_;  // A listener may add another.
  for (const Listener<>& listener : listeners) {
    // The owner is looked up again because an earlier listener may have destroyed it.
    if (Component* owner = listener.owner.Get()) GetWorld().Guard(*owner, listener.call);
  }
}

Color Button::Tint() const {
  // Disabled wins over pressed.
  if (!IsInteractable()) return disabledColor_;
  return IsPressed() ? pressedColor_ : normalColor_;
}

void Button::HandleRelease(bool isClick) {
  if (isClick) Click();
}

void Button::HandleLookChanged() {
  if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(Tint());
  Object& object = GetObject();
  // The flag lets a press shrink the object once, however often the look changes: 1 becomes 0.94,
  // not 0.8836 on a second call. Release restores the scale saved here, overwriting any set while
  // held.
  if (IsPressed() && !isShrunk_) {
    restingScale_ = object.LocalScale();
    object.SetLocalScale(restingScale_ * pressedScale_);
    isShrunk_ = true;
  } else if (!IsPressed() && isShrunk_) {
    object.SetLocalScale(restingScale_);
    isShrunk_ = false;
  }
}

}  // namespace Engine
