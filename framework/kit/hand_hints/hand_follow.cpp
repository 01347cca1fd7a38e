/*
 * Turns raw touch events into a moving still hand or a one-tap hand. A touch's begin records its
 * place and time, the events during it decide when the still hand appears, and its end hides that
 * hand and may ask the service for a tap. isWork gates all three handlers, and isView_screenPoint
 * tells whether the still hand has been shown in the present touch.
 */
#include "framework/kit/hand_hints/hand_follow.h"

#include <chrono>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/kit/hand_hints/hand_manager.h"

namespace Corvane {

namespace {
/// Squared pixels within which the finger counts as not having moved.
constexpr float kSamePixel_sqr = 1e-10f;

float DistanceSqr(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return glm::dot(d, d);
}
}  // namespace

void HandFollow::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
  fields.Inject("handManager", handManager);
  fields.ReadOnly("isWork", isWork);
}

void HandFollow::HandleCreated() {
  // A canvas of its own, or else the overlay's, which holds the hint.
  myCanvas = GetObject().GetInChildren<Engine::Canvas>();
  if (!myCanvas) myCanvas = &GetObject().RequireInParents<Engine::Canvas>();
}

void HandFollow::HandleFirstFrame() {
  // The still hand is a member of HandManager and not reached through the interface; with another
  // service handStatic stays null and ShowHandAt throws.
  if (auto* manager = dynamic_cast<HandManager*>(handManager.Get())) {
    handStatic = manager->handStatic;
  }
}

void HandFollow::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
  Observe<IOnTouchCurrent>(*this, touchManager->OnTouchCurrent);
  Observe<IOnTouchEnd>(*this, touchManager->OnTouchEnd);
}

float HandFollow::SinceBegin() const {
  const std::chrono::duration<float> since = GetWorld().WallClock() - FIRST_dateTime;
  return since.count();
}

void HandFollow::ShowHandAt(Vec2 posPixel) {
  if (!handStatic) throw Error("{} has no still hand to move", Describe());
  if (!isView_screenPoint) {
    isView_screenPoint = true;
    handStatic->GetObject().SetActive(true);
  }
  // Touches come in pixels and anchored positions are in canvas units: 500 pixels at a scale
  // factor of 2 become 250 units.
  handStatic->SetAnchoredPosition(posPixel / myCanvas->ScaleFactor());
}

void HandFollow::Do(On<IOnTouchBegin>, Vec2 posPixel, bool /*isUI*/) {
  if (!isWork) return;
  FIRST_screenPoint = LAST_screenPoint = posPixel;
  FIRST_dateTime = GetWorld().WallClock();
  isView_screenPoint = false;
}

void HandFollow::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  if (!isWork) return;
  // A finger held still changes no position, so here the clock alone brings the hand up, once per
  // touch.
  if (!isView_screenPoint && SinceBegin() > kTapTime) ShowHandAt(posPixel);
  if (DistanceSqr(posPixel, LAST_screenPoint) >= kSamePixel_sqr) ShowHandAt(posPixel);
}

void HandFollow::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  if (!isWork) return;
  // The still hand goes away before a tap hand can appear at the same spot.
  if (handStatic) handStatic->GetObject().SetActive(false);
  isView_screenPoint = false;
  if (DistanceSqr(posPixel, FIRST_screenPoint) < kSamePixel_sqr && SinceBegin() < kTapTime) {
    handManager->TabPixel(posPixel, true);
  }
}

void HandFollow::HideFollow() {
  if (!isWork) return;
  if (handStatic) handStatic->GetObject().SetActive(false);
  isView_screenPoint = false;
  isWork = false;
}

}  // namespace Corvane
