#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/combat/fire_mm.h"
#include "game/generation/genegation.h"
#include "game/units/agent.h"
#include "game/units/table_arm.h"
#include "tests/game/level_test.h"
#include "tests/game/scripted_player.h"

namespace Tests {
namespace {

/// The farthest that any bot chases or any vehicle fires, units.
constexpr float kFarthestReach = 40;

/// A generated level as the campaign reaches it from a fresh save: the saved level number picks
/// the scene through the boot scene, and every generated level won before has raised the enemy
/// count by a fifth (levels 15 and 18, then 20 and each one after it).
class GeneratedLevel : public LevelTest, public testing::WithParamInterface<int> {
 protected:
  static float EnemyGenerationAt(int level) {
    const int wonBefore = level > 18 ? 2 + (level - 20) : level > 15 ? 1 : 0;
    return 4.01f + DuringMM::kEnemyGenerationStep * static_cast<float>(std::max(wonBefore, 0));
  }

  /// Saves the level number and enemy count, then starts the level afresh on `seed`.
  void Start(int level, std::uint64_t seed) {
    if (!saved_) {
      Load("boot");
      auto& store = The<DataMainManager>("Data");
      store.SetDataMain(DataMainPeremen::nLevel, std::int32_t{level}, false);
      store.SetDataMain(DataMainPeremen::enemyGeneration, EnemyGenerationAt(level), true);
      DropWorld();
      saved_ = true;
    }
    options.seed = seed;
    Load("boot");
    const std::string scene = fmt::format("level_{:02d}", std::min(level, 20));
    ASSERT_TRUE(RunUntil([&] { return GetWorld().CurrentScene().Name() == scene; }, 10))
        << GetWorld().CurrentScene().Name();
    ASSERT_TRUE(RunUntil([&] { return GetWorld().Find<Genegation>() != nullptr; }, 1));
    Step();
  }

  /// Where each placed object and each player vehicle stands on the ground: the box of its
  /// colliders, triggers too, seen from above.
  std::vector<std::pair<std::string, Bounds>> Footprints() {
    std::vector<Handle<Object>> objects = The<Genegation>().Placed();
    for (const Handle<Agent>& vehicle : Registry().ListAgentPL)
      objects.emplace_back(&vehicle->GetObject());
    std::vector<std::pair<std::string, Bounds>> prints;
    for (const Handle<Object>& object : objects) {
      if (!object) continue;
      bool any = false;
      Bounds box;
      for (const Handle<Collider>& collider : object->GetAllInChildren<Collider>()) {
        const Bounds b = collider->WorldBounds();
        if (b.Size().x <= 0 && b.Size().z <= 0) continue;  // Takes no part.
        if (!any) box = b;
        box.Include(b.min);
        box.Include(b.max);
        any = true;
      }
      if (any) prints.emplace_back(object->Name(), box);
    }
    return prints;
  }

  bool saved_ = false;
};

TEST_P(GeneratedLevel, OnEverySeedNothingOverlapsAnEnemyStandsAndNoShotComesBeforeTheTouch) {
  const int level = GetParam();
  // Under the sanitizers each seed costs some ten times as much: fifty of them keep the run
  // within the test's time.
#ifdef __SANITIZE_ADDRESS__
  constexpr int kSeeds = 50;
#else
  constexpr int kSeeds = 200;
#endif
  const int most = Genegation::EnemyCount(EnemyGenerationAt(level));
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(fmt::format("level {} seed {}", level, seed));
    Start(level, seed);
    if (HasFatalFailure()) return;

    // Overlap: the ground boxes, less the slack that the physics keeps around every shape.
    constexpr float kSlack = 0.1f;
    const auto prints = Footprints();
    for (std::size_t i = 0; i < prints.size(); ++i)
      for (std::size_t j = i + 1; j < prints.size(); ++j) {
        const Bounds& a = prints[i].second;
        const Bounds& b = prints[j].second;
        const bool overlaps = a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x &&
                              a.min.z + kSlack < b.max.z && b.min.z + kSlack < a.max.z;
        EXPECT_FALSE(overlaps) << prints[i].first << " and " << prints[j].first;
      }

    const std::vector<Handle<Agent>>& enemies = Registry().ListAgentEnemy;
    EXPECT_GE(enemies.size(), 1u);
    EXPECT_LE(static_cast<int>(enemies.size()), most);
    for (const Handle<Agent>& enemy : enemies)
      for (const Handle<Agent>& vehicle : Registry().ListAgentPL) {
        const Vec3 d = enemy->Get_posCenter_Bottom() - vehicle->Get_posCenter_Bottom();
        EXPECT_GT(std::hypot(d.x, d.z), kFarthestReach) << "in reach at the start";
      }

    // Armed enemies wait: nothing fires while nobody touches, nor soon after the touch.
    FireMM& shots = The<FireMM>("Game");
    constexpr float kBigFrame = 0.05f;  // The physics keeps its own step inside.
    Step(60, kBigFrame);
    EXPECT_EQ(State().stateGame, StateGame::BeginSkrin);
    EXPECT_TRUE(shots.listInfiFire_activ.empty()) << "a shot before the first touch";
    Down(PixelOf({0, 0, -25}));
    Step();
    Up(PixelOf({0, 0, -25}));
    Step(30, kBigFrame);
    EXPECT_EQ(State().stateGame, StateGame::Game);
    EXPECT_TRUE(shots.listInfiFire_activ.empty()) << "a shot right after the first touch";
    DropWorld();
    if (HasFailure()) return;  // One seed's story is enough.
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedLevel, testing::Values(15, 18, 20, 21, 22, 40),
                         [](const testing::TestParamInfo<int>& info) {
                           return fmt::format("Level{}", info.param);
                         });

/// Ten seeds of each generated level, played by the scripted player.
class ScriptedPlay : public GeneratedLevel {};

TEST_P(ScriptedPlay, WinsEightSeedsOfTen) {
  const int level = GetParam();
  int wins = 0;
  std::string runs;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // Seeds of their own, so that each level meets other fields; each from the same save.
    saved_ = false;
    Start(level, static_cast<std::uint64_t>(level) * 100 + seed);
    if (HasFatalFailure()) return;
    ScriptedPlayer player(GetWorld(), [this] { Step(); });
    const StateGame end = player.Play();
    wins += end == StateGame::Win ? 1 : 0;
    runs += fmt::format(" {}{}",
                        end == StateGame::Win    ? 'W'
                        : end == StateGame::Lost ? 'L'
                                                 : '-',
                        seed);
    DropWorld();
  }
  std::cout << fmt::format("level {}: {}/10 wins:{}\n", level, wins, runs);
  EXPECT_GE(wins, 8) << runs;
}

INSTANTIATE_TEST_SUITE_P(Levels, ScriptedPlay, testing::Values(15, 18, 20, 21, 22),
                         [](const testing::TestParamInfo<int>& info) {
                           return fmt::format("Level{}", info.param);
                         });

}  // namespace
}  // namespace Tests
