/*
 * Runs endless tween loops that move the service's one still hand between two canvas points. The
 * slider and swipe hints also stretch a line picture behind the hand, through the shared ShowLine
 * and HideLine; the ping-pong hint moves the hand alone. HandleFirstFrame has to run before a
 * show, since it fetches the hand. The hints share that hand without checking on each other, so
 * two running at once would both move it.
 */
#include "framework/kit/hand_hints/hand_line_hints.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/kit/hand_hints/hand_manager.h"

namespace Corvane {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void HandStillHint::DeclareFields(Fields& fields) {
  fields.Inject("handManager", handManager);
  fields.ReadOnly("isWork", isWork);
}

void HandStillHint::HandleFirstFrame() {
  // Only the service's own still hand is known; another service leaves the hint with no hand.
  if (auto* manager = dynamic_cast<HandManager*>(handManager.Get())) {
    handStatic = manager->handStatic;
  }
  std::tie(myCamera, myCanvas) = handManager->Get_Camera_Canvas();
}

Engine::RectTransform& HandStillHint::Hand() const {
  if (!handStatic) throw Error("{} has no still hand to move", Describe());
  return *handStatic;
}

void HandLineHint::HandleFirstFrame() {
  HandStillHint::HandleFirstFrame();
  if (line) line->GetObject().SetActive(false);
}

void HandLineHint::ShowLine(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur, Ease ease,
                            float waitShare) {
  // Both checks come before any change, so a missing hand or line leaves a running loop as it was.
  Engine::RectTransform& hand = Hand();
  if (!line) throw Error("{} has no line picture", Describe());
  const Vec2 span = pos2CANCAS - pos1CANCAS;
  const float angle = std::atan2(span.y, span.x);
  Object& lineObject = line->GetObject();
  lineObject.SetActive(true);
  line->SetAnchoredPosition(pos1CANCAS);
  // From (0, 0) to (30, 40) the angle is about 53.13 degrees and the line grows to an x scale of
  // 50, the distance between the points.
  lineObject.SetLocalEuler(Vec3(0, 0, angle * kDegreesPerRadian));
  lineObject.SetLocalScale(Vec3(0, 1, 1));

  // The old loop has to end first, or two sequences would move the same hand.
  mySequence.Kill();
  // The lambdas outlive this call, so they capture handles and not the local references.
  Handle<Object> lineHandle = &lineObject;
  Handle<Object> handHandle = &hand.GetObject();
  const auto lineLength = [lineHandle] { return lineHandle->LocalScale().x; };
  const auto setLineLength = [lineHandle](float length) {
    const Vec3 scale = lineHandle->LocalScale();
    lineHandle->SetLocalScale(Vec3(length, scale.y, scale.z));
  };
  // The growth is joined to the move with the same time and ease, so the line's tip stays at the
  // hand. The line remains at full length during the wait and falls back to 0 when the loop
  // restarts. With `dur` 1, a slider loop lasts 1.5 s and a swipe loop 2 s.
  mySequence =
      Sequence(*this)
          .AppendCallback([handHandle] { handHandle->SetActive(true); })
          .Append(TweenAnchoredPosition(*this, hand, pos2CANCAS, dur)
                      .From(TweenNumbers(pos1CANCAS))
                      .Eased(ease))
          .Join(TweenProperty(*this, &lineObject, lineLength, setLineLength, glm::length(span), dur)
                    .From(TweenNumbers(0.0f))
                    .Eased(ease))
          .AppendCallback([handHandle] { handHandle->SetActive(false); })
          .AppendInterval(dur * waitShare);
  mySequence.Loops(Tween::kForever).Unscaled();
  isWork = true;
}

void HandLineHint::HideLine() {
  // Ending a hint that is not running must not hide the still hand, which another hint may be
  // moving.
  if (!isWork) return;
  mySequence.Kill();
  if (handStatic) handStatic->GetObject().SetActive(false);
  if (line) line->GetObject().SetActive(false);
  isWork = false;
}

void HandSlider::DeclareFields(Fields& fields) {
  HandLineHint::DeclareFields(fields);
  // The inherited line is bound under this hint's own data name; the swipe binds the same member
  // under another.
  fields.Data("lineSlider", line);
}

void HandSlider::ShowSlider(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  ShowLine(pos1CANCAS, pos2CANCAS, dur, Ease::InOutQuart, kWaitShare);
}

void HandSlider::HideSlider() { HideLine(); }

void HandSwipe::DeclareFields(Fields& fields) {
  HandLineHint::DeclareFields(fields);
  fields.Data("lineSwipe", line);
}

void HandSwipe::ShowSwipe(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  ShowLine(pos1CANCAS, pos2CANCAS, dur, Ease::InQuint, kWaitShare);
}

void HandSwipe::HideSwipe() { HideLine(); }

void HandPingPong::ShowPingPong(Vec2 pos1CANCAS, Vec2 pos2CANCAS, float dur) {
  Engine::RectTransform& hand = Hand();
  // Shown once here, as the loop itself never switches the hand on or off.
  hand.GetObject().SetActive(true);
  mySequence.Kill();
  // Both legs ease as tweens do by default.
  mySequence =
      Sequence(*this)
          .Append(
              TweenAnchoredPosition(*this, hand, pos2CANCAS, dur).From(TweenNumbers(pos1CANCAS)))
          .Append(TweenAnchoredPosition(*this, hand, pos1CANCAS, dur));
  // The second leg ends at the first point, so the loop restarts without a jump.
  mySequence.Loops(Tween::kForever).Unscaled();
  isWork = true;
}

void HandPingPong::HidePingPong() {
  if (!isWork) return;
  mySequence.Kill();
  if (handStatic) handStatic->GetObject().SetActive(false);
  isWork = false;
}

}  // namespace Corvane
