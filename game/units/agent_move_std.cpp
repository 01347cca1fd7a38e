/*
 * Drives a unit through a list of points in one coroutine that wakes each physics step. Both
 * `LetsGo` forms store the points and start it with a fresh token from `cts`; stopping, death and
 * destruction cancel through that source. After the last point it calls `LatsStop`, which puts the
 * unit back to `stand`. `Init` must come first for the unit's own speed and arrival radius.
 */
#include "game/units/agent_move_std.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

namespace {

/// The most a drive changes a vehicle's speed, units per second squared.
constexpr float kMostAcceleration = 40;

}  // namespace

void AgentMove_std::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("typeArmMM", typeArmMM);
}

void AgentMove_std::HandleEnabled() {
  AgentMove::HandleEnabled();
  Observe<IOnChangeStatusAgenta>(*this, agent->OnChangeStatusAgenta);
}

void AgentMove_std::Init() {
  const float radius = agent->technic->radiusTarget;
  // Kept squared to match the drive's squared distance: a radius of 3 gives 9.
  sqrMaxRadiusToPoint = radius * radius;
  SpeedMove = agent->tableArm().speedMove;
}

void AgentMove_std::LetsGo(const std::vector<Vec3>& points) {
  if (!agent->isAlive) return;
  posListNext = points;
  LetsGoSpline();
}

void AgentMove_std::LetsGo(Vec3 point) {
  if (!agent->isAlive) return;
  posListNext.assign(1, point);
  LetsGoSpline();
}

void AgentMove_std::LatsStop() {
  if (!agent->isAlive) return;
  // The drive also calls this at its own end, where no wait follows to notice the cancel.
  cts.Cancel();
  agent->ChangeStatusAgenta(StatusAgenta::stand);
  agent->technic->SetCollides_norm();
  agent->rigidbodyAgent->SetMass(agent->tableArm().Mass * 10);
}

void AgentMove_std::Do(On<IOnChangeStatusAgenta>, StatusAgenta, StatusAgenta newStatusAgenta) {
  if (newStatusAgenta == StatusAgenta::die) cts.Cancel();
}

Routine AgentMove_std::LetsGoSpline() {
  if (!agent->isAlive) co_return;
  const CancellationToken token = cts.Renew();
  // Must be read before the status becomes `move` below, or a drive from standing would lose its
  // ramp.
  if (agent->statusAgenta == StatusAgenta::move) {
    kof_RunSpeed = 1;
  } else {
    kof_RunSpeed = 0;
    TweenValue(*this, 0.0f, 1.0f, 0.5f, [this](float kof) { kof_RunSpeed = kof; });
  }
  agent->ChangeStatusAgenta(StatusAgenta::move);
  agent->rigidbodyAgent->SetMass(agent->tableArm().Mass);
  agent->technic->SetCollides_ice();

  // The points are driven from the last to the first.
  posListBuf.assign(posListNext.rbegin(), posListNext.rend());
  const Handle<Rigidbody> body = agent->rigidbodyAgent;
  for (std::size_t i = 0; i < posListBuf.size(); ++i) {
    const Vec3 point = posListBuf[i];
    agent->agentTurn->SetTurn(point);
    while (true) {
      co_await NextPhysicsStep(token);
      if (!body) co_return;
      const Vec3 d = point - body->Position();
      const float s = LengthSquared(d);
      const float length = std::sqrt(s);
      // On top of the point there is no direction, and dividing by the length would give no
      // number.
      const Vec3 direction = length > kTinyLength ? d / length : kZero;
      // Full speed when facing the point, half at 60 degrees off; the floor of 0.1 keeps a unit
      // facing away moving.
      const float g = std::clamp(glm::dot(direction, agent->GetObject().Forward()), 0.1f, 1.0f);
      // The body is steered toward that velocity with a bounded push: a vehicle driven into a
      // wall must stop and slide along it, not be levered up and over it. Gravity keeps the
      // vertical.
      const Vec3 wanted = direction * (g * SpeedMove * kof_RunSpeed);
      const Vec3 now = body->Velocity();
      Vec3 change = Vec3(wanted.x - now.x, 0, wanted.z - now.z);
      const float most = kMostAcceleration * Time::kPhysicsStep;
      if (LengthSquared(change) > most * most) change *= most / glm::length(change);
      body->SetVelocity(now + change);
      body->WakeUp();
      if (s < sqrMaxRadiusToPoint) break;
    }
  }
  // An empty list comes straight here.
  LatsStop();
}

}  // namespace Battle
