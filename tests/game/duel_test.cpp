#include "game/units/parts.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using DuelTest = BattleTest;

// Artillery beats tanks, tanks beat cars, cars beat artillery: one against one, from out of range,
// the player driving straight at the enemy, the stronger type wins with health to spare.
TEST_F(DuelTest, TheStrongerTypeWinsClearly) {
  struct Case {
    const char* player;
    const char* enemy;
    StateGame end;
  };
  for (const Case& c :
       {Case{"art_pl", "tank_enemy", StateGame::Win}, Case{"tank_pl", "art_enemy", StateGame::Lost},
        Case{"tank_pl", "car_enemy", StateGame::Win}, Case{"car_pl", "tank_enemy", StateGame::Lost},
        Case{"car_pl", "art_enemy", StateGame::Win},
        Case{"art_pl", "car_enemy", StateGame::Lost}}) {
    LoadLevel(Unit("Pl", c.player, {0, 0, 0}) + "," + Unit("Enemy", c.enemy, {0, 0, 48}, 180));
    Begin();
    Run(0.5f);
    Unit("Pl").agentMove->LetsGo(Vec3(0, 0, 36));
    ASSERT_TRUE(RunUntil([&] { return State().stateGame != StateGame::Game; }, 60))
        << c.player << " against " << c.enemy << " never ends";
    EXPECT_EQ(State().stateGame, c.end) << c.player << " against " << c.enemy;
    const Agent& winner = Unit(c.end == StateGame::Win ? "Pl" : "Enemy");
    EXPECT_GE(winner.health, 40) << c.player << " against " << c.enemy;
    DropWorld();
  }
}

}  // namespace
}  // namespace Tests
