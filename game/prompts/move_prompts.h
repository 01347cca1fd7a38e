#pragma once

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "game/game_names.h"
#include "game/prompts/prompt_overlay.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Battle {

/// A hand that moves from one point to another, rests, and starts again.
class MoveTargetUIManager : public AbstractService<MoveTargetUIManager> {
 public:
  /// Seconds of the move, and of the rest after it.
  static constexpr float kDur = 0.5f;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleDestroyed() override;
  /// Shown again, the move starts afresh; the overlay stays pushed once.
  void ShowMove(Vec3 posMir1, Vec3 posMir2);
  void HideMove();
  bool IsShown() const { return overlay.IsShown(); }

  Handle<Engine::RectTransform> ui_hand;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  Handle<SceneState> StateChoiceUI;
  Handle<Engine::Camera> _mainCamera;
  Handle<Engine::Canvas> _canvas;
  PromptOverlay overlay;
  Engine::Sequence mySequence;
};

/// A hand that traces a figure eight while shown.
class Move8UIManager : public AbstractService<Move8UIManager> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;
  void ShowMove();
  void HideMove();
  bool IsShown() const { return overlay.IsShown(); }
  /// Where the hand stands at phase `t`, in canvas units from its anchor.
  Vec2 HandAt(float t) const;

  Handle<SceneState> StateMoveUI;
  Handle<Engine::RectTransform> RT_hand;
  /// Radians of phase per second.
  float speed = 2.5f;
  /// Half the figure's width and its height, in canvas units.
  float w = 225;
  float h = 170;
  /// The phase, which carries over from one showing to the next.
  float t = 0;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  PromptOverlay overlay;
};

/// A static move hint that shows itself when the scene starts.
class MoveUIManager : public AbstractService<MoveUIManager> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;
  void ShowMove();
  void HideMove();
  bool IsShown() const { return overlay.IsShown(); }

  Handle<SceneState> StateMoveUI;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  PromptOverlay overlay;
};

}  // namespace Battle
