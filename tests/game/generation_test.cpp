#include <cmath>
#include <limits>
#include <set>

#include "engine/physics/colliders.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/generation/genegation.h"
#include "game/units/agent.h"
#include "tests/game/level_test.h"

namespace Tests {
namespace {

/// Level 20, the generated level that every later level replays, with a saved enemy count.
class Generation : public LevelTest {
 protected:
  /// Writes the enemy count to the store, then starts the level afresh on it.
  void LoadWith(float enemyGeneration) {
    Load("level_20");
    The<DataMainManager>("Data").SetDataMain(DataMainPeremen::enemyGeneration, enemyGeneration,
                                             true);
    DropWorld();
    Load("level_20");
  }
  Genegation& Generator() { return The<Genegation>("Generator"); }
};

TEST_F(Generation, TheSavedCountSetsTheEnemiesWithinSaneBounds) {
  struct Case {
    float saved;
    int most;
  };
  const Case cases[] = {{4.01f, 4},
                        {5.01f, 5},
                        {0.5f, 0},
                        {-3, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {1e30f, Genegation::kMaxEnemies}};
  for (const Case& c : cases) {
    EXPECT_EQ(Genegation::EnemyCount(c.saved), c.most) << c.saved;
    if (std::isnan(c.saved)) continue;  // The store keeps such a value out of itself.
    LoadWith(c.saved);
    const auto enemies = static_cast<int>(Registry().ListAgentEnemy.size());
    EXPECT_LE(enemies, c.most) << c.saved;
    EXPECT_EQ(State().stateGame, StateGame::BeginSkrin) << "the level starts: " << c.saved;
    DropWorld();
  }
}

TEST_F(Generation, ALevelOfEnemiesWinsWhenTheyAllDieAndRaisesTheCountByAFifth) {
  LoadWith(4.01f);
  EXPECT_TRUE(Mission().IsGenegation());
  ASSERT_GT(Registry().ListAgentEnemy.size(), 0u);
  FirstTouch();
  for (const Handle<Agent>& enemy : std::vector(Registry().ListAgentEnemy))
    enemy->MinusHealth(1e4f);
  EXPECT_EQ(State().stateGame, StateGame::Win);
  Step(2);
  DropWorld();
  Load("level_20");
  auto& store = The<DataMainManager>("Data");
  EXPECT_FLOAT_EQ(store.GetDataMainAs<float>(DataMainPeremen::enemyGeneration), 4.21f);
  EXPECT_EQ(store.GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel), 2);
}

TEST_F(Generation, PlacedObjectsKeepClearOfEachOtherAndOneTerrainStays) {
  LoadWith(12);
  int terrains = 0;
  for (const char* name : {"Terrain_meadow", "Terrain_desert", "Terrain_snow"})
    terrains += Named(name).IsActiveSelf();
  EXPECT_EQ(terrains, 1);
  // Every vehicle needs a square of half-width 3.5 that nothing else stands over.
  const std::vector<Handle<Agent>>& enemies = Registry().ListAgentEnemy;
  EXPECT_GT(enemies.size(), 4u);
  for (std::size_t i = 0; i < enemies.size(); ++i)
    for (std::size_t j = i + 1; j < enemies.size(); ++j) {
      const Vec3 d = enemies[i]->Get_posCenter_Bottom() - enemies[j]->Get_posCenter_Bottom();
      EXPECT_GT(std::max(std::abs(d.x), std::abs(d.z)), 3.5f) << i << " and " << j << " overlap";
    }
}

TEST_F(Generation, APlaceUnderAnythingHigherThanATenthIsRefused) {
  Load("level_20");
  // The player's tank stands at (-10, -38); the ground under it is free only beyond its body.
  EXPECT_FALSE(Generator().Get_pos({-10, 0, -38}, {-10, 0, -38}, 1));
  EXPECT_TRUE(Generator().Get_pos({-10, 0, -20}, {-10, 0, -20}, 1));
  // Flat boards off the field: one reaching 0.2 high refuses the place, one of 0.05 does not.
  const auto board = [&](const char* name, Vec3 at, float height) {
    Object& object = GetWorld().CreateObject(name);
    object.SetPosition(at + Vec3(0, height / 2, 0));
    object.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(Vec3(2, height, 2)); });
  };
  board("High", {150, 0, 150}, 0.2f);
  board("Low", {160, 0, 150}, 0.05f);
  Step();
  EXPECT_FALSE(Generator().Get_pos({150, 0, 150}, {150, 0, 150}, 0.5f));
  const std::optional<Vec3> low = Generator().Get_pos({160, 0, 150}, {160, 0, 150}, 0.5f);
  ASSERT_TRUE(low);
  EXPECT_EQ(*low, Vec3(160, 0, 150));
}

// A place is looked for up to twenty times: where half the ground is covered, one is always found.
TEST_F(Generation, APlaceIsTriedForManyTimesBeforeItIsGivenUp) {
  Load("level_20");
  Object& cover = GetWorld().CreateObject("Cover");
  cover.SetPosition({160, 1, 151});
  cover.Add<BoxCollider>([](BoxCollider& box) { box.SetSize(Vec3(20, 2, 2)); });
  Step();
  for (int i = 0; i < 10; ++i) {
    const std::optional<Vec3> place = Generator().Get_pos({150, 0, 150}, {170, 0, 155}, 0.5f);
    ASSERT_TRUE(place) << "try " << i;
    EXPECT_GT(place->z, 152.5f - 0.01f) << "clear of the cover";
  }
}

TEST_F(Generation, AnEditorsCountRangeIncludesItsLowEndAndNotItsHighEnd) {
  std::set<int> counts;
  for (int i = 0; i < 200; ++i) counts.insert(Genegation::CountIn({2, 5}));
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(Genegation::CountIn({3, 3}), 3);
}

}  // namespace
}  // namespace Tests
