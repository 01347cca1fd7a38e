#include "game/gates/zona_one.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/object_tweens.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"
#include "game/units/parts.h"
#include "game/units/technic.h"

namespace Battle {

namespace {
constexpr float kBulVolume = 0.8f;
constexpr float kPopInTime = 1;
}  // namespace

void ZonaOne::DeclareFields(Fields& fields) {
  fields.Inject("agentMM", agentMM);
  fields.Inject("soundManager", soundManager);
}

void ZonaOne::HandleTriggerEnter(Collider& other) {
  if (!isWork || other.GetObject().Tag() != kTagPL) return;
  Agent* agent = other.GetObject().GetInParents<Agent>();
  if (agent == nullptr || !agent->isPl || !Accepts(*agent)) return;

  if (agent->agentMove) agent->agentMove->LatsStop();
  soundManager->MakeSound(DataSoundPeremen::bul, kBulVolume);
  Apply(*agent);

  isWork = false;
  Object& gate = GetObject();
  TweenScale(*this, gate, kZero, kShrinkTime).OnComplete([&gate] { gate.Destroy(); });
}

void ZonaOne::PopIn(Agent& agent) {
  Handle<Rigidbody> body = agent.rigidbodyAgent;
  if (body) body->SetKinematic(true);
  Object& vehicle = agent.GetObject();
  vehicle.SetLocalScale(kZero);
  TweenScale(*this, vehicle, Vec3(1), kPopInTime).Eased(Ease::OutElastic).OnComplete([body] {
    if (body) body->SetKinematic(false);
  });
}

void ZonaOne_X::Apply(Agent& agent) {
  const Vec3 base = agent.Get_posCenter_Bottom();
  const Vec3 toGate = GetObject().Position() - base;
  const float length = std::sqrt(LengthSquared(toGate));
  const Vec3 u = length < 0.00001f ? kZero : toGate / length;
  // A tank is the longest vehicle, so its copy stands farther off.
  const float k = agent.typeArm == TypeArm::Tank ? 3.0f : 2.0f;
  const float radius = agent.technic ? agent.technic->radiusTarget : 0;
  agentMM->CloneAgentPL(agent, agent.typeArm, base + u * k * radius);
}

void ZonaOne_UP::Apply(Agent& agent) {
  // Shots in the air stay reserved against the raised health.
  agent.health += agent.healthFULL;
  agent.healthFuture += agent.healthFULL;
  PopIn(agent);
}

bool ZonaOne_REPAIR::IsWholeHundred(float health) {
  for (const float whole : {99.0f, 199.0f, 299.0f})
    if (health > whole - 1.1f && health < whole + 1.1f) return true;
  return false;
}

float ZonaOne_REPAIR::RepairedHealth(float health) {
  const float hundreds = std::ceil((health - 0.01f) / 100);
  return std::max(hundreds * 100, 100.0f);
}

bool ZonaOne_REPAIR::Accepts(const Agent& agent) const { return !IsWholeHundred(agent.health); }

void ZonaOne_REPAIR::Apply(Agent& agent) {
  // Repair works in hundreds whatever the table's full health; reservations in the air are dropped.
  agent.health = agent.healthFuture = RepairedHealth(agent.health);
  PopIn(agent);
}

void ZonaOne_Change::DeclareFields(Fields& fields) {
  ZonaOne::DeclareFields(fields);
  fields.Data("toTypeArm", toTypeArm);
}

void ZonaOne_Change::Apply(Agent& agent) {
  const Vec3 posMir = agent.Get_posCenter_Bottom();
  Handle<Agent> old(&agent);
  TweenScale(*this, agent.GetObject(), kZero, kChangeTime)
      .Eased(Ease::Linear)
      .OnComplete([this, old, posMir] { Replace(old, posMir); });
}

void ZonaOne_Change::Replace(Handle<Agent> agent, Vec3 posMir) {
  // A vehicle killed while it shrank stays dead: a copy would carry its spent health.
  if (!agent || !agent->isAlive) return;
  agentMM->CloneAgentPL(*agent, toTypeArm, posMir);
  // Its drive and fire loop end with its object; the copy joins the registry before it leaves, so
  // changing the last vehicle does not lose the level.
  if (agent->agentMove) agent->agentMove->LatsStop();
  agent->GetObject().SetActive(false);
  agentMM->Die_Agent(*agent);
  agent->isNeedBoobForDie = false;
  agent->ChangeStatusAgenta(StatusAgenta::die);
}

}  // namespace Battle
