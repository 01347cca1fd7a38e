/*
 * Runs a prompt in which a hand moves between two world points turned into canvas positions.
 * ShowMove swings the hand until it is hidden, while OneMove makes a single sweep that ends by
 * hiding the prompt. Both replace the running sequence, so one movement at a time drives the hand,
 * and both show the same overlay.
 */
#include "game/prompts/choice_ui_manager.h"

#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Battle {

Vec2 OverlayPosition(const Engine::Camera* camera, const Engine::Canvas* canvas,
                     const Vec3& world) {
  if (camera == nullptr) return Vec2(0);
  const Vec3 pixel = camera->WorldToScreenPoint(world);
  // With a factor of 2, pixel (600, 400) becomes (300, 200). Without a canvas, or with a factor
  // not above zero, the pixels stand as they are, which also avoids a division by zero.
  const float scale = canvas != nullptr && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  return Vec2(pixel.x, pixel.y) / scale;
}

void ChoiceUIManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneStateManager", sceneStateManager);
  fields.Data("ui_hand", ui_hand);
  fields.Data("RectTransform_image1", RectTransform_image1);
  fields.Data("RectTransform_image2", RectTransform_image2);
  fields.Data("image1", image1);
  fields.Data("image2", image2);
  fields.Operation("ShowMove", &ChoiceUIManager::ShowMove);
  fields.Operation("HideMove", &ChoiceUIManager::HideMove);
  fields.Operation("OneMove", &ChoiceUIManager::OneMove);
}

void ChoiceUIManager::HandleCreated() {
  StateChoiceUI = GetObject().GetInChildren<SceneState>(Engine::Among::All);
  _mainCamera = Engine::Camera::Main(GetWorld());
  _canvas = GetObject().GetInChildren<Engine::Canvas>(Engine::Among::All);
}

// The swing loops without end, so it has to be stopped here.
void ChoiceUIManager::HandleDestroyed() { mySequence.Kill(); }

void ChoiceUIManager::ShowMove(Vec3 posMir1, Vec3 posMir2,
                               std::shared_ptr<const Engine::Sprite> sprite1,
                               std::shared_ptr<const Engine::Sprite> sprite2) {
  const Vec2 p1 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir1);
  const Vec2 p2 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir2);
  // After a one-way move the pictures were put away; a choice needs both of them back.
  ShowPictures(true);
  if (image1) image1->SetSprite(std::move(sprite1));
  if (image2) image2->SetSprite(std::move(sprite2));
  if (RectTransform_image1) RectTransform_image1->SetAnchoredPosition(p1);
  if (RectTransform_image2) RectTransform_image2->SetAnchoredPosition(p2);
  // The old sequence goes before the hand is placed, or it could pull the hand away from its new
  // start.
  mySequence.Kill();
  if (ui_hand) {
    ui_hand->SetAnchoredPosition(p1);
    // Each leg takes kDur, so a round lasts one second. It ends where it began, so the loop
    // restarts without a jump.
    mySequence = Engine::Sequence(*this)
                     .Append(Engine::TweenAnchoredPosition(*this, *ui_hand, p2, kDur))
                     .Append(Engine::TweenAnchoredPosition(*this, *ui_hand, p1, kDur));
    // Unscaled time keeps the hand moving while game time is slowed or stopped.
    mySequence.Loops(Engine::Tween::kForever).Unscaled();
  }
  overlay.Show(*sceneStateManager, StateChoiceUI.Get());
}

void ChoiceUIManager::HideMove() {
  // A call on a hidden prompt does nothing, so hiding twice does not touch the scene states again.
  if (!overlay.IsShown()) return;
  mySequence.Kill();
  overlay.Hide(*sceneStateManager, StateChoiceUI.Get());
}

void ChoiceUIManager::OneMove(Vec3 posMir1, Vec3 posMir2, float durThis) {
  const Vec2 p1 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir1);
  const Vec2 p2 = OverlayPosition(_mainCamera.Get(), _canvas.Get(), posMir2);
  // Puts away pictures that an earlier ShowMove may have left on.
  ShowPictures(false);
  overlay.Show(*sceneStateManager, StateChoiceUI.Get());
  mySequence.Kill();
  if (ui_hand) {
    ui_hand->SetAnchoredPosition(p1);
    // The callback comes after the sweep in the same sequence, so killing the sequence early also
    // drops the hide. HideMove in turn kills the sequence that is calling it.
    mySequence = Engine::Sequence(*this)
                     .Append(Engine::TweenAnchoredPosition(*this, *ui_hand, p2, durThis))
                     .AppendCallback([this] { HideMove(); });
    mySequence.Unscaled();
  }
}

void ChoiceUIManager::ShowPictures(bool isShown) {
  if (image1) image1->GetObject().SetActive(isShown);
  if (image2) image2->GetObject().SetActive(isShown);
}

}  // namespace Battle
