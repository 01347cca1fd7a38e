/*
 * Plays a tap clip on a hand picture that is inactive between taps. Tap places the hand, activates
 * it and starts the clip; a one-tap run ends by returning the hand through End_handAnimation,
 * while any other run goes on until TurnOff or the next Tap.
 */
#include "framework/kit/hand_hints/hand_animation.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/data/codecs.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

void HandAnimation::DeclareFields(Fields& fields) {
  fields.Inject("handManager", handManager);
  fields.Data("TapHand", TapHand);
}

void HandAnimation::Validate() {
  if (!TapHand) throw Error("a tap hand needs its clip \"TapHand\"");
}

void HandAnimation::HandleCreated() {
  player = &GetObject().RequireInChildren<Engine::AnimationPlayer>();
  myRectTransform = &GetObject().Require<Engine::RectTransform>();
  GetObject().SetActive(false);
}

void HandAnimation::StopClip() {
  if (player && state && state->IsPlaying()) player->Stop();
}

void HandAnimation::Tap(Vec2 pos, bool isOneTab) {
  StopClip();
  myRectTransform->SetAnchoredPosition(pos);
  GetObject().SetActive(true);
  state = player->Play(TapHand);
  state->speed = handManager->SPEED_ANIM();
  if (!isOneTab) return;
  // The object is hidden before End_handAnimation, so the service gets back a hand that is ready
  // for reuse.
  state->OnEnd([this] {
    player->Stop();
    GetObject().SetActive(false);
    handManager->End_handAnimation(*this);
  });
}

void HandAnimation::TurnOff() {
  StopClip();
  GetObject().SetActive(false);
}

}  // namespace Corvane
