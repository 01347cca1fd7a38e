/*
 * Declares the data fields of pooled elements and runs the timed one's wait, which a lend starts
 * and a return ends.
 */
#include "framework/services/pool/pool_elements.h"

#include "engine/data/codecs.h"

namespace Corvane {

void PoolElement::DeclareFields(Fields& fields) {
  fields.Data("_typePool", _typePool);
  fields.Data("_countPool", _countPool);
}

void TimePoolElem::DeclareFields(Fields& fields) {
  PoolElement::DeclareFields(fields);
  fields.Inject("poolManager", poolManager);
  fields.Data("timeHide", timeHide);
}

void TimePoolElem::OnShow() {
  // A wait still running from before must not take the object back early.
  hiding.Cancel();
  hiding = CallLater(
      *this, timeHide, [this] { poolManager->DoHide(GetObject()); }, Clock::Unscaled);
}

void TimePoolElem::OnHide() { hiding.Cancel(); }

}  // namespace Corvane
