/*
 * Keeps the on state, the checkmark's visibility and the listeners in step: a click flips the
 * state through the same setter that code calls.
 */
#include "engine/ui/toggle.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {

void Toggle::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Data("isOn", isOn_);
  fields.Data("checkmark", checkmark_);
  fields.Data("onValueChanged", onValueChanged_);
}

void Toggle::HandleJoined() { ShowState(); }

void Toggle::SetIsOn(bool isOn) {
  // Setting the same value again tells nobody, which also stops listeners that set it back and
  // forth to one value.
  if (isOn_ == isOn) return;
  isOn_ = isOn;
  ShowState();
  for (const Call& call : onValueChanged_) GetWorld().Guard(*this, [&] { call.Invoke(); });
}

void Toggle::HandleRelease(bool isClick) {
  if (isClick && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  // A checkmark that is the toggle's own object is left alone, since turning off would deactivate
  // the toggle too.
  if (Object* checkmark = checkmark_.Get(); checkmark != nullptr && checkmark != &GetObject()) {
    if (checkmark->IsActiveSelf() != isOn_) checkmark->SetActive(isOn_);
  }
}

}  // namespace Engine
