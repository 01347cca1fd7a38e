#include <fmt/format.h>

#include <iostream>

#include "engine/ui/rect_transform.h"
#include "framework/services/data_main/data_main_manager.h"
#include "framework/services/scene/scene_load_buttons.h"
#include "tests/game/scripted_player.h"
#include "tests/game/solutions.h"

namespace Tests {
namespace {

/// Levels 21 and 22 replay the last scene, generated anew each time.
constexpr int kLastLevel = 22;
/// A level lost is retried, as a player would, up to this many times in all.
constexpr int kTries = 3;

class Campaign : public SolutionTest {
 protected:
  int SavedLevel() {
    return The<DataMainManager>("Data").GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel);
  }

  /// The scene of the level has loaded and waits for the first touch.
  bool LevelWaits(int level) {
    const GameManager* game = GetWorld().Find<GameManager>();
    return game != nullptr && game->stateGame == StateGame::BeginSkrin &&
           GetWorld().CurrentScene().Name() == SceneOfLevel(level);
  }

  /// Presses the result screen's button, again each second while the level is still over, and
  /// waits until the level `level` waits: the button loads the boot scene, which loads the saved
  /// level.
  bool PressOnTo(int level) {
    for (int press = 0; press < 10; ++press) {
      // The panel drops in before its button shows.
      Step(20, kPlayFrame);
      const GameManager* game = GetWorld().Find<GameManager>();
      if (game == nullptr ||
          (game->stateGame != StateGame::Win && game->stateGame != StateGame::Lost))
        break;
      RectTransform* button = Shown();
      if (button == nullptr) continue;
      const auto corners = button->WorldCorners();
      const Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
      Down(middle);
      Step(1, kPlayFrame);
      Up(middle);
    }
    return PlayUntil([&] { return LevelWaits(level); }, 10);
  }

  /// The result screen's button that is showing, if one is.
  RectTransform* Shown() {
    for (const Handle<SceneLoadButton_int>& button : GetWorld().FindAll<SceneLoadButton_int>())
      if (button && button->GetObject().IsActive()) return button->GetObject().Get<RectTransform>();
    return nullptr;
  }
};

// A new player's run through the real flow: the boot scene loads the saved level, the level is
// played through the touch service (by its kept route, or by the scripted player on a generated
// level), the win saves the next level, and the win screen's button leads on to it.
TEST_F(Campaign, AFreshSaveIsPlayedThroughLevelTwentyTwo) {
  options.seed = 1;
  Load("boot");
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ASSERT_TRUE(PlayUntil([&] { return LevelWaits(level); }, 10));
    EXPECT_EQ(SavedLevel(), level);
    bool won = false;
    int tries = 0;
    while (!won && tries < kTries) {
      ++tries;
      // The loading screen fades out before the level takes touches.
      Step(20, kPlayFrame);
      const auto kept = Solutions().find(level);
      if (kept != Solutions().end()) {
        won = PlayRunning(kept->second, Now()).won;
      } else {
        ScriptedPlayer player(GetWorld(), [this] { Step(1, kPlayFrame); });
        won = player.Play() == StateGame::Win;
      }
      // A loss leads back to the same level.
      if (!won) {
        ASSERT_TRUE(PressOnTo(level)) << "the retry button";
        EXPECT_EQ(SavedLevel(), level) << "a loss saves nothing";
      }
    }
    std::cout << fmt::format("level {:2}: {} in {} {}\n", level, won ? "won" : "lost", tries,
                             tries == 1 ? "try" : "tries");
    ASSERT_TRUE(won);
    ASSERT_TRUE(PressOnTo(level + 1)) << "the next button";
  }
  EXPECT_EQ(SavedLevel(), kLastLevel + 1);
}

}  // namespace
}  // namespace Tests
