#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/core/observer_list.h"
#include "framework/core/scene_state_events.h"
#include "game/game_names.h"
#include "game/prompts/prompt_overlay.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Battle {

/// A tap marker that goes out at a tap, comes back at the second update after it, and goes out
/// again a while later: a blink that says "tap here again".
struct TapBlink {
  /// Updates left until the marker shows again; 0 when none is due.
  int showCounter = 0;
  /// Seconds of state time left until it hides; at or below 0 when none is due.
  float hideTimer = -1;

  void Tap(Object& marker);
  void Update(Object& marker, float timeDelta, float hideAcrossSec);
};

/// Static tap hints: only shown or hidden.
class TapUIManager : public AbstractService<TapUIManager> {
 public:
  void DeclareFields(Fields& fields) override;
  void ShowTap();
  void HideTap();
  bool IsShown() const { return overlay.IsShown(); }

  Handle<SceneState> StateTapUI;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  PromptOverlay overlay;
};

/// Two markers, left and right, that blink where the player should tap. They count the updates of
/// the scene state the prompt belongs to, so a tap made while the prompt is hidden still blinks.
class OneTapUIManager : public AbstractService<OneTapUIManager>, public IOnUpdate {
 public:
  static constexpr float kHideAcrossSec = 0.4f;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;
  void ShowTap();
  void HideTap();
  void Tab_L();
  void Tab_R();
  bool IsShown() const { return overlay.IsShown(); }
  void Do(On<IOnUpdate>, float timeDelta) override;

  Handle<SceneState> StateOneTapUI;
  Handle<Object> GOB_tapL;
  Handle<Object> GOB_tapR;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  Handle<ISceneState> sceneState;
  PromptOverlay overlay;
  TapBlink left;
  TapBlink right;
};

/// Any number of markers, each blinking on its own tap; they count the updates of the scene state
/// the prompt belongs to, but only while the prompt is shown.
class TwoTapUIManager : public AbstractService<TwoTapUIManager>, public IOnUpdate {
 public:
  static constexpr float kHideAcrossSec = 0.5f;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleCreated() override;
  void HandleFirstFrame() override;
  void ShowTap();
  void HideTap();
  /// Blinks marker `nTab`; an index past the markers is an error.
  void Tab(int nTab);
  bool IsShown() const { return overlay.IsShown(); }
  void Do(On<IOnUpdate>, float timeDelta) override;

  Handle<SceneState> StateOneTapUI;
  std::vector<Handle<Object>> GOBs_tap;

 private:
  Handle<ISceneStateManager> sceneStateManager;
  Handle<ISceneState> sceneState;
  PromptOverlay overlay;
  std::vector<TapBlink> blinks;
};

/// One marker placed where the player should tap, by world point or screen pixel.
class TapTargetUIManager : public AbstractService<TapTargetUIManager> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;
  void HandleDestroyed() override;
  void ShowTap();
  void HideTap();
  /// Places the marker at the world point and shows it.
  void Tab(Vec3 posMir);
  /// Flashes the marker at a screen pixel: hidden now, shown 0.01 s later, hidden 0.4 s after.
  void TabOne(Vec2 posPIXEL);
  /// The same at a world point, shown for 0.5 s.
  void TabOne(Vec3 posMir);
  bool IsShown() const { return overlay.IsShown(); }

  bool SET_isWork = true;
  Handle<SceneState> StateTapUI;
  Handle<Engine::RectTransform> target;

 private:
  void Flash(Vec2 position, float shownFor);

  Handle<ISceneStateManager> sceneStateManager;
  Handle<Engine::Camera> _mainCamera;
  Handle<Engine::Canvas> _canvas;
  PromptOverlay overlay;
  Engine::Sequence mySequence;
};

}  // namespace Battle
