/*
 * Carries a unit through its life, from setup to death. Init reads the arms table, finds the
 * physics body and the parts, starts the parts and then announces the first status. Status changes
 * go through ChangeStatusAgenta, which tells listeners and runs Die on death, while Abandon ends a
 * unit without the effects of dying. Once isAlive is false, further changes are ignored until Init
 * runs again.
 */
#include "game/units/agent.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/codecs.h"
#include "engine/physics/rigidbody.h"
#include "game/units/agent_mm.h"
#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

void Agent::DeclareFields(Fields& fields) {
  fields.Inject("agentMM", agentMM);
  fields.Inject("typeArmMM", typeArmMM);
  fields.Inject("poolManager", poolManager);
  fields.Inject("soundManager", soundManager);
  fields.Data("tipeAgent", tipeAgent);
  fields.Data("typeArm", typeArm);
  fields.ReadOnly("isPl", isPl);
  fields.ReadOnly("isEnemy", isEnemy);
  fields.ReadOnly("isAlive", isAlive);
  fields.ReadOnly("isInit", isInit);
  fields.ReadOnly("health", health);
  fields.ReadOnly("healthFULL", healthFULL);
  fields.ReadOnly("healthFuture", healthFuture);
  fields.ReadOnly("statusAgenta", statusAgenta);
  fields.ReadOnly("isStatusAgenta_stand", isStatusAgenta_stand);
  fields.ReadOnly("isStatusAgenta_move", isStatusAgenta_move);
}

void Agent::Init() {
  // Starting from not_ makes the switch to hide at the end a real change, so listeners hear of it
  // even if the unit was hidden before.
  statusAgenta = StatusAgenta::not_;
  isPl = tipeAgent == TipeAgent::pl;
  isEnemy = tipeAgent == TipeAgent::enemy;
  isAlive = true;

  // The table must be found first, since health and mass are read from it.
  tableArm_ = &typeArmMM->Get_TableArm(typeArm);
  health = healthFULL = healthFuture = tableArm_->healthFull;

  Object& root = GetObject();
  rigidbodyAgent = &root.Require<Rigidbody>();
  rigidbodyAgent->SetKinematic(false);
  rigidbodyAgent->SetMass(tableArm_->Mass * 10);

  agentTurn = &root.RequireInChildren<AgentTurn>();
  technic = &root.RequireInChildren<Technic>();
  agentFire = &root.RequireInChildren<AgentFire>();
  agentMove = &root.RequireInChildren<AgentMove>();

  agentTurn->Init();
  technic->Init();
  agentFire->Init();
  agentMove->Init();

  // Set before the status change, so listeners called by it already see a unit that is set up.
  isInit = true;
  ChangeStatusAgenta(StatusAgenta::hide);
}

// Listeners are told of a death, but Die is not run: there is no explosion or sound, and the unit
// is not reported to agentMM.
void Agent::Abandon() {
  if (!isAlive) return;
  isAlive = false;
  const StatusAgenta oldStatusAgenta = statusAgenta;
  // A unit still at not_ has announced no status, so it ends silently.
  if (oldStatusAgenta == StatusAgenta::not_) return;
  isStatusAgenta_move = isStatusAgenta_stand = false;
  statusAgenta = StatusAgenta::die;
  OnChangeStatusAgenta.Raise(oldStatusAgenta, StatusAgenta::die);
}

const TableArm& Agent::tableArm() const {
  // The table is unset until Init, so an early call gets an error naming the unit instead of a
  // null dereference.
  if (tableArm_ == nullptr)
    throw std::logic_error(
        fmt::format("{}: has no arms table, since it did not start", Describe()));
  return *tableArm_;
}

void Agent::GoGoGo() { ChangeStatusAgenta(StatusAgenta::stand); }

void Agent::Die() {
  agentMM->Die_Agent(*this);
  if (technic) technic->Die();
  if (rigidbodyAgent) rigidbodyAgent->SetKinematic(true);
  if (isNeedBoobForDie) {
    // A pooled object may have been used before, so its scale is set each time.
    Object& boom = poolManager->Get_element(TypePool::boom1, Get_posCenter_midle());
    boom.SetLocalScale(Vec3(1));
    soundManager->MakeSound(DataSoundPeremen::boomTank, 0.1f);
  }
}

// Health stops at zero: from 70, a hit of 80 gives -10, which is stored as 0 and starts the death.
// Later hits on a dead unit change no status, so they do not start it again.
void Agent::MinusHealth(float valueMinusHealth) {
  health -= valueMinusHealth;
  if (health > 0) return;
  health = 0;
  ChangeStatusAgenta(StatusAgenta::die);
}

void Agent::ChangeStatusAgenta(StatusAgenta newStatusAgenta) {
  // Repeating the current status raises no event.
  if (!isAlive || newStatusAgenta == statusAgenta) return;
  const StatusAgenta oldStatusAgenta = statusAgenta;
  isStatusAgenta_move = newStatusAgenta == StatusAgenta::move;
  isStatusAgenta_stand = newStatusAgenta == StatusAgenta::stand;
  statusAgenta = newStatusAgenta;
  isAlive = newStatusAgenta != StatusAgenta::die;
  // All status fields are updated by now, so a listener that reads the unit sees the new status.
  // On death isAlive is already false, which blocks a listener from reviving it through a status
  // change.
  OnChangeStatusAgenta.Raise(oldStatusAgenta, newStatusAgenta);
  // Everyone has heard of the death before the unit leaves the registry.
  if (statusAgenta == StatusAgenta::die) Die();
}

Object& Agent::CenterObject() const {
  // Asked of every unit in every search for the nearest: each handle is looked at once.
  if (const Technic* body = technic.Get()) {
    if (Object* center = body->centerTechnic.Get()) return *center;
  }
  // Without a technic or a centre object, the unit's root serves as its centre, so callers get an
  // object either way.
  return GetObject();
}

Vec3 Agent::Get_posCenter_Bottom() const { return GetObject().Position(); }

}  // namespace Battle
