/*
 * Records the finger's positions and frame lengths while it is held, and judges them once at
 * release. Nothing is raised before the finger lifts.
 */
#include "framework/services/swipe/swipe_manager.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "framework/core/matt.h"

namespace Corvane {

void SwipeManager::DeclareFields(Fields& fields) { fields.Inject("touchManager", touchManager); }

void SwipeManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnTouchCurrent>(*this, touchManager->OnTouchCurrent);
  Observe<IOnTouchEnd>(*this, touchManager->OnTouchEnd);
}

void SwipeManager::HandleFirstFrame() {
  Swipe_pixel = SwipeHeight_coefficient * static_cast<float>(GetWorld().ScreenSize().y);
}

void SwipeManager::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  listVector2.push_back(posPixel);
  listTime.push_back(GetWorld().GetTime().Delta());
}

void SwipeManager::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  if (listVector2.size() >= 2) {
    // The window reaches back from now to the first sample at least `TIME_EGO` old.
    float window = GetWorld().GetTime().Delta();
    // The first sample stands if the touch is shorter than the window; `window` then holds the sum
    // of all its frames.
    Vec2 start = listVector2.front();
    for (int i = static_cast<int>(listVector2.size()) - 1; i >= 0; --i) {
      window += listTime[i];
      if (window >= TIME_EGO) {
        start = listVector2[i];
        break;
      }
    }
    // A short touch needs proportionally less: on a screen 1000 pixels high, 150 pixels for the
    // full window but about 75 for 0.12 s.
    const float needed = Swipe_pixel * Matt::Get_Y2(0, window, TIME_EGO, 0, 1);
    const Vec2 swipe = posPixel - start;
    if (glm::length(swipe) >= needed) OnSwipe.Raise(swipe);
  }
  // Cleared after every release, also one with too few samples, because no begin event is observed
  // here and the next touch would inherit the old samples.
  listVector2.clear();
  listTime.clear();
}

}  // namespace Corvane
