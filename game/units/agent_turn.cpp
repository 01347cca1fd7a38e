/*
 * Turns a unit toward a point in two ways. The physics one sets the body's angular velocity every
 * physics step until the point's sideways offset is small or changes side; a new turn takes a
 * fresh token, and stopping or death cancels it. The other lays a helper object on the unit at
 * each order and turns by a tween started from there, so `Init` must have made the helper first.
 */
#include "game/units/agent_turn.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/matt.h"
#include "game/units/proxy_yaw_turn.h"
#include "game/units/table_arm.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

void AgentTurn_physics::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("typeArmMM", typeArmMM);
  fields.ReadOnly("isProcessTurn", isProcessTurn);
}

void AgentTurn_physics::HandleEnabled() {
  AgentTurn::HandleEnabled();
  Observe<IOnChangeStatusAgenta>(*this, agent->OnChangeStatusAgenta);
}

void AgentTurn_physics::Init() { speedTurn = agent->tableArm().speedTurn; }

void AgentTurn_physics::SetTurn(Vec3 point) { SetTurn2(point); }

void AgentTurn_physics::StopTurn() {
  cts.Cancel();
  // A cancelled routine ends at its wait, short of the line that clears this.
  isProcessTurn = false;
}

void AgentTurn_physics::Do(On<IOnChangeStatusAgenta>, StatusAgenta, StatusAgenta newStatusAgenta) {
  if (newStatusAgenta == StatusAgenta::die) cts.Cancel();
}

float AgentTurn_physics::Lateral(Vec3 point) const {
  return glm::dot(point - agent->Get_posCenter_Bottom(), agent->GetObject().Right());
}

Routine AgentTurn_physics::SetTurn2(Vec3 point) {
  const CancellationToken token = cts.Renew();
  isProcessTurn = true;
  const bool isMinus = Lateral(point) < 0;
  const float speedMinus = isMinus ? -1.0f : 1.0f;
  const Handle<Rigidbody> body = agent->rigidbodyAgent;
  while (true) {
    co_await NextPhysicsStep(token);
    if (!body) co_return;
    const float lateral = Lateral(point);
    // Offset 0.5 gives half of `speedTurn`, so 0.75 of 1.5 radians per second; under 0.02 the turn
    // is done.
    const float rate = Matt::Get_Y2(0, std::abs(lateral), 1, 0, 1);
    if (rate < 0.02f) break;
    // The point has passed to the other side.
    if ((lateral < 0 && !isMinus) || (lateral > 0 && isMinus)) {
      // Without this the spin would carry on past the point.
      body->SetAngularVelocity(kZero);
      break;
    }
    body->SetAngularVelocity(Vec3(0, rate * speedTurn * speedMinus, 0));
    body->WakeUp();
  }
  isProcessTurn = false;
}

void AgentTurn_std::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.ReadOnly("isProcessTurn", isProcessTurn);
}

void AgentTurn_std::Init() {
  Object& rot = GetWorld().CreateObject("rot");
  rot.SetEuler(Vec3(0, agent->GetObject().Euler().y, 0));
  TFM_rot = &rot;
}

void AgentTurn_std::SetTurn(Vec3 point) {
  Object& unit = agent->GetObject();
  TFM_rot->SetPosition(unit.Position());
  TFM_rot->SetRotation(unit.Rotation());
  // Two tweens at once would both turn the unit.
  lookTween.Kill();
  lookTween = TurnYawByProxy(*this, *TFM_rot, unit, point, 90, isProcessTurn, cornerNow);
}

void AgentTurn_std::StopTurn() {
  lookTween.Kill();
  isProcessTurn = false;
}

}  // namespace Battle
