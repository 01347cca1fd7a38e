#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "game/game_names.h"
#include "game/prompts/prompt_overlay.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Battle {

/// Where a world point falls on an overlay canvas: projected to screen pixels by the camera, then
/// divided by the canvas's scale factor.
Vec2 OverlayPosition(const Engine::Camera* camera, const Engine::Canvas* canvas, const Vec3& world);

/// A prompt in which a hand swings between two choices, each shown by a picture.
class ChoiceUIManager : public AbstractService<ChoiceUIManager> {
 public:
  /// Seconds for one sweep of the hand.
  static constexpr float kDur = 0.5f;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleDestroyed() override;

  /// Shows both pictures at the two points and swings the hand between them without end. Shown
  /// again, the swing starts afresh; the overlay stays pushed once.
  void ShowMove(Vec3 posMir1, Vec3 posMir2, std::shared_ptr<const Engine::Sprite> sprite1,
                std::shared_ptr<const Engine::Sprite> sprite2);
  void HideMove();
  /// Moves the hand once from the first point to the second in `durThis` seconds, with no
  /// pictures, then hides the prompt.
  void OneMove(Vec3 posMir1, Vec3 posMir2, float durThis);

  bool IsShown() const { return overlay.IsShown(); }

  Handle<Engine::RectTransform> ui_hand;
  Handle<Engine::RectTransform> RectTransform_image1;
  Handle<Engine::RectTransform> RectTransform_image2;
  Handle<Engine::Image> image1;
  Handle<Engine::Image> image2;

 private:
  void ShowPictures(bool isShown);

  Handle<ISceneStateManager> sceneStateManager;
  Handle<SceneState> StateChoiceUI;
  Handle<Engine::Camera> _mainCamera;
  Handle<Engine::Canvas> _canvas;
  PromptOverlay overlay;
  Engine::Sequence mySequence;
};

}  // namespace Battle
