/*
 * Implements how the armed mounts aim and which muzzle they offer. The tank tweens a hidden copy
 * of its turret and takes over the yaw in late update, artillery turns the agent's whole object
 * through TurnYawByProxy, and the car steps through fixed muzzles. For the first two, Init must
 * run before any aiming, as it creates the object that is tweened. Stopping them clears the turn
 * flags by hand, because a killed tween does not run its completion.
 */
#include "game/units/technic_turret.h"

#include <stdexcept>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "game/units/proxy_yaw_turn.h"
#include "game/units/table_arm.h"

namespace Battle {

void TechnicTurret_Tank::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("sceneState", sceneState);
  fields.Data("TFM_Bashnj", TFM_Bashnj);
  fields.Data("TFM_startRaketaVisual", TFM_startRaketaVisual);
  fields.Data("TFM_startRaycast", TFM_startRaycast);
}

void TechnicTurret_Tank::HandleEnabled() {
  TechnicTurret::HandleEnabled();
  Observe<IOnLateUpdate>(*this, sceneState->OnLateUpdate);
}

void TechnicTurret_Tank::Init() {
  // The copy gets the turret's own parent and pose, so its local yaw fits the turret without
  // conversion.
  Object& fake = GetWorld().CreateObject("BashnjFake", TFM_Bashnj->Parent());
  fake.SetLocalPose(TFM_Bashnj->LocalPose());
  TFM_BashnjFake = &fake;
}

void TechnicTurret_Tank::Set_lookToPoint(Vec3 point) {
  if (isProcessTurn_BasePos) {
    KillTweensOf(GetWorld(), *TFM_BashnjFake);
    isProcessTurn_BasePos = false;
  }
  isProcessTurn = true;
  isTurn_BasePos = false;
  TweenLookAt(*this, *TFM_BashnjFake, point, Aim::Tracking, 0.5f).OnComplete([this] {
    isProcessTurn = false;
  });
}

void TechnicTurret_Tank::Stop_lookToPoint() {
  KillTweensOf(GetWorld(), *TFM_BashnjFake);
  isProcessTurn = isProcessTurn_BasePos = false;
}

void TechnicTurret_Tank::Set_lookToPoint_BasePos() {
  // Calling this every frame starts only one return: the flags refuse it while a turn runs and
  // again once the turret is at rest.
  if (isTurn_BasePos || isProcessTurn || isProcessTurn_BasePos) return;
  isProcessTurn = isProcessTurn_BasePos = true;
  KillTweensOf(GetWorld(), *TFM_BashnjFake);
  // Rest means no local rotation, whatever pose Init copied.
  TweenLocalRotation(*this, *TFM_BashnjFake, kNoRotation, 2).OnComplete([this] {
    isProcessTurn = isProcessTurn_BasePos = false;
    isTurn_BasePos = true;
  });
}

void TechnicTurret_Tank::Do(On<IOnLateUpdate>, float /*timeDelta*/) {
  // The visible turret turns only about its vertical axis, whatever the copy does.
  if (isProcessTurn) TFM_Bashnj->SetLocalEuler(Vec3(0, TFM_BashnjFake->LocalEuler().y, 0));
}

void TechnicTurret_Art::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Data("TFM_startRaketaVisual", TFM_startRaketaVisual);
}

void TechnicTurret_Art::Init() {
  Object& rot = GetWorld().CreateObject("rot");
  rot.SetEuler(Vec3(0, GetObject().Euler().y, 0));
  TFM_rot = &rot;
  speedTurn = agent->tableArm().speedTurn;
}

void TechnicTurret_Art::Set_lookToPoint(Vec3 point) {
  // The look-at tween starts from wherever the proxy stands, so it is moved to the mount's present
  // pose before each turn.
  TFM_rot->SetPosition(GetObject().Position());
  TFM_rot->SetRotation(GetObject().Rotation());
  // The old tween has to go first, or its completion could clear the flag while the new turn is
  // still running.
  lookTween.Kill();
  // A speedTurn of 1.5 gives 67.5 degrees per second.
  lookTween = TurnYawByProxy(*this, *TFM_rot, agent->GetObject(), point, speedTurn * 45,
                             isProcessTurn, cornerNow);
}

void TechnicTurret_Art::Stop_lookToPoint() {
  lookTween.Kill();
  isProcessTurn = false;
}

void TechnicTurret_Car::DeclareFields(Fields& fields) {
  fields.Data("TFM_startRaketaVisual", TFM_startRaketaVisual);
  fields.Data("TFM_startRaycast", TFM_startRaycast);
}

void TechnicTurret_Car::Validate() {
  // One index serves both lists and wraps at the muzzle count, so the lengths must match and
  // cannot be zero.
  if (TFM_startRaketaVisual.empty() || TFM_startRaketaVisual.size() != TFM_startRaycast.size())
    throw std::invalid_argument("needs as many line-of-fire starts as muzzles, and at least one");
}

Object& TechnicTurret_Car::Get_TFM_startRaycast() { return *TFM_startRaycast.at(index11); }

Object& TechnicTurret_Car::Get_TFM_startRaketaVisual() {
  Object& muzzle = *TFM_startRaketaVisual.at(index11);
  // With three muzzles index11 goes 0, 1, 2 and back to 0.
  index11 = (index11 + 1) % static_cast<int>(TFM_startRaketaVisual.size());
  return muzzle;
}

}  // namespace Battle
