/*
 * Flies a pooled projectile in a straight line at the speed its manager gives. `OnSpawned` sets
 * the start, the target and the flying flag; each update moves it one step, and arrival calls
 * `Dispose`, which clears that state and returns it to the pool.
 */
#include "framework/kit/simple_projectiles/bullet2.h"

#include "engine/data/codecs.h"
#include "framework/core/matt.h"
#include "framework/kit/simple_projectiles/bullet2_manager.h"

namespace Corvane {

void Bullet2_std::DeclareFields(Fields& fields) {
  fields.Inject("bulletManager", bulletManager);
  fields.Inject("state", state);
}

void Bullet2_std::HandleEnabled() {
  AbstractBullet2::HandleEnabled();
  Observe<IOnUpdate>(*this, state->OnUpdate);
}

void Bullet2_std::OnSpawned(const ParamBullet2Factory& paramBullet2Factory, MemoryPool& from) {
  KeepPool(from);
  GetObject().SetPosition(paramBullet2Factory.posStart);
  isFly = true;
  _posFinish = paramBullet2Factory.posFinish;
}

void Bullet2_std::Do(On<IOnUpdate>, float timeDelta) {
  if (!isFly) return;
  Object& object = GetObject();
  const Vec3 position = object.Position();
  const float step = bulletManager->SPEED_BULLET() * timeDelta;
  const float left = glm::distance(position, _posFinish);
  // A projectile on its target lands there whatever its speed: a negative step must not divide
  // the zero distance.
  object.SetPosition(
      left == 0 || left <= step ? _posFinish : position + (_posFinish - position) * (step / left));
  if (Matt::Identical_vektor(object.Position(), _posFinish, 0.5f)) Dispose();
}

void Bullet2_std::Dispose() {
  _posFinish = kZero;
  GetObject().SetPosition(kZero);
  // Stops `Do` from moving the projectile until `OnSpawned` sets the flag again.
  isFly = false;
  ReturnToPool();
}

}  // namespace Corvane
