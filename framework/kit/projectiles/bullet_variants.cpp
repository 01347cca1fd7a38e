/*
 * Gives each projectile its own way of noticing a hit and reacting to it. A collision or trigger
 * goes to the bullet manager, which calls back into `Order` with the kind of target; `Order` ends
 * the homing, picks the effect, and returns true if the target is to hear of the hit. `isActiv`
 * marks a projectile that can still do harm, and each kind clears it at a different moment. The
 * `Dispose` methods undo what the flight changed and end in `ResetAndReturn`, which makes the
 * object ready to be lent again.
 */
#include "framework/kit/projectiles/bullet_variants.h"

#include "engine/data/codecs.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/rand.h"

namespace Corvane {

using W = WhereTargetBullet;

// The grenade.

bool Bullet_granatomet::Order(WhereTargetBullet whereTargetBullet) {
  EndVelocity();
  if (!isActiv) {
    if (whereTargetBullet == W::needDel) Vanish();
    return false;
  }
  // Cleared before the calls below because `ResetAndReturn` sets it true for the next flight;
  // clearing it afterwards could leave a returned grenade spent.
  isActiv = false;
  if (whereTargetBullet == W::needDel) {
    Vanish();
  } else {
    Boom();
  }
  return true;
}

void Bullet_granatomet::HandleCollisionEnter(const Collision& collision) {
  if (!isActiv) return;
  Object& reported = collision.GetObject();
  // A sphere cast of length 0 finds what lies within the radius at this spot.
  std::vector<RaycastHit> found =
      GetWorld().Get<Physics>().SphereCastAll(GetObject().Position(), RADIUS_VZRIVA, kUp, 0);
  const std::size_t count = std::min<std::size_t>(found.size(), kMaxTargets);
  if (count <= 1) {
    bulletManager->BulletHitTarget(*this, reported);
    return;
  }
  // The object actually touched goes first, since `BulletHitTargetS` takes the kind from the
  // front. If 4 hits are found and one of them is the touched object, the other 3 follow it.
  std::vector<Handle<Object>> targets{&reported};
  for (std::size_t i = 0; i < count && targets.size() < count; ++i) {
    Object& object = found[i].GetObject();
    if (&object != &reported) targets.emplace_back(&object);
  }
  bulletManager->BulletHitTargetS(*this, targets);
}

// The shells.

bool Shell::Order(WhereTargetBullet whereTargetBullet) {
  EndVelocity();
  // A spent shell still vanishes on a `needDel` target, but returns false, so no target hears of
  // it.
  if (!isActiv) {
    if (whereTargetBullet == W::needDel) Vanish();
    return false;
  }
  if (whereTargetBullet == W::needDel) {
    Vanish();
  } else if (IsBlastTarget(whereTargetBullet)) {
    Boom();
  } else {
    Flash();
  }
  return true;
}

void Shell::HandleCollisionEnter(const Collision& collision) {
  bulletManager->BulletHitTarget(*this, collision.GetObject());
}

void Shell::Flash() {
  // The shell stays active until the flash ends, so a blast target met in the meantime still sets
  // it off.
  SetColor([this] {
    isActiv = false;
    isProcesSetColor = false;
  });
}

void Shell::Dispose() {
  // Colours are restored while the shell is still out; `ResetAndReturn` must be last because it
  // gives the object up.
  ResetColours();
  ResetAndReturn();
}

void Bullet_moreMat::HandleCreated() {
  Shell::HandleCreated();
  std::vector<std::shared_ptr<Material>> materials;
  for (const auto& renderer : GetObject().GetAllInChildren<Renderer>()) {
    materials.push_back(renderer->GetMaterial());
  }
  TakeFlashColours(std::move(materials));
}

void Bullet_moreMat_iskra::DeclareFields(Fields& fields) {
  Shell::DeclareFields(fields);
  fields.Data("_rendererS", _rendererS);
}

void Bullet_moreMat_iskra::HandleCreated() {
  Shell::HandleCreated();
  _particleSystem = GetObject().GetAllInChildren<ParticleSystem>();
  std::vector<std::shared_ptr<Material>> materials;
  // Only the listed renderers flash, unlike `Bullet_moreMat`, which searches its children for
  // them.
  for (const auto& renderer : _rendererS) materials.push_back(renderer->GetMaterial());
  TakeFlashColours(std::move(materials));
}

void Bullet_moreMat_iskra::Launched() {
  // Each axis gets its own spin between -20 and 20; `ResetAndReturn` clears it, so none carries
  // over.
  const float x = Rand::Float(-20, 20);
  const float y = Rand::Float(-20, 20);
  const float z = Rand::Float(-20, 20);
  _rigidbody->SetAngularVelocity(Vec3(x, y, z));
}

void Bullet_moreMat_iskra::Flash() {
  SetColor([this] {
    isActiv = false;
    isProcesSetColor = false;
    for (const auto& sparks : _particleSystem) sparks->Stop();
  });
}

void Bullet_moreMat_iskra::Dispose() {
  ResetColours();
  // So that the next flight sparks from its start.
  for (const auto& sparks : _particleSystem) sparks->Play();
  ResetAndReturn();
}

void Bullet_oneMat::HandleCreated() {
  Shell::HandleCreated();
  TakeFlashColours({GetObject().Require<Renderer>().GetMaterial()});
}

// The arrow.

void Bullet_strela::DeclareFields(Fields& fields) {
  HomingBullet::DeclareFields(fields);
  fields.Data("pointFire", pointFire);
  fields.Data("_renderer", _renderer);
  fields.Data("mesh", mesh);
}

void Bullet_strela::HandleCreated() {
  HomingBullet::HandleCreated();
  if (!pointFire || !_renderer || !mesh) {
    throw Error("{} needs its pointFire, _renderer and mesh", Describe());
  }
  // Set once here: the homing code leaves gravity alone for a projectile whose
  // `UsesGravityAfterHoming` is false.
  _rigidbody->SetUseGravity(false);
  TakeFlashColours(_renderer->GetMaterials());
}

void Bullet_strela::HandleTriggerEnter(Collider& other) {
  if (isActiv) bulletManager->BulletHitTarget(*this, other.GetObject());
}

Vec3 Bullet_strela::GetPos() const { return pointFire->Position(); }

void Bullet_strela::EndVelocity(bool isKinematic) {
  // Whichever comes first, a hit or the aim point, settles the arrow. Reaching the aim also clears
  // `isActiv`, so later trigger entries are not reported.
  if (!isNeedVelosity) return;
  GetObject().SetParent(nullptr, Keep::WorldPlace);
  isNeedVelosity = false;
  isActiv = false;
  _rigidbody->SetKinematic(isKinematic);
  mesh->SetLocalPosition(kPushIn);
}

bool Bullet_strela::Order(WhereTargetBullet whereTargetBullet) {
  // Tested before the velocity ends, so an arrow that meets an `ignor` target flies on, still
  // active.
  if (whereTargetBullet == W::ignor || !isActiv) return false;
  EndVelocity(true);
  if (whereTargetBullet == W::needDel) {
    Vanish();
  } else if (whereTargetBullet == W::objectStaticDie) {
    // `Boom` explodes and vanishes, whereas `Explode` below leaves the arrow stuck in its target.
    Boom();
  } else if (IsBlastTarget(whereTargetBullet)) {
    Explode();
  } else {
    SetColor([this] { isProcesSetColor = false; });
  }
  return true;
}

void Bullet_strela::Dispose() {
  ResetColours();
  // Undoes `kPushIn`, or the next flight would start with the mesh pushed forward.
  mesh->SetLocalPosition(kZero);
  ResetAndReturn();
}

}  // namespace Corvane
