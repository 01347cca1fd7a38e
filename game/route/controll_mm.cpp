/*
 * Turns a touch gesture into a vehicle's route. Touch begin projects the pixel onto the ground,
 * looks for a unit nearby and, if it is a player's vehicle, makes it active. Touch moves then add
 * ground points to that vehicle's curve, and touch end sends it along the path. The isProceccTouch
 * flag ties the three steps together.
 */
#include "game/route/controll_mm.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/route/curve_mm.h"
#include "game/units/agent_mm.h"
#include "game/units/agent_pl.h"
#include "game/units/table_arm.h"

namespace Battle {

void ControllMM::DeclareFields(Fields& fields) {
  fields.Inject("touchManager", touchManager);
  fields.Inject("agentMM", agentMM);
  fields.Inject("gameManager", gameManager);
  fields.Inject("vibroManager", vibroManager);
  fields.Data("TRF_krugFire", TRF_krugFire);
}

void ControllMM::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnTouchBegin>(*this, touchManager->OnTouchBegin);
  Observe<IOnTouchCurrent>(*this, touchManager->OnTouchCurrent);
  Observe<IOnTouchEnd>(*this, touchManager->OnTouchEnd);
}

void ControllMM::Init() {
  myCamera = Camera::Main(GetWorld());
  // The ground is a flat horizontal plane through the origin, so route points take no account of
  // raised terrain.
  plane_Y0 = Plane{kUp, kZero};
  if (TRF_krugFire) TRF_krugFire->SetActive(false);
}

std::optional<Vec3> ControllMM::GroundPoint(Vec2 screenPoint) {
  // Without a camera no pixel has a ground point, so touches have no effect until Init has found
  // one.
  if (!myCamera) return std::nullopt;
  ray = myCamera->ScreenPointToRay(Vec3(screenPoint, 0));
  return plane_Y0.Intersect(ray);
}

void ControllMM::AddPoint(Vec2 screenPoint) {
  const std::optional<Vec3> point = GroundPoint(screenPoint);
  // The ray can miss the ground, as when it points at the sky, and the vehicle can be gone in
  // mid-drag; either way the sample is dropped.
  if (!point || !agentPLActiv) return;
  if (TRF_krugFire) TRF_krugFire->SetPosition(*point);
  agentPLActiv->Curve().AddCurvePoint(*point);
}

// Touches on the begin screen count too, so the touch that starts the mission can also pick.
void ControllMM::Do(On<IOnTouchBegin>, Vec2 posPixel, bool /*isUI*/) {
  if (gameManager->stateGame != StateGame::Game && gameManager->stateGame != StateGame::BeginSkrin)
    return;
  const std::optional<Vec3> point = GroundPoint(posPixel);
  if (!point) return;
  Handle<Agent> found;
  agentMM->Get_AGENTClose(*point, found, true, kPickDistanceSqr);
  if (!found) return;
  agentFind = found;
  // Only the player's vehicles take routes; the scenes hold no other player units.
  auto* vehicle = dynamic_cast<AgentPL*>(found.Get());
  if (vehicle == nullptr) return;

  agentPLActiv = vehicle;
  isProceccTouch = true;
  vehicle->Set_activOn();
  // The touched ground point is laid, not the vehicle's own position.
  vehicle->Curve().AddCurvePoint(*point);
  screenPoint_TouchBegin = posPixel;
  if (TRF_krugFire) {
    TRF_krugFire->SetActive(true);
    TRF_krugFire->SetPosition(*point);
    // Sized anew at each pick, because the reach comes from the picked vehicle's arms table.
    TRF_krugFire->SetLocalScale(Vec3(vehicle->tableArm().MaxDisAttak));
  }
  vibroManager->Vibro(HapticPreset::MediumImpact);
}

void ControllMM::Do(On<IOnTouchCurrent>, Vec2 posPixel) {
  // Only a touch that picked a vehicle sets this flag, so any other drag lays nothing.
  if (!isProceccTouch) return;
  // A finger that has not moved from where it went down lays nothing.
  if (LengthSquared(posPixel - screenPoint_TouchBegin) < 1e-10f) return;
  AddPoint(posPixel);
}

void ControllMM::Do(On<IOnTouchEnd>, Vec2 /*posPixel*/) {
  if (!isProceccTouch) return;
  if (TRF_krugFire) TRF_krugFire->SetActive(false);
  vibroManager->Vibro(HapticPreset::MediumImpact);
  // If the vehicle has gone during the drag, the gesture still ends normally: the circle is hidden
  // and the state below is cleared for the next touch.
  if (agentPLActiv) {
    agentPLActiv->Set_activOFF();
    agentPLActiv->GoToPath();
  }
  agentPLActiv = {};
  isProceccTouch = false;
}

}  // namespace Battle
