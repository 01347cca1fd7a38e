/*
 * Steps a number or a point toward its target by speed times dt and passes each new value to a
 * callback. Set_need arms a move; Step carries it on until arrival and then disarms it. With a
 * fade set, a tween raises speedFade from 0 to 1 and scales each step, so speed builds up over
 * fadeTime. Init clears the fade, so Set_fade has to come after it.
 */
#include "framework/kit/followers/do_matt_tween.h"

#include "engine/base/error.h"

namespace Corvane {

namespace {

void RequireCallback(bool hasCallback) {
  if (!hasCallback) throw Error("a value follower is moving with no callback");
}

}  // namespace

void DoMatt_tween::Set_fade(float fadeTime1) {
  isFade = fadeTime1 != 0;
  if (isFade) fadeTime = fadeTime1;
}

void DoMatt_tween::StartRamp() {
  isProcessChange = true;
  speedFadeTween.Kill();
  speedFade = 0;
  speedFadeTween = TweenValue(owner_, 0.0f, 1.0f, fadeTime, [this](float value) {
                     speedFade = value;
                   }).OnComplete([this] {
    isSpeedFade_1 = true;
    isProcessChange = false;
  });
}

void DoMatt_tween::Stop_speedFade() {
  speedFadeTween.Kill();
  // A ramp cut short by the arrival must not block the next one, or the follower never moves.
  isProcessChange = false;
  isSpeedFade_1 = false;
  speedFade = 0;
}

void DoMatt_float::Init() {
  isNeedMove = false;
  isFade = false;
}

void DoMatt_float::Set_need(float newNeed) {
  posNeed = newNeed;
  isNeedMove = true;
}

void DoMatt_float::Set_speedFade(bool increase) {
  // A finished ramp keeps full speed even when the direction turns, while a turn in mid-ramp
  // starts it again from 0.
  if (isSpeedFade_1 || (isProcessChange && isProcessChange_increase == increase)) return;
  StartRamp();
  isProcessChange_increase = increase;
}

void DoMatt_float::Step(float dt) {
  if (!isNeedMove) return;
  RequireCallback(static_cast<bool>(callback));
  float step = speed * dt;
  if (isFade) step *= speedFade;
  if (std::abs(posNeed - posNow) <= step) {
    posNow = posNeed;
  } else {
    posNow += posNeed - posNow >= 0 ? step : -step;
  }
  if (isFade) Set_speedFade(posNeed > posNow);
  if (posNow == posNeed) {
    isNeedMove = false;
    if (isFade) Stop_speedFade();
  }
  // Called last, so a new target set from inside the callback is not cleared by the arrival.
  callback(posNow);
}

void DoMatt_vector3::Init() {
  isNeedMove = false;
  isFade = false;
}

void DoMatt_vector3::Set_need(Vec3 newNeed) {
  posNeed = newNeed;
  isNeedMove = true;
}

void DoMatt_vector3::Set_speedFade() {
  if (isSpeedFade_1 || isProcessChange) return;
  StartRamp();
}

void DoMatt_vector3::Step(float dt) {
  if (!isNeedMove) return;
  RequireCallback(static_cast<bool>(callback));
  float step = speed * dt;
  if (isFade) {
    Set_speedFade();
    step *= speedFade;
  }
  const Vec3 toNeed = posNeed - posNow;
  const float distanceSqr = glm::dot(toNeed, toNeed);
  // A negative step would pass the squared test (-2 squared covers a distance of 1), so its sign
  // is tested too. The equality test keeps a zero distance out of the division below.
  if (posNow == posNeed || (step >= 0 && distanceSqr <= step * step)) {
    posNow = posNeed;
  } else {
    posNow += toNeed / std::sqrt(distanceSqr) * step;
  }
  const Vec3 left = posNeed - posNow;
  if (glm::dot(left, left) < 1e-10f) {
    isNeedMove = false;
    if (isFade) Stop_speedFade();
  }
  callback(posNow);
}

}  // namespace Corvane
