// The artillery's shots: an arc whose height and flight time grow with the distance. Against a
// tank the arc rides along with it, so it always lands; against anything else it flies to a fixed
// point and may land wide.

#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/matt.h"
#include "framework/core/rand.h"
#include "game/combat/fire_mm.h"
#include "game/units/agent.h"
#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

namespace {

/// The highest arc, units, reached at the fire range and beyond.
constexpr float kArcHeight = 15;

struct Arc {
  Jump jump;
  float duration = 0;
};

/// Over the straight distance `x`: the height, and the time along its two straight legs.
Arc ArcOver(float x, float range, float speed) {
  Arc arc;
  arc.jump.height = Matt::Get_Y2(0, x, range, 0, kArcHeight);
  arc.duration = 2 * std::sqrt((x / 2) * (x / 2) + arc.jump.height * arc.jump.height) / speed;
  return arc;
}

}  // namespace

/// A shell that has left the muzzle, and the arc that takes it to where it is to land.
struct FireMM::ArtShell {
  Object& object;
  Handle<Object> handle;
  Arc arc;
};

Task FireMM::Art_Aim(std::shared_ptr<InfiFire> infi) {
  const CancellationToken token = infi->cts->Token();
  Agent& shooter = *infi->agentFrom;
  shooter.agentMove->LatsStop();
  shooter.agentTurn->StopTurn();
  const Handle<TechnicTurret> turret = shooter.technic->technicTurret;
  turret->Set_lookToPoint(infi->agentTo->Get_posCenter_midle());
  co_await Until([&turret] { return !turret || !turret->IS_ProcessTurn(); }, token);
}

float FireMM::Art_Launch(InfiFire& infi) {
  infi.isBulletFly = true;
  soundManager->MakeSound(DataSoundPeremen::shootArt, 0.15f);
  const float damage = typeArmMM->Get_DamageAttak(TypeArm::Art, infi.agentTo->typeArm);
  infi.agentTo->healthFuture -= damage;
  return damage;
}

FireMM::ArtShell FireMM::Art_Shell(const InfiFire& infi, Vec3 end) {
  const Handle<TechnicTurret> turret = infi.agentFrom->technic->technicTurret;
  const Vec3 start = turret->Get_TFM_startRaketaVisual().Position();
  Object& shell = poolManager->Get_element(TypePool::raketa1, start);
  return {shell, &shell,
          ArcOver(glm::length(end - start), typeArmMM->Get_TableArm(TypeArm::Art).MaxDisAttak,
                  speedRaketa_art)};
}

Task FireMM::Art_Fire(std::shared_ptr<InfiFire> infi) {
  const CancellationToken token = infi->cts->Token();
  Task aim = Art_Aim(infi);
  co_await aim;
  if (!infi->BothAlive()) co_return;
  const Handle<Agent> target = infi->agentTo;
  const float damage = Art_Launch(*infi);

  const Vec3 end = AimPoint(*target);
  const ArtShell shell = Art_Shell(*infi, end);
  const float hitRadius = 2 * target->technic->radiusTarget;
  TweenJump(*this, shell.object, end, shell.arc.jump, shell.arc.duration)
      .Eased(Ease::Linear)
      .OnComplete([this, infi, target, end, damage, hitRadius] {
        if (target) {
          if (glm::length(end - target->Get_posCenter_midle()) <= hitRadius)
            target->MinusHealth(damage);
          else
            target->healthFuture += damage;  // Landed wide: the reservation goes back.
        }
        Boom1(end);
        infi->isBulletFly = false;
      });
  co_await Until([&infi] { return !infi->isBulletFly; }, token);
  co_await Delay(1, token);
  if (shell.handle) poolManager->DoHide(*shell.handle);
}

Task FireMM::Art_Fire_ToTank(std::shared_ptr<InfiFire> infi) {
  const CancellationToken token = infi->cts->Token();
  Task aim = Art_Aim(infi);
  co_await aim;
  if (!infi->BothAlive()) co_return;
  const Handle<Agent> target = infi->agentTo;
  const float damage = Art_Launch(*infi);

  const Vec3 offset = Rand::Vector3Rounnd_y0(target->technic->radiusTarget);
  const Vec3 center = target->Get_posCenter_midle();
  const ArtShell shell = Art_Shell(*infi, center + offset);

  // The carrier follows the tank; the shell's arc is drawn in the carrier's space.
  Object& carrier = poolManager->Get_element(TypePool::empty, center);
  const Handle<Object> carrierHandle = &carrier;
  shell.object.SetParent(&carrier, Keep::WorldPose);
  TweenLocalJump(*this, shell.object, offset, shell.arc.jump, shell.arc.duration)
      .Eased(Ease::Linear)
      .OnComplete([this, infi, target, offset, damage, center] {
        const Vec3 at = target ? target->Get_posCenter_midle() : center;
        if (target) target->MinusHealth(damage);
        Boom1(at + offset);
        infi->isBulletFly = false;
      });
  while (infi->isBulletFly) {
    co_await NextFrame(token);
    if (target && target->isAlive && carrierHandle)
      carrierHandle->SetPosition(target->Get_posCenter_midle());
  }
  co_await Delay(1, token);
  if (shell.handle) poolManager->DoHide(*shell.handle);
  if (carrierHandle) poolManager->DoHide(*carrierHandle);
}

}  // namespace Battle
