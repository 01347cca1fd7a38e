#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/core/scene_state.h"
#include "framework/core/scene_state_manager.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "game/flow/game_manager.h"
#include "game/game_names.h"

namespace Engine {
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Battle {

/// Fireworks on a win: the particle systems among its children, hidden until then.
class SalutWin : public AbstractBehaviour, public IOnChangeStateGame {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

 private:
  Handle<GameManager> gameManager;
  std::vector<Handle<ParticleSystem>> particleSystemS;
};

/// A result panel: on its state it pushes its screen; the panel and its title drop in, and the
/// button shows once the panel has landed.
class UI_stateResult_C : public AbstractBehaviour, public IOnChangeStateGame {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;
  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

 protected:
  /// The state of the level that brings this screen up.
  virtual StateGame ShownOn() const = 0;

 private:
  Handle<GameManager> gameManager;
  Handle<ISceneStateManager> sceneStateManager;
  Handle<SceneState> StateWin;
  Handle<RectTransform> RT_BG;
  Handle<RectTransform> RT_TextWin;
  Handle<Object> GOB_Button;
  Handle<Label> textLevel;
};

class UI_stateWin_C : public UI_stateResult_C {
 protected:
  StateGame ShownOn() const override { return StateGame::Win; }
};

class UI_stateLost_C : public UI_stateResult_C {
 protected:
  StateGame ShownOn() const override { return StateGame::Lost; }
};

/// A result button alone: on its state it pushes its screen and the button rises in.
class UIStateResult : public AbstractBehaviour, public IOnChangeStateGame {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

 protected:
  virtual StateGame ShownOn() const = 0;

 private:
  Handle<GameManager> gameManager;
  Handle<ISceneStateManager> sceneStateManager;
  Handle<SceneState> StateSmile;
  Handle<RectTransform> Button1;
};

class UIStateWin : public UIStateResult {
 protected:
  StateGame ShownOn() const override { return StateGame::Win; }
};

class UIStateLost : public UIStateResult {
 protected:
  StateGame ShownOn() const override { return StateGame::Lost; }
};

/// The praise screen: a random word and face, and on a win three stars that pulse in turn.
class UI_stateSmile : public AbstractBehaviour, public IOnChangeStateGame {
 public:
  static constexpr std::array<std::string_view, 7> TextWin{
      "Epic!", "Fabulous!", "Beautiful!", "Amazing!", "Incredible!", "Awesome!", "Marvelous!"};
  static constexpr std::array<std::string_view, 2> TextLost{"Pretty Close!", "So Close!"};
  static constexpr std::array<int, 11> SpriteWin{0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 14};
  static constexpr std::array<int, 2> SpriteLost{10, 15};
  static constexpr int CountStar = 3;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleDisabled() override;
  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

 private:
  void ShowCommon(int sprite);

  Handle<GameManager> gameManager;
  Handle<ISceneStateManager> sceneStateManager;
  Handle<SceneState> StateSmile;
  Handle<RectTransform> Modul_top_1;
  Handle<Label> TextMain_2;
  Handle<Label> SpriteMain_3;
  Handle<Object> stars_4;
  Handle<RectTransform> ButtonWin_5;
  std::vector<Handle<Object>> GOB_starS;
  bool isShowWin = true;
  bool isShowLost = true;
  Sequence mySequence;
};

/// Shows the saved level number, as "7 Level".
class UI_nLevel : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleFirstFrame() override;

 private:
  Handle<IDataMainManager> dataMainManager;
  Handle<Label> tmpText;
};

}  // namespace Battle
