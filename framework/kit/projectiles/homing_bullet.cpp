/*
 * Steers a projectile at its aim point, one physics step at a time, and resets it for the next
 * lending. `OnSpawned` places it and sets the first velocity; after that each fixed update calls
 * `SetVelocity` until `EndVelocity` clears `isNeedVelosity`, on arrival or on a hit. Subclasses
 * adjust the flight through `Launched`, `FacesAim`, `KeepsHoming` and `UsesGravityAfterHoming`.
 * The flash colours are shared state: taken at creation, changed by `SetColor` and put back by
 * `ResetColours`.
 */
#include "framework/kit/projectiles/homing_bullet.h"

#include "engine/data/codecs.h"
#include "engine/graphics/material.h"
#include "engine/graphics/material_tweens.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweener.h"
#include "framework/core/matt.h"

namespace Corvane {

void HomingBullet::DeclareFields(Fields& fields) {
  fields.Inject("bulletManager", bulletManager);
  fields.Inject("state", state);
  fields.Inject("fireBoomManager", fireBoomManager);
}

void HomingBullet::HandleCreated() { _rigidbody = &GetObject().Require<Rigidbody>(); }

void HomingBullet::HandleEnabled() {
  AbstractBullet::HandleEnabled();
  Observe<IOnFixedUpdate>(*this, state->OnFixedUpdate);
}

void HomingBullet::OnSpawned(const ParamBulletFactory& paramBulletFactory, MemoryPool& from) {
  KeepPool(from);
  Object& object = GetObject();
  object.SetPosition(paramBulletFactory.posStart);
  object.SetParent(paramBulletFactory.parent.Get(), Keep::WorldPlace);
  if (UsesGravityAfterHoming()) _rigidbody->SetUseGravity(false);
  _posFinish = paramBulletFactory.posFinish + kUp * bulletManager->OFFSE_UP();
  // Must precede `SetVelocity`: a shot that starts at its aim calls `EndVelocity` at once, and
  // that does nothing while the flag is false.
  isNeedVelosity = true;
  Launched();
  SetVelocity();
}

Vec3 HomingBullet::GetPos() const { return GetObject().Position(); }

void HomingBullet::Do(On<IOnFixedUpdate>) {
  if (isNeedVelosity && KeepsHoming()) SetVelocity();
}

void HomingBullet::SetVelocity() {
  // The sink is per physics step, whatever the step's length.
  _posFinish -= kUp * bulletManager->SPEED_DOWN();
  Object& object = GetObject();
  const Vec3 toAim = _posFinish - object.Position();
  const float length = glm::length(toAim);
  // Too close to the aim there is no direction to normalise, so the velocity becomes zero instead
  // of a division by almost nothing.
  const Vec3 direction = length > 1e-5f ? toAim / length : kZero;
  _rigidbody->SetVelocity(direction * bulletManager->SPEED_BULLET());
  if (FacesAim()) object.LookAt(_posFinish);
  if (Matt::Identical_vektor(object.Position(), _posFinish, 0.5f)) EndVelocity();
}

void HomingBullet::EndVelocity() {
  if (!isNeedVelosity) return;
  isNeedVelosity = false;
  // Keeps the place in the world, so letting go of the parent does not make the projectile jump.
  GetObject().SetParent(nullptr, Keep::WorldPlace);
  _rigidbody->SetUseGravity(true);
}

void HomingBullet::Explode() { fireBoomManager->FireBoom(GetPos()); }

void HomingBullet::Boom() {
  Explode();
  Vanish();
}

void HomingBullet::TakeFlashColours(std::vector<std::shared_ptr<Material>> materials) {
  flashed_ = std::move(materials);
  colorDefaunt.clear();
  // Same order as `flashed_`; `ResetColours` pairs the two lists by index.
  for (const auto& material : flashed_) colorDefaunt.push_back(material->Color());
}

void HomingBullet::SetColor(std::function<void()> after) {
  // A second hit during a flash neither restarts it nor replaces the first `after`.
  if (isProcesSetColor) return;
  isProcesSetColor = true;
  for (const auto& material : flashed_) TweenColor(*this, material, Color{1, 1, 1, 1}, kFlashTime);
  mySequence =
      ForThisLending(Sequence(*this).AppendInterval(kFlashTime).AppendCallback(std::move(after)));
}

void HomingBullet::ResetColours() {
  for (std::size_t i = 0; i < flashed_.size(); ++i) {
    // The colour tweens are not tied to the lending, so `ClearPool` does not end them. They are
    // killed before the colour is set, or a running one would paint over it.
    GetWorld().GetTweens().KillTargeting(flashed_[i]->GetLife());
    flashed_[i]->SetColor(colorDefaunt[i]);
  }
  mySequence.Kill();
}

void HomingBullet::ResetAndReturn() {
  _rigidbody->SetVelocity(kZero);
  _rigidbody->SetAngularVelocity(kZero);
  // Each branch undoes what that kind's `EndVelocity` may have switched on: gravity, or the
  // kinematic state of a stuck projectile.
  if (UsesGravityAfterHoming()) {
    _rigidbody->SetUseGravity(false);
  } else {
    _rigidbody->SetKinematic(false);
  }
  isNeedVelosity = false;
  _posFinish = kZero;
  Object& object = GetObject();
  object.SetParent(nullptr, Keep::WorldPlace);
  object.SetPosition(kZero);
  object.SetRotation(kNoRotation);
  isActiv = true;
  isProcesSetColor = false;
  // Last, because from here on the pool may lend the object again.
  ReturnToPool();
}

}  // namespace Corvane
