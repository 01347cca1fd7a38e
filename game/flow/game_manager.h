#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"
#include "framework/core/abstract_service.h"
#include "framework/core/observer_list.h"
#include "framework/core/scene_state_manager.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "framework/services/touch/i_touch_manager.h"
#include "framework/services/touch/touch_events.h"
#include "game/game_names.h"

namespace Corvane {
class SceneState;
}

namespace Battle {

/// The level's state.
enum class StateGame : std::int32_t { Not = 0, BeginSkrin = 1, Game = 2, Win = 3, Lost = 4 };

constexpr auto EnumNames(StateGame) {
  using Engine::EnumName;
  return std::to_array<EnumName<StateGame>>({{"Not", StateGame::Not},
                                             {"BeginSkrin", StateGame::BeginSkrin},
                                             {"Game", StateGame::Game},
                                             {"Win", StateGame::Win},
                                             {"Lost", StateGame::Lost}});
}

/// The level's state has changed; it is already the new one.
struct IOnChangeStateGame : IObserver {
  virtual void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) = 0;
};

/// Keeps the level's state: the begin screen until the first touch, then play, then a win or a
/// loss, which the unit registry decides.
class GameManager : public AbstractService<GameManager>, public IOnTouchBegin {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;
  void HandleDestroyed() override;

  /// The one way the state changes. The same state again is no change, and nobody hears of it.
  void Change_StateGame(StateGame newStateGame);
  /// Leaves the begin screen for play; only from `BeginSkrin`.
  void GameBegin();
  /// Ends play won or lost; only while the state is `Game`.
  void Win();
  void Lost();

  /// Any first touch starts play, wherever it lands.
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;

  ObserverList<IOnChangeStateGame> OnChangeStateGame;
  /// `Not` until the creation step.
  StateGame stateGame = StateGame::Not;
  /// True exactly while `stateGame` is `Game`.
  bool isStateGame_game = false;
  /// The begin screen's state, which the first frame pushes and the first touch pops.
  Handle<SceneState> StateBegin;

 private:
  Handle<ITouchManager> touchManager;
  Handle<IDataMainManager> dataMainManager;
  Handle<ISceneStateManager> sceneStateManager;
};

}  // namespace Battle
