#include "framework/kit/hand_hints/hand_canvas.h"

#include "engine/data/codecs.h"

namespace Corvane {

void HandCanvas::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Inject("sceneStateManager", sceneStateManager);
}

void HandCanvas::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnStateResignTopmost>(*this, sceneState->OnResignTopmost);
}

void HandCanvas::Do(On<IOnStateResignTopmost>) {
  // A popped overlay resigns too, still visible, but it is off the stack by then, and going to
  // the top does nothing there.
  if (sceneState->IsVisible()) sceneStateManager->GoTop(*sceneState);
}

}  // namespace Corvane
