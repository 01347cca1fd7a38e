/*
 * Draws a joystick picture from touch events and stick offsets. The base class handles showing,
 * hiding and parking; the two subclasses add their own stick event and decide where the picture
 * stands. One places it when the touch begins, the other with each stick event.
 */
#include "framework/kit/hand_hints/hand_joysticks.h"

#include "engine/data/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

void HandJoystickBase::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
  fields.Data("RT_Circl", RT_Circl);
  fields.ReadOnly("isShow", isShow);
}

void HandJoystickBase::HandleCreated() {
  myRectTransform = &GetObject().Require<Engine::RectTransform>();
  myCanvas = &GetObject().RequireInParents<Engine::Canvas>();
  if (!RT_Circl) throw Error("{} has no knob", Describe());
}

void HandJoystickBase::HandleFirstFrame() {
  if (!isShow) GetObject().SetActive(false);
}

void HandJoystickBase::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
  Observe<IOnTouchEnd>(*this, touchManager->OnTouchEnd);
}

void HandJoystickBase::Do(On<IOnTouchEnd>, Vec2 /*posPixel*/) {
  if (isShow) Park();
}

void HandJoystickBase::ShowJoystick() {
  if (isShow) return;
  isShow = true;
  // Parked before it is activated, so the picture does not appear where it last stood.
  Park();
  GetObject().SetActive(true);
}

void HandJoystickBase::HideJoystick() {
  if (!isShow) return;
  isShow = false;
  GetObject().SetActive(false);
}

Vec2 HandJoystickBase::ToCanvas(Vec2 pixels) const { return pixels / myCanvas->ScaleFactor(); }

void HandJoystickBase::Park() { myRectTransform->SetAnchoredPosition(kParked); }

void HandJoystick::HandleEnabled() {
  // The base call keeps the touch begin and end subscriptions; without it the picture would
  // neither jump to the finger nor park.
  HandJoystickBase::HandleEnabled();
  Observe<IOnTouchJoystick>(*this, touchManager->OnTouchJoystick);
}

void HandJoystick::Do(On<IOnTouchBegin>, Vec2 posPixel, bool /*isUI*/) {
  if (!isShow) return;
  myRectTransform->SetAnchoredPosition(ToCanvas(posPixel));
  // Parking leaves the knob at its last offset, so each new touch centres it.
  RT_Circl->SetAnchoredPosition(Vec2(0));
}

void HandJoystick::Do(On<IOnTouchJoystick>, Vec2 offsetJoystick) {
  // An offset of (1, 0) puts the knob 75 units to the right of the picture's centre point, and
  // (0.5, 0) puts it at 37.5.
  if (isShow) RT_Circl->SetAnchoredPosition(offsetJoystick * kRadius);
}

void HandJoystick2::HandleEnabled() {
  HandJoystickBase::HandleEnabled();
  Observe<IOnTouchJoystick2>(*this, touchManager->OnTouchJoystick2);
}

void HandJoystick2::Do(On<IOnTouchBegin>, Vec2 /*posPixel*/, bool /*isUI*/) {
  if (isShow) isTouch = true;
}

void HandJoystick2::Do(On<IOnTouchEnd>, Vec2 posPixel) {
  if (!isShow) return;
  HandJoystickBase::Do(On<IOnTouchEnd>{}, posPixel);
  isTouch = false;
}

void HandJoystick2::Do(On<IOnTouchJoystick2>, Vec2 offsetJoystick, Vec2 centerJoystickPix) {
  // Stick events count only once a touch has begun while the hint was shown; until then the
  // picture stays parked.
  if (!isShow || !isTouch) return;
  myRectTransform->SetAnchoredPosition(ToCanvas(centerJoystickPix));
  RT_Circl->SetAnchoredPosition(offsetJoystick * radiusCirclCanvas);
}

}  // namespace Corvane
