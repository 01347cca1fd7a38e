/*
 * Places pooled effects and settles when they go back. Some variants arrange their return in
 * `Show`, by a timer or the end of a tween; `Effect_magic` does so in `Go_NewScale`, and the rest
 * stay until a caller hides them. Timers and tweens are tied to the current lending, and the
 * variants that override `Hide` kill tweens before they hand the object back.
 */
#include "framework/kit/effects/effect.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"

namespace Corvane {

void Effect_std::Show(Vec3 pos) {
  GetObject().SetPosition(pos);
  AfterThisLending(kLifetime, [this] { Hide(); });
}

void Effect_balloon::Show(Vec3 pos) { GetObject().SetPosition(pos); }

void Effect_balloonUp::HandleCreated() { _renderer = &GetObject().RequireInChildren<Renderer>(); }

void Effect_balloonUp::Show(Vec3 pos) {
  Object& object = GetObject();
  object.SetPosition(pos);
  ForThisLending(TweenHeight(*this, object, kHeight, kLifetime));
  AfterThisLending(kLifetime, [this] { Hide(); });
}

void Effect_balloonUp::Hide() {
  KillTweensOf(GetWorld(), GetObject());
  AbstractEffect::Hide();
}

void Effect_balloonUp::SetMat(std::shared_ptr<Material> material) {
  _renderer->SetMaterial(std::move(material));
}

void Effect_magic::HandleCreated() { _particleSystem = &GetObject().Require<ParticleSystem>(); }

void Effect_magic::Show(Vec3 pos) { GetObject().SetPosition(pos); }

void Effect_magic::Go_NewScale(float scale) {
  GetObject().SetLocalScale(Vec3(scale));
  _particleSystem->Play();
  // Runs on unscaled time, so the 3 s pass even while the game is slowed or paused.
  ForThisLending(
      Sequence(*this).AppendInterval(kLifetime).AppendCallback([this] { Hide(); }).Unscaled());
}

void Effect_Pulj::Show(Vec3 pos) {
  Object& object = GetObject();
  object.SetPosition(pos);
  ForThisLending(TweenPosition(*this, object, pos - Vec3(0, 0, kDistance), kLifetime)
                     .Eased(Ease::Linear)
                     .OnComplete([this] { Hide(); }));
}

void Effect_CanEat::Show(Vec3 pos) { GetObject().SetPosition(pos); }

void Effect_CanEat::Go_NewScale(float scale) {
  Object& object = GetObject();
  ForThisLending(TweenScale(*this, object, Vec3(scale), 1).From(TweenNumbers(kZero)));
  // Without this, a second call would leave the earlier endless spin turning the same object.
  mySequence.Kill();
  mySequence = Sequence(*this);
  // Ending on 0 closes the turn, so the next loop goes on without a jump; one loop takes 4 x 0.7 =
  // 2.8 s.
  for (const float degrees : {90.0f, 180.0f, 270.0f, 0.0f}) {
    mySequence.Append(TweenLocalRotation(*this, object, FromEuler(Vec3(0, degrees, 0)), speedTwist)
                          .Eased(Ease::Linear));
  }
  ForThisLending(mySequence.Loops(Tween::kForever));
}

void Effect_CanEat::Hide() {
  mySequence.Kill();
  AbstractEffect::Hide();
}

}  // namespace Corvane
