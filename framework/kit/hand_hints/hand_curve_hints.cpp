/*
 * Moves a hand picture along a curve given by At, which each subclass supplies. Every state update
 * while shown advances the parameter and places the hand; Show and Hide switch both the flag and
 * the object.
 */
#include "framework/kit/hand_hints/hand_curve_hints.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

void HandCurveHint::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Data("speed", speed);
  fields.Data("RT_hand", RT_hand);
  fields.ReadOnly("isShow", isShow);
}

void HandCurveHint::HandleFirstFrame() {
  // The object stands active in the scene only so that the service finds the hint; a show that
  // came first is kept.
  if (!isShow) GetObject().SetActive(false);
}

void HandCurveHint::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void HandCurveHint::Do(On<IOnUpdate>, float timeDelta) {
  if (!isShow) return;
  // At the default speed of 3, one full turn of 2 pi takes about 2.1 s.
  t += timeDelta * speed;
  if (RT_hand) RT_hand->SetAnchoredPosition(At(t));
}

void HandCurveHint::Show() {
  if (isShow) return;
  isShow = true;
  GetObject().SetActive(true);
}

void HandCurveHint::Hide() {
  if (!isShow) return;
  isShow = false;
  GetObject().SetActive(false);
}

void HandInfinity::DeclareFields(Fields& fields) {
  HandCurveHint::DeclareFields(fields);
  fields.Data("h", h);
  fields.Data("w", w);
}

// The height runs through two cycles per turn, which makes the eight: with the defaults, t = 0
// gives (101, 0) and t = pi/4 gives about (71.4, 38.25).
Vec2 HandInfinity::At(float t) const { return Vec2(std::cos(t) * w, std::sin(2 * t) * 0.5f * h); }

Vec2 HandHoriz::At(float t) const { return Vec2(std::cos(t) * kHalfWidth, 0); }

}  // namespace Corvane
