/*
 * Drives a level's play state by hand, raising touch events and calling Win and Lost on the game
 * manager, and checks which state results and what its observers hear. A listener records each
 * transition and, at that same moment, whether the begin screen is still on the stack, so the
 * order of popping and telling is tested as well as the outcome.
 */
#include "framework/core/scene_state.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

class GameManagerTest : public BattleTest {
 protected:
  void Touch(bool isUI = false) {
    State().Do(Corvane::On<Corvane::IOnTouchBegin>(), Vec2(10, 10), isUI);
  }

  struct Listener : Battle::IOnChangeStateGame {
    GameManagerTest* test = nullptr;
    std::vector<std::pair<StateGame, StateGame>> heard;
    bool wasBeginOnTop = false;
    void Do(Corvane::On<Battle::IOnChangeStateGame>, StateGame from, StateGame to) override {
      heard.emplace_back(from, to);
      wasBeginOnTop = test->IsBeginOnStack();
    }
  };

  /// A state is visible while it is on the stack.
  bool IsBeginOnStack() { return The<Corvane::SceneState>("Begin").IsVisible(); }
};

TEST_F(GameManagerTest, TheFirstTouchPopsTheBeginScreenThenStartsPlayAndLaterOnesDoNothing) {
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "truck_enemy", {0, 0, 60}));
  EXPECT_EQ(State().stateGame, StateGame::BeginSkrin);
  EXPECT_TRUE(IsBeginOnStack());
  Listener listener;
  listener.test = this;
  Corvane::ObserverHandlePtr handle;
  State().OnChangeStateGame.Add(handle, listener);

  State().Win();
  EXPECT_EQ(State().stateGame, StateGame::BeginSkrin) << "no win before play";
  Touch(/*isUI=*/true);
  EXPECT_EQ(State().stateGame, StateGame::Game) << "a touch over a button starts play too";
  Touch();
  EXPECT_EQ(
      listener.heard,
      (std::vector<std::pair<StateGame, StateGame>>{{StateGame::BeginSkrin, StateGame::Game}}));
  EXPECT_FALSE(listener.wasBeginOnTop) << "the begin screen is gone before anyone hears";
  EXPECT_TRUE(State().isStateGame_game);

  State().Change_StateGame(StateGame::Game);
  EXPECT_EQ(listener.heard.size(), 1u) << "a change to the current state is not told";
  // Lost comes first, so the Win and the touch after it meet a finished level: the state stays
  // Lost and the listener has heard two changes in all.
  State().Lost();
  State().Win();
  Touch();
  EXPECT_EQ(State().stateGame, StateGame::Lost);
  EXPECT_FALSE(State().isStateGame_game);
  EXPECT_EQ(listener.heard.size(), 2u);
  // The listener is a local of this test, so its subscription is ended before it goes out of
  // scope.
  handle->Dispose();
}

}  // namespace
}  // namespace Tests
