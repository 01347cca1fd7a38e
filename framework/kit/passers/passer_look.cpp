/*
 * Returns an unseen passer to its pool by means of one timed wait. Enabling starts the wait that
 * permits removal; leaving view starts another if none is running. When a wait ends, `TryDel`
 * disposes of the passer unless it is in view.
 */
#include "framework/kit/passers/passer_look.h"

#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "framework/kit/passers/passer.h"

namespace Corvane {

void Passer_look::DeclareFields(Fields& fields) { fields.Data("SEC_FOR_DEL", SEC_FOR_DEL); }

void Passer_look::HandleCreated() { passer = &GetObject().RequireInParents<AbstractPasser>(); }

void Passer_look::HandleEnabled() {
  isRunning_ = true;
  isVisible = false;
  isCanDel = false;
  StartWait(true);
}

void Passer_look::HandleDisabled() {
  isRunning_ = false;
  isVisible = false;
  isCanDel = false;
  mySequence.Kill();
}

void Passer_look::HandleBecameVisible() {
  if (isRunning_) isVisible = true;
}

void Passer_look::HandleBecameInvisible() {
  if (!isRunning_) return;
  isVisible = false;
  // `StartWait` kills a running wait, and replacing the first one here would leave `isCanDel`
  // false for the whole lending.
  if (mySequence.IsActive()) return;
  StartWait(false);
}

void Passer_look::StartWait(bool thenMayDelete) {
  mySequence.Kill();
  mySequence = Sequence(*this).AppendInterval(SEC_FOR_DEL).AppendCallback([this, thenMayDelete] {
    if (thenMayDelete) isCanDel = true;
    TryDel();
  });
}

void Passer_look::TryDel() {
  if (!isCanDel || isVisible) return;
  mySequence.Kill();
  if (AbstractPasser* owner = passer.Get()) owner->Dispose();
}

}  // namespace Corvane
