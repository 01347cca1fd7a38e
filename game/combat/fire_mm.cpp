/*
 * Runs tank and car shots and hands artillery shots to their own routines. Fire takes a record
 * from the store, or makes one, and starts the coroutine that fits the shooter's type; the
 * record's isBulletFly flag then links that coroutine to its tween callback. Tank_Fire and
 * Car_Fire wait for the turret, check both agents, pick an aim point, cast a ray for obstacles and
 * fly a pooled shell. On a clear line the damage comes off healthFuture at launch and goes through
 * MinusHealth on landing, if the target still exists. HandleDestroyed cancels the records of both
 * lists.
 */
#include "game/combat/fire_mm.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/codecs.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/rand.h"
#include "game/units/agent.h"
#include "game/units/parts.h"
#include "game/units/technic.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

namespace {

constexpr int kRecordsAhead = 20;

/// Faces a projectile along its flight.
void Face(Object& projectile, Vec3 to) {
  const Vec3 direction = to - projectile.Position();
  // Comparing squares avoids a root. A projectile already at its goal keeps its rotation, since a
  // vector of almost no length gives no direction to normalize.
  if (LengthSquared(direction) > kTinyLength * kTinyLength)
    projectile.SetRotation(LookRotation(Normalized(direction)));
}

}  // namespace

bool FireMM::InfiFire::BothAlive() const {
  return agentFrom && agentTo && agentFrom->isAlive && agentTo->isAlive;
}

void FireMM::DeclareFields(Fields& fields) {
  fields.Inject("poolManager", poolManager);
  fields.Inject("typeArmMM", typeArmMM);
  fields.Inject("soundManager", soundManager);
  fields.Inject("configManager", configManager);
  fields.Data("speedRaketa_tank", speedRaketa_tank);
  fields.Data("speedRaketa_car", speedRaketa_car);
  fields.Data("speedRaketa_art", speedRaketa_art);
}

void FireMM::Init() {
  // Fire takes these from the back and makes a new record once the store is empty, so a 21st shot
  // still works.
  for (int i = 0; i < kRecordsAhead; ++i)
    listInfiFire_store.push_back(std::make_shared<InfiFire>());
}

void FireMM::HandleDestroyed() {
  // A record still waiting in the store may have no cts yet, hence the null test before Cancel.
  for (const auto* list : {&listInfiFire_activ, &listInfiFire_store})
    for (const std::shared_ptr<InfiFire>& infi : *list)
      if (infi->cts) infi->cts->Cancel();
}

std::shared_ptr<FireMM::InfiFire> FireMM::Fire(Agent& agentFrom, Agent& agentTo) {
  std::shared_ptr<InfiFire> infi;
  if (listInfiFire_store.empty()) {
    infi = std::make_shared<InfiFire>();
  } else {
    infi = listInfiFire_store.back();
    listInfiFire_store.pop_back();
  }
  // The source must exist before the routine starts, because each routine reads its token first.
  infi->cts = std::make_unique<CancellationSource>();
  infi->agentFrom = &agentFrom;
  infi->agentTo = &agentTo;
  infi->isBulletFly = false;
  // Records are kept for the scene, so that its end can cancel every shot still running.
  listInfiFire_activ.push_back(infi);

  switch (agentFrom.typeArm) {
    case TypeArm::Tank:
      infi->shotTask = Tank_Fire(infi);
      break;
    case TypeArm::Art:
      // Only artillery looks at the target's type: a tank gets the arc that follows it, anything
      // else a fixed landing point.
      infi->shotTask = agentTo.typeArm == TypeArm::Tank ? Art_Fire_ToTank(infi) : Art_Fire(infi);
      break;
    case TypeArm::Car:
      infi->shotTask = Car_Fire(infi);
      break;
    default:
      throw std::out_of_range(
          fmt::format("{}: {} has no shot", Describe(), NameOf(agentFrom.typeArm)));
  }
  return infi;
}

Vec3 FireMM::AimPoint(const Agent& target) const {
  // Each call draws a new random offset, so a shot calls this once and uses the same point for ray
  // and flight.
  return target.Get_posCenter_midle() + Rand::Vector3Rounnd_y0(target.technic->radiusTarget);
}

std::optional<Vec3> FireMM::BlockedAt(Vec3 origin, Vec3 to) {
  const Vec3 line = to - origin;
  const float length = glm::length(line);
  // Coinciding points give a zero direction instead of a division by zero. From (0, 0, 0) to (0,
  // 0, 10) the length is 10 and the direction (0, 0, 1).
  const Vec3 direction = length > kTinyLength ? line / length : kZero;
  QueryFilter filter;
  filter.layers = configManager->Mask_DefaultStopRaketa;
  filter.triggers = Triggers::Ignore;
  const std::optional<RaycastHit> hit =
      GetWorld().Get<Physics>().Raycast(origin, direction, length, filter);
  if (!hit) return std::nullopt;
  return hit->point;
}

void FireMM::Boom1(Vec3 posMir) {
  soundManager->MakeSound(DataSoundPeremen::boomEmpty, 0.1f);
  poolManager->Get_element(TypePool::boom1, posMir).SetLocalScale(Vec3(0.5f));
}

