/*
 * Runs the tap hints, from a static one to markers that blink where the player should tap. The
 * left and right pair and the numbered markers share TapBlink, a small countdown stepped by
 * updates of the injected scene state. The single target marker is placed by canvas position and
 * flashed by a tween sequence instead. Showing or hiding a prompt goes through its PromptOverlay
 * and is separate from blinking a marker.
 */
#include "game/prompts/tap_prompts.h"

#include <stdexcept>

#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/prompts/choice_ui_manager.h"

namespace Battle {

// Starts the blink over, even if one is under way: the marker goes dark at once, and any hide
// still due is dropped.
void TapBlink::Tap(Object& marker) {
  marker.SetActive(false);
  showCounter = 2;
  hideTimer = -1;
}

// The hide timer is stepped before the show counter, so the update that shows the marker does not
// use up any of its visible time. In the other order, one long update could show and hide it at
// once. With updates of 0.25 s and a limit of 0.4 s, the second update shows the marker, the third
// leaves 0.15 s, and the fourth hides it.
void TapBlink::Update(Object& marker, float timeDelta, float hideAcrossSec) {
  if (hideTimer > 0) {
    hideTimer -= timeDelta;
    if (hideTimer <= 0) marker.SetActive(false);
  }
  if (showCounter > 0) {
    if (--showCounter == 0) {
      marker.SetActive(true);
      hideTimer = hideAcrossSec;
    }
  }
}

void TapUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("StateTapUI", StateTapUI);
  fields.Operation("ShowTap", &TapUIManager::ShowTap);
  fields.Operation("HideTap", &TapUIManager::HideTap);
}

void TapUIManager::ShowTap() { overlay.Show(*sceneStateManager, StateTapUI.Get()); }
void TapUIManager::HideTap() { overlay.Hide(*sceneStateManager, StateTapUI.Get()); }

void OneTapUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Inject("sceneState", sceneState);
  fields.Data("StateOneTapUI", StateOneTapUI);
  fields.Data("GOB_tapL", GOB_tapL);
  fields.Data("GOB_tapR", GOB_tapR);
  fields.Operation("ShowTap", &OneTapUIManager::ShowTap);
  fields.Operation("HideTap", &OneTapUIManager::HideTap);
  fields.Operation("Tab_L", &OneTapUIManager::Tab_L);
  fields.Operation("Tab_R", &OneTapUIManager::Tab_R);
}

void OneTapUIManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  // The state is used here without a check, so it must be injected before the service is enabled.
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void OneTapUIManager::HandleFirstFrame() {
  if (GOB_tapL) GOB_tapL->SetActive(false);
  if (GOB_tapR) GOB_tapR->SetActive(false);
}

void OneTapUIManager::ShowTap() { overlay.Show(*sceneStateManager, StateOneTapUI.Get()); }
void OneTapUIManager::HideTap() { overlay.Hide(*sceneStateManager, StateOneTapUI.Get()); }

void OneTapUIManager::Tab_L() {
  if (GOB_tapL) left.Tap(*GOB_tapL);
}

void OneTapUIManager::Tab_R() {
  if (GOB_tapR) right.Tap(*GOB_tapR);
}

void OneTapUIManager::Do(On<IOnUpdate>, float timeDelta) {
  if (GOB_tapL) left.Update(*GOB_tapL, timeDelta, kHideAcrossSec);
  if (GOB_tapR) right.Update(*GOB_tapR, timeDelta, kHideAcrossSec);
}

void TwoTapUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Inject("sceneState", sceneState);
  fields.Data("StateOneTapUI", StateOneTapUI);
  fields.Data("GOBs_tap", GOBs_tap);
  fields.Operation("ShowTap", &TwoTapUIManager::ShowTap);
  fields.Operation("HideTap", &TwoTapUIManager::HideTap);
  fields.Operation("Tab", &TwoTapUIManager::Tab);
}

// Each marker shares its index with its blink. Tab and Do rely on this, so GOBs_tap must not grow
// after creation.
void TwoTapUIManager::HandleCreated() { blinks.assign(GOBs_tap.size(), TapBlink{}); }

void TwoTapUIManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void TwoTapUIManager::HandleFirstFrame() {
  for (const auto& marker : GOBs_tap) {
    if (marker) marker->SetActive(false);
  }
}

void TwoTapUIManager::ShowTap() { overlay.Show(*sceneStateManager, StateOneTapUI.Get()); }
void TwoTapUIManager::HideTap() { overlay.Hide(*sceneStateManager, StateOneTapUI.Get()); }

