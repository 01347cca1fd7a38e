#include "game/combat/agent_fire.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "framework/core/rand.h"
#include "game/combat/fire_mm.h"
#include "game/units/agent_mm.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"

namespace Battle {

void AgentFireLoop::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("agentMM", agentMM);
  fields.Inject("fireMM", fireMM);
  fields.ReadOnly("maxDisDisFire", maxDisDisFire);
  fields.ReadOnly("cooldownAfterFire", cooldownAfterFire);
}

void AgentFireLoop::HandleEnabled() {
  AgentFire::HandleEnabled();
  Observe<IOnChangeStatusAgenta>(*this, agent->OnChangeStatusAgenta);
}

void AgentFireLoop::Init() {
  cooldownAfterFire = agent->tableArm().cooldownAfterFire;
  maxDisDisFire = agent->tableArm().MaxDisAttak_sqr;
}

void AgentFireLoop::Do(On<IOnChangeStatusAgenta>, StatusAgenta oldStatusAgenta,
                       StatusAgenta newStatusAgenta) {
  // Death ends the loop whatever came before, also straight from `hide`: a loop that began when
  // the unit was made must not go on firing for a dead one.
  if (newStatusAgenta == StatusAgenta::die) {
    cts.Cancel();
    return;
  }
  if (oldStatusAgenta == StatusAgenta::hide) {
    task_CheckFire = CheckFire();
    return;
  }
  const TaskStatus status = task_CheckFire.Status();
  if (status == TaskStatus::None || status == TaskStatus::Succeeded || status == TaskStatus::Failed)
    task_CheckFire = CheckFire();
}

float AgentFireLoop::Cooldown() const {
  return Rand::Float(cooldownAfterFire.x, cooldownAfterFire.y);
}

bool AgentFireLoop::FindTarget(bool isFuture) {
  const Vec3 from = agent->Get_posCenter_midle();
  return isFuture
             ? agentMM->Get_AGENTClose_bool_Future(from, agentFind, !agent->isPl, maxDisDisFire)
             : agentMM->Get_AGENTClose_bool(from, agentFind, !agent->isPl, maxDisDisFire);
}

Task AgentFireLoop::ShootAndCool(CancellationToken token) {
  const std::shared_ptr<FireMM::InfiFire> infi = fireMM->Fire(*agent, *agentFind);
  co_await Until([&infi] { return !infi->shotTask.IsRunning() || infi->isBulletFly; }, token);
  co_await Delay(Cooldown(), token);
}

Routine AgentFire_Tank::CheckFire() {
  if (!agent->isAlive) co_return;
  const CancellationToken token = cts.Renew();
  while (true) {
    co_await Delay(0.1f, token);
    if (!FindTarget(/*isFuture=*/true)) {
      agent->technic->technicTurret->Set_lookToPoint_BasePos();
      continue;
    }
    Task shot = ShootAndCool(token);
    co_await shot;
  }
}

Routine AgentFire_Car::CheckFire() {
  if (!agent->isAlive) co_return;
  const CancellationToken token = cts.Renew();
  while (true) {
    co_await Delay(0.1f, token);
    if (!FindTarget(/*isFuture=*/false)) continue;
    Task shot = ShootAndCool(token);
    co_await shot;
  }
}

Routine AgentFire_Art::CheckFire() {
  if (!agent->isAlive) co_return;
  const CancellationToken token = cts.Renew();
  while (true) {
    co_await Delay(0.1f, token);
    if (!FindTarget(/*isFuture=*/true)) continue;
    const std::shared_ptr<FireMM::InfiFire> infi = fireMM->Fire(*agent, *agentFind);

    // Sent off while the shell has not left: the shot is abandoned.
    bool isSentOff = false;
    while (infi->shotTask.IsRunning() && !infi->isBulletFly) {
      co_await NextFrame(token);
      if (agent->statusAgenta == StatusAgenta::move) {
        infi->cts->Cancel();
        // The aim ends, not the turn toward the route: an artillery aims by turning its whole
        // vehicle, and left turning toward the target it would crawl backwards along its route.
        agent->technic->technicTurret->Stop_lookToPoint();
        isSentOff = true;
        break;
      }
    }
    // Sent off while cooling down.
    for (float t = Cooldown(); !isSentOff && t > 0;) {
      co_await NextFrame(token);
      t -= GetWorld().GetTime().Delta();
      isSentOff = agent->statusAgenta == StatusAgenta::move;
    }
    if (isSentOff) {
      co_await Until([this] { return agent->statusAgenta == StatusAgenta::stand; }, token);
      // The new loop renews `cts`, which ends this one.
      task_CheckFire = CheckFire();
      co_return;
    }
  }
}

}  // namespace Battle
