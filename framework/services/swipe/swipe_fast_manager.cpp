/*
 * Collects one touch's positions and its age at each, and raises `OnSwipe` from them both while
 * the finger is held and when it lifts. The begin event empties the two parallel lists, and each
 * held frame appends one entry to both.
 */
#include "framework/services/swipe/swipe_fast_manager.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Corvane {

void SwipeFastManager::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
}

void SwipeFastManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
  Observe<IOnTouchCurrent>(*this, touchManager->OnTouchCurrent);
  Observe<IOnTouchEnd>(*this, touchManager->OnTouchEnd);
}

void SwipeFastManager::HandleFirstFrame() {
  const float height = static_cast<float>(GetWorld().ScreenSize().y);
  const float swipe = SwipeHeight_coefficient * height;
  const float flick = TouchEnd_SwipeHeight_coefficient * height;
  // Thresholds stay squared to match `LengthSquared`: a height of 1000 pixels gives a drag of 40,
  // kept as 1600.
  Swipe_pixel_pixel = swipe * swipe;
  TouchEnd_Swipe_pixel_pixel = flick * flick;
}

void SwipeFastManager::Do(On<IOnTouchBegin>, Vec2, bool) {
  listVector2.clear();
  listTime.clear();
  timeTouch = 0;
}

void SwipeFastManager::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  timeTouch += GetWorld().GetTime().Delta();
  listVector2.push_back(posPixel);
  listTime.push_back(timeTouch);
  if (timeTouch < KOF_time) return;

  const float measuredBefore = timeTouch - KOF_time;
  // The sample just added is skipped. At age 0.5 s, samples taken up to 0.3 s count, newest first,
  // and the first one too close ends the search, even if older ones lie farther off.
  for (int i = static_cast<int>(listVector2.size()) - 2; i >= 0; --i) {
    if (listTime[i] > measuredBefore) continue;
    const Vec2 swipe = posPixel - listVector2[i];
    if (LengthSquared(swipe) < Swipe_pixel_pixel) return;
    OnSwipe.Raise(swipe);
  }
}

void SwipeFastManager::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  // The flick starts at the first held sample, since the begin event stores no position.
  if (timeTouch >= kFlickTime || listVector2.size() < 2) return;
  const Vec2 flick = posPixel - listVector2.front();
  if (LengthSquared(flick) >= TouchEnd_Swipe_pixel_pixel) OnSwipe.Raise(flick);
}

}  // namespace Corvane