Task FireMM::Tank_Fire(std::shared_ptr<InfiFire> infi) {
  const CancellationToken token = infi->cts->Token();
  const Handle<TechnicTurret> turret = infi->agentFrom->technic->technicTurret;
  turret->Set_lookToPoint(infi->agentTo->Get_posCenter_midle());
  // The wait also ends when the turret is gone. Either agent may have died meanwhile, so both are
  // checked before any damage is reserved or shell lent.
  co_await Until([&turret] { return !turret || !turret->IS_ProcessTurn(); }, token);
  if (!infi->BothAlive()) co_return;

  infi->isBulletFly = true;
  soundManager->MakeSound(DataSoundPeremen::shootTank, 0.1f);
  const Handle<Agent> target = infi->agentTo;
  const Vec3 aim = AimPoint(*target);
  const std::optional<Vec3> blocked = BlockedAt(turret->Get_TFM_startRaycast().Position(), aim);
  // A clear line asks the table first: a type with no damage row ends the shot before a shell is
  // lent, which nothing would give back.
  const float damage =
      blocked ? 0 : typeArmMM->Get_DamageAttak(infi->agentFrom->typeArm, target->typeArm);
  Object& shell =
      poolManager->Get_element(TypePool::raketa1, turret->Get_TFM_startRaketaVisual().Position());

  if (blocked) {
    const Vec3 hit = *blocked;
    Face(shell, hit);
    TweenPosition(*this, shell, hit, speedRaketa_tank)
        .SpeedBased()
        .Eased(Ease::Linear)
        .OnComplete([this, infi, hit] {
          Boom1(hit);
          infi->isBulletFly = false;
        });
    co_await Until([&infi] { return !infi->isBulletFly; }, token);
  } else {
    target->healthFuture -= damage;
    Face(shell, aim);
    const Tween flight = TweenPosition(*this, shell, aim, speedRaketa_tank)
                             .SpeedBased()
                             .Eased(Ease::Linear)
                             .OnComplete([infi] { infi->isBulletFly = false; });
    // The shell lands where it passes closest to a moving target, inside its radius, or at the
    // aim point, whichever comes first.
    const float radius = target->technic->radiusTarget;
    // Squared distances are enough for comparing. With a radius of 2, readings of 100, 81 and 85
    // land the shell on the third, because it is moving away; a reading of 3 lands it for being
    // under 4.
    float last = DistanceSquared(shell.Position(), target->Get_posCenter_midle());
    while (infi->isBulletFly) {
      co_await NextFrame(token);
      if (!infi->isBulletFly || !target) break;
      const float d = DistanceSquared(shell.Position(), target->Get_posCenter_midle());
      if (d > last || d < radius * radius) {
        infi->isBulletFly = false;
        flight.Kill();
        break;
      }
      last = d;
    }
    if (target) target->MinusHealth(damage);
    Boom1(shell.Position());
  }
  co_await Delay(1, token);
  poolManager->DoHide(shell);
}

// Unlike Tank_Fire, this gives the turret no point to look at and only waits for a turn in
// progress. The shell flies to a fixed end, without checking the target's position each frame.
Task FireMM::Car_Fire(std::shared_ptr<InfiFire> infi) {
  const CancellationToken token = infi->cts->Token();
  const Handle<TechnicTurret> turret = infi->agentFrom->technic->technicTurret;
  co_await Until([&turret] { return !turret || !turret->IS_ProcessTurn(); }, token);
  if (!infi->BothAlive()) co_return;

  infi->isBulletFly = true;
  soundManager->MakeSound(DataSoundPeremen::shootCar, 0.15f);
  const Handle<Agent> target = infi->agentTo;
  const Vec3 aim = AimPoint(*target);
  const std::optional<Vec3> blocked = BlockedAt(turret->Get_TFM_startRaycast().Position(), aim);
  float damage = 0;
  if (!blocked) {
    damage = typeArmMM->Get_DamageAttak(infi->agentFrom->typeArm, target->typeArm);
    target->healthFuture -= damage;
  }
  // A blocked shot ends at the obstacle and keeps damage at 0; a clear one ends at the aim point,
  // even if the target moves on.
  const Vec3 end = blocked.value_or(aim);
  Object& shell =
      poolManager->Get_element(TypePool::raketaCar, turret->Get_TFM_startRaketaVisual().Position());
  Face(shell, end);
  const Handle<Object> shellHandle = &shell;
  const bool isDue = !blocked;
  TweenPosition(*this, shell, end, speedRaketa_car)
      .SpeedBased()
      .Eased(Ease::Linear)
      .OnComplete([infi, shellHandle, target, damage, isDue] {
        // Drops the shell far below the scene at once, since it goes back to the pool only after
        // the delay that follows the landing.
        if (shellHandle) shellHandle->SetPosition(Vec3(0, -1000, 0));
        infi->isBulletFly = false;
        if (isDue && target) target->MinusHealth(damage);
      });
  co_await Until([&infi] { return !infi->isBulletFly; }, token);
  co_await Delay(1, token);
  poolManager->DoHide(shell);
}

}  // namespace Battle
