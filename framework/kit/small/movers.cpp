/*
 * Moves or turns objects in answer to events: one slides with touch input, one spins, and one
 * faces the camera or turns its back to it. Each subscribes in `HandleEnabled` to an injected
 * source and does its work in `Do`.
 */
#include "framework/kit/small/movers.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace Corvane {

void DvigPL::DeclareFields(Fields& fields) { fields.Inject("touchManager", touchManager); }

void DvigPL::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnTouchCurrentHorizontal>(*this, touchManager->OnTouchCurrentHorizontal);
}

void DvigPL::Do(On<IOnTouchCurrentHorizontal>, float CoefficientMove) {
  Vec3 at = GetObject().LocalPosition();
  // Adds to the local x, so the slide follows the parent's axes and builds up over events: a
  // coefficient of 0.5 adds 1.5 units.
  at.x += CoefficientMove * kUnitsPerScreenHeight;
  GetObject().SetLocalPosition(at);
}

void DvigRot::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Data("plusRot", plusRot);
  fields.Data("space", space);
}

void DvigRot::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void DvigRot::Do(On<IOnUpdate>, float /*timeDelta*/) {
  // The time comes from the unscaled clock and not from the update's parameter, which would tie
  // the turn to the state's own time step.
  GetObject().Rotate(plusRot * GetWorld().GetTime().Delta(Clock::Unscaled), space);
}

void LookToCamera::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Data("isInverst", isInverst);
}

void LookToCamera::HandleCreated() {
  Camera* camera = Camera::Main(GetWorld());
  // A scene without a main camera fails here, at creation, and not later in an update.
  if (camera == nullptr) throw Error("{} finds no main camera", Describe());
  TRF_mainCamera = &camera->GetObject();
}

void LookToCamera::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnLateUpdate>(*this, sceneState->OnLateUpdate);
}

void LookToCamera::Do(On<IOnLateUpdate>, float /*timeDelta*/) {
  // The camera is looked up only once, so after its object is gone this one keeps its last
  // rotation.
  if (!TRF_mainCamera) return;
  const Vec3 own = GetObject().Position();
  const Vec3 camera = TRF_mainCamera->Position();
  // The inverted target is the camera's position mirrored through the object: with the object at x
  // = 2 and the camera at x = 5, it looks at 2 + (2 - 5) = -1.
  GetObject().LookAt(isInverst ? own + (own - camera) : camera);
}

}  // namespace Corvane
