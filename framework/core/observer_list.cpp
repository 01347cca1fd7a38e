/*
 * Ends a subscription through its list, which also clears `List`.
 */
#include "framework/core/observer_list.h"

namespace Corvane {

void ObserverHandle::Dispose() {
  if (List != nullptr) List->Remove(*this);
}

}  // namespace Corvane
