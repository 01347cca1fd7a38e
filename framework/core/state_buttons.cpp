/*
 * Connects button taps to the state stack. Each component adds a click listener to the `Button` on
 * its own object when created; the listener looks up the manager and state only when the tap
 * comes.
 */
#include "framework/core/state_buttons.h"

#include "engine/data/codecs.h"
#include "engine/ui/button.h"

namespace Corvane {

void PushStateButton::DeclareFields(Fields& fields) {
  fields.Inject("manager", manager);
  fields.Data("State", State);
}

void PushStateButton::HandleCreated() {
  GetObject().Require<Button>().AddClickListener(*this, [this] { manager->Push(*State); });
}

void PopCurrentStateButton::DeclareFields(Fields& fields) {
  fields.Inject("manager", manager);
  fields.Inject("state", state);
}

void PopCurrentStateButton::HandleCreated() {
  GetObject().Require<Button>().AddClickListener(*this, [this] { manager->Pop(*state); });
}

}  // namespace Corvane