void TwoTapUIManager::Tab(int nTab) {
  // The vectors do not check their own indices. With three markers, 0 to 2 pass, while -1 and 3
  // throw; an empty slot within the range is ignored.
  if (nTab < 0 || nTab >= static_cast<int>(GOBs_tap.size())) {
    throw std::out_of_range("no tap marker of that number");
  }
  if (GOBs_tap[nTab]) blinks[nTab].Tap(*GOBs_tap[nTab]);
}

void TwoTapUIManager::Do(On<IOnUpdate>, float timeDelta) {
  // Blinks freeze while the prompt is hidden. A tap made then stays armed, and its marker comes
  // back at the second update after the prompt is shown.
  if (!overlay.IsShown()) return;
  for (std::size_t i = 0; i < GOBs_tap.size(); ++i) {
    if (GOBs_tap[i]) blinks[i].Update(*GOBs_tap[i], timeDelta, kHideAcrossSec);
  }
}

void TapTargetUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("SET_isWork", SET_isWork);
  fields.Data("StateTapUI", StateTapUI);
  fields.Data("target", target);
  fields.Operation("ShowTap", &TapTargetUIManager::ShowTap);
  fields.Operation("HideTap", &TapTargetUIManager::HideTap);
  fields.Operation("Tab", &TapTargetUIManager::Tab);
  // Data names an operation, not an overload, so the pixel form goes by a name of its own.
  fields.Operation("TabOnePixel",
                   static_cast<void (TapTargetUIManager::*)(Vec2)>(&TapTargetUIManager::TabOne));
  // The cast selects the world point overload, since the bare name would be ambiguous.
  fields.Operation("TabOne",
                   static_cast<void (TapTargetUIManager::*)(Vec3)>(&TapTargetUIManager::TabOne));
}

void TapTargetUIManager::HandleFirstFrame() {
  if (target) target->GetObject().SetActive(false);
  _mainCamera = Engine::Camera::Main(GetWorld());
  _canvas = GetObject().GetInChildren<Engine::Canvas>(Engine::Among::All);
}

void TapTargetUIManager::HandleDestroyed() { mySequence.Kill(); }

void TapTargetUIManager::ShowTap() {
  if (SET_isWork) overlay.Show(*sceneStateManager, StateTapUI.Get());
}

void TapTargetUIManager::HideTap() {
  if (SET_isWork) overlay.Hide(*sceneStateManager, StateTapUI.Get());
}

// Sets no timer of its own, unlike the TabOne forms. The marker is moved before it is switched on,
// so it does not appear at its old place.
void TapTargetUIManager::Tab(Vec3 posMir) {
  if (!SET_isWork || !target) return;
  target->SetAnchoredPosition(OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir));
  target->GetObject().SetActive(true);
}

void TapTargetUIManager::TabOne(Vec2 posPIXEL) {
  if (!SET_isWork) return;
  // Pixels become canvas units by division: at a scale of 2, pixel (400, 300) lands at (200, 150).
  // A missing canvas or a scale of zero or less counts as 1, which avoids a division by zero.
  const float scale = _canvas && _canvas->ScaleFactor() > 0 ? _canvas->ScaleFactor() : 1;
  Flash(posPIXEL / scale, 0.4f);
}

void TapTargetUIManager::TabOne(Vec3 posMir) {
  if (!SET_isWork) return;
  Flash(OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir), 0.5f);
}

// Both TabOne forms end here. The short dark gap makes a repeated tap at the same place visible as
// a new flash.
void TapTargetUIManager::Flash(Vec2 position, float shownFor) {
  if (!target) return;
  target->SetAnchoredPosition(position);
  target->GetObject().SetActive(false);
  // A flash still running would otherwise switch this one off early with its last callback.
  mySequence.Kill();
  // The callbacks hold their own handle and test it when they run, so they act on the marker that
  // was flashed even if target is changed meanwhile.
  Handle<Engine::RectTransform> marker = target;
  mySequence = Engine::Sequence(*this)
                   .AppendInterval(0.01f)
                   .AppendCallback([marker] {
                     if (marker) marker->GetObject().SetActive(true);
                   })
                   .AppendInterval(shownFor)
                   .AppendCallback([marker] {
                     if (marker) marker->GetObject().SetActive(false);
                   });
}

}  // namespace Battle
