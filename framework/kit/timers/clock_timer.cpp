/*
 * Plays a two-phase countdown as one tween sequence: a green ring fills, a red picture takes its
 * place, then everything hides. HandleCreated must have found the components before a show can
 * start. Callbacks inside the sequence swap the pictures, so killing the sequence also stops any
 * swap still to come.
 */
#include "framework/kit/timers/clock_timer.h"

#include "engine/data/codecs.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane {

namespace {
constexpr float kTurnTime = 0.3f;
// Together with kTurnTime this makes 50 * 0.3 = 15 seconds of turning.
constexpr int kTurns = 50;
}  // namespace

void ClockTimer::DeclareFields(Fields& fields) {
  fields.Data("krugGreen", krugGreen);
  fields.Data("krugGreenPolosa", krugGreenPolosa);
  fields.Data("krugRedS", krugRedS);
}

void ClockTimer::HandleCreated() {
  myRectTransform = &GetObject().Require<Engine::RectTransform>();
  // Later methods use both handles unchecked, so a missing one has to fail here.
  if (!krugGreen || !krugGreenPolosa) throw Error("{} lacks its green circle or ring", Describe());
  krugGreenPolosa_Image = &krugGreenPolosa->Require<Engine::Image>();
}

void ClockTimer::HideAll() {
  krugGreen->SetActive(false);
  krugGreenPolosa->SetActive(false);
  for (const Handle<Object>& red : krugRedS) {
    red->SetActive(false);
    // A shake cut short can leave the picture at an odd scale.
    red->SetLocalScale(kOne);
  }
}

void ClockTimer::Show_ClockTimer(Vec2 posCanvas, float procent1, float dur1, float procent2,
                                 float dur2, int nSprit) {
  // Looked up first: an index out of range throws here, before the running show is touched.
  Object& red = *krugRedS.at(nSprit);
  myRectTransform->SetAnchoredPosition(posCanvas);
  mySequence.Kill();
  // Every show starts from nothing shown, so a picture left by a show stopped part-way never
  // lingers into the next.
  HideAll();
  mySequence = ForThisLending(Sequence(*this));
  // With procent1 0.25 and dur1 8 the ring fills for 0.75 * 8 = 6 seconds, starting a quarter
  // full. Zero or less gives the whole duration.
  const float d1 = procent1 > 0 ? (1 - procent1) * dur1 : dur1;
  const float d2 = procent2 > 0 ? (1 - procent2) * dur2 : dur2;
  if (procent1 < 1) {
    krugGreen->SetActive(true);
    krugGreenPolosa->SetActive(true);
    krugGreenPolosa_Image->SetFillAmount(procent1);
    mySequence.Append(TweenFillAmount(*this, *krugGreenPolosa_Image, 1, d1).Eased(Ease::Linear));
  }
  if (procent2 < 1) {
    // Waits in the sequence until the ring is full; if the first phase was skipped, it is the
    // first step.
    mySequence.AppendCallback([this, &red] {
      krugGreen->SetActive(false);
      krugGreenPolosa->SetActive(false);
      red.SetLocalScale(kOne);
      red.SetActive(true);
    });
    if (nSprit != 0) {
      mySequence.Append(TweenShakeScale(
          *this, red, Engine::Shake{.strength = Vec3(0.2f), .vibrato = 10, .randomness = 0}, d2));
    } else {
      // Turns over a fixed 50 times, whatever is left of the phase.
      mySequence.Append(TweenLocalEuler(*this, red, Vec3(0, 0, 180), kTurnTime)
                            .Relative()
                            .Eased(Ease::Linear)
                            .Loops(kTurns));
    }
  }
  mySequence.AppendCallback([this, &red] {
    krugGreen->SetActive(false);
    krugGreenPolosa->SetActive(false);
    red.SetActive(false);
    red.SetLocalScale(kOne);
  });
}

void ClockTimer::Hide_ClockTimer() {
  // Killed before the timer goes back, so no pending callback acts on it in the pool.
  mySequence.Kill();
  Dispose();
}

}  // namespace Corvane
