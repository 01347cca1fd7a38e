/*
 * Runs three move hints: a hand swept between two points, a hand tracing a figure eight, and a
 * hint with no motion. Each pushes or pops its own scene state through a PromptOverlay. The swept
 * hand is driven by a looping tween sequence, the figure eight by the frame callback, which works
 * only while its overlay is shown.
 */
#include "game/prompts/move_prompts.h"

#include <cmath>

#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/prompts/choice_ui_manager.h"

namespace Battle {

void MoveTargetUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("ui_hand", ui_hand);
  fields.Operation("ShowMove", &MoveTargetUIManager::ShowMove);
  fields.Operation("HideMove", &MoveTargetUIManager::HideMove);
}

void MoveTargetUIManager::HandleCreated() {
  StateChoiceUI = GetObject().GetInChildren<SceneState>(Engine::Among::All);
  _mainCamera = Engine::Camera::Main(GetWorld());
  _canvas = GetObject().GetInChildren<Engine::Canvas>(Engine::Among::All);
}

void MoveTargetUIManager::HandleDestroyed() { mySequence.Kill(); }

void MoveTargetUIManager::ShowMove(Vec3 posMir1, Vec3 posMir2) {
  // The world points are turned into canvas positions once per call, so the loop keeps its path on
  // the screen even if the camera moves later.
  const Vec2 p1 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir1);
  const Vec2 p2 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir2);
  // The old loop is stopped before another is built, so that two sequences do not pull the hand at
  // once.
  mySequence.Kill();
  if (ui_hand) {
    ui_hand->SetAnchoredPosition(p1);
    // One cycle lasts 1 s: 0.5 s from p1 to p2, then 0.5 s at rest. Unscaled time keeps the hand
    // moving while the overlay has the game paused.
    mySequence = Engine::Sequence(*this)
                     .Append(Engine::TweenAnchoredPosition(*this, *ui_hand, p2, kDur)
                                 .From(Engine::TweenNumbers(p1)))
                     .AppendInterval(kDur);
    mySequence.Loops(Engine::Tween::kForever).Unscaled();
  }
  overlay.Show(*sceneStateManager, StateChoiceUI.Get());
}

void MoveTargetUIManager::HideMove() {
  if (!overlay.IsShown()) return;
  mySequence.Kill();
  overlay.Hide(*sceneStateManager, StateChoiceUI.Get());
}

void Move8UIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("StateMoveUI", StateMoveUI);
  fields.Data("RT_hand", RT_hand);
  fields.Data("speed", speed);
  fields.Data("w", w);
  fields.Data("h", h);
  fields.Operation("ShowMove", &Move8UIManager::ShowMove);
  fields.Operation("HideMove", &Move8UIManager::HideMove);
}

Vec2 Move8UIManager::HandAt(float phase) const {
  // The vertical wave runs twice for each horizontal one, which crosses the path into an eight.
  // With the default sizes, phase 0 gives (225, 0) and phase pi/4 gives about (159, 85).
  return Vec2(std::cos(phase) * w, std::sin(2 * phase) * 0.5f * h);
}

void Move8UIManager::HandleFrame() {
  if (!overlay.IsShown()) return;
  // At the default speed of 2.5 a whole figure of 2 pi radians takes about 2.5 s.
  t += GetWorld().GetTime().Delta() * speed;
  if (RT_hand) RT_hand->SetAnchoredPosition(HandAt(t));
}

void Move8UIManager::ShowMove() { overlay.Show(*sceneStateManager, StateMoveUI.Get()); }
void Move8UIManager::HideMove() { overlay.Hide(*sceneStateManager, StateMoveUI.Get()); }

void MoveUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("StateMoveUI", StateMoveUI);
  fields.Operation("ShowMove", &MoveUIManager::ShowMove);
  fields.Operation("HideMove", &MoveUIManager::HideMove);
}

void MoveUIManager::HandleFirstFrame() { ShowMove(); }
void MoveUIManager::ShowMove() { overlay.Show(*sceneStateManager, StateMoveUI.Get()); }
void MoveUIManager::HideMove() { overlay.Hide(*sceneStateManager, StateMoveUI.Get()); }

}  // namespace Battle
