/*
 * Records each object it lends in a live set, so that a second `Del` disposes of nothing.
 */
#include "framework/kit/eee/eee_manager.h"

namespace Corvane {

void EEEManager::DeclareFields(Fields& fields) { fields.Inject("eeeFactory", eeeFactory); }

AbstractEEE& EEEManager::Creat() {
  AbstractEEE& eee = eeeFactory->Create();
  ListEEE.Add(eee);
  return eee;
}

void EEEManager::Del(AbstractEEE& eee) {
  if (ListEEE.Remove(eee)) eee.Dispose();
}

}  // namespace Corvane
