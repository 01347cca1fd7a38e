#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using BotsTest = BattleTest;

// Each bot chases a player vehicle of a type from its own distance, strictly less; the player
// vehicles stand out of every fire range.
TEST_F(BotsTest, ChaseRangesDependOnTheBotAndTheQuarrysType) {
  struct Case {
    const char* bot;
    const char* quarry;
    float apart;
    bool isChased;
  };
  for (const Case& c :
       {Case{"car_enemy", "tank_pl", 34.9f, true}, Case{"car_enemy", "tank_pl", 35.1f, false},
        Case{"car_enemy", "art_pl", 39.9f, true}, Case{"car_enemy", "art_pl", 40.1f, false},
        Case{"car_enemy", "car_pl", 24.9f, true}, Case{"car_enemy", "car_pl", 25.1f, false},
        Case{"car_enemy", "truck_pl", 24.9f, true}, Case{"car_enemy", "truck_pl", 25.1f, false},
        Case{"tank_enemy", "art_pl", 39.9f, true}, Case{"tank_enemy", "art_pl", 40.1f, false},
        Case{"tank_enemy", "tank_pl", 26, false}, Case{"tank_enemy", "car_pl", 26, false},
        Case{"tank_enemy", "truck_pl", 26, false}, Case{"art_enemy", "car_pl", 36, false}}) {
    LoadLevel(Unit("Quarry", c.quarry, {0, 0, 0}) + "," + Unit("Bot", c.bot, {0, 0, c.apart}, 180));
    Agent& bot = Unit("Bot");
    Run(1);
    EXPECT_EQ(bot.statusAgenta, StatusAgenta::hide) << c.bot << " waits for play to begin";
    Begin();
    Run(0.5f);
    EXPECT_EQ(bot.statusAgenta == StatusAgenta::move, c.isChased)
        << c.bot << " after " << c.quarry << " at " << c.apart;
    DropWorld();
  }
}

TEST_F(BotsTest, AChasingBotHoldsTenUnitsShortOfItsQuarry) {
  LoadLevel(Unit("Quarry", "truck_pl", {0, 0, 0}) + "," +
            Unit("Bot", "car_enemy", {0, 0, 24}, 180));
  Begin();
  Run(5);
  const float apart = glm::length(Unit("Bot").Get_posCenter_Bottom());
  EXPECT_GT(apart, 9);
  EXPECT_LT(apart, 13.5f) << "it stops within its arrival radius of the goal";
}

// Of two quarries equally far, the one later in the registry's list is chased, wherever it stands.
TEST_F(BotsTest, OfTwoEquallyNearQuarriesTheLaterListedIsChased) {
  for (const float laterX : {20.0f, -20.0f}) {
    LoadLevel(Unit("First", "truck_pl", {-laterX, 0, 0}) + "," +
              Unit("Later", "truck_pl", {laterX, 0, 0}) + "," +
              Unit("Bot", "car_enemy", {0, 0, 0}));
    ASSERT_EQ(Registry().ListAgentPL.back().Get(), &Unit("Later"));
    Begin();
    Run(1.5f);
    EXPECT_GT(Unit("Bot").Get_posCenter_Bottom().x * laterX, 0)
        << "toward the later one, at x " << laterX;
    DropWorld();
  }
}

TEST_F(BotsTest, ABotTooCloseBacksAwayAndStopsSearchingWhenPlayEnds) {
  LoadLevel(Unit("Quarry", "art_pl", {0, 0, 0}) + "," + Unit("Bot", "tank_enemy", {0, 0, 6}, 180));
  Begin();
  Agent& bot = Unit("Bot");
  Run(2);
  // The goal, 4 units behind, is reached within the arrival radius of 3.
  EXPECT_GT(bot.Get_posCenter_Bottom().z, 6.5f) << "backs straight away";
  EXPECT_NEAR(bot.Get_posCenter_Bottom().x, 0, 1);

  State().Lost();
  Run(0.5f);
  Unit("Quarry").GetObject().SetPosition({0, 0, 30});
  const Vec3 at = bot.Get_posCenter_Bottom();
  Run(3);
  EXPECT_LT(glm::length(bot.Get_posCenter_Bottom() - at), 1.5f) << "chases after the loss";
}

// After each order the bot lets a second pass before it looks again, even when its quarry has
// moved off at once.
TEST_F(BotsTest, ABotWaitsASecondAfterEachOrderBeforeItSearchesAgain) {
  LoadLevel(Unit("Quarry", "truck_pl", {0, 0, 0}) + "," +
            Unit("Bot", "car_enemy", {0, 0, 12}, 180));
  Begin();
  Agent& bot = Unit("Bot");
  Run(0.3f);
  // The goal, 2 units off, lay within its arrival radius: it stands at once.
  ASSERT_EQ(bot.statusAgenta, StatusAgenta::stand);
  Unit("Quarry").GetObject().SetPosition({0, 0, -10});
  Run(0.8f);
  EXPECT_EQ(bot.statusAgenta, StatusAgenta::stand) << "still waiting";
  Run(0.5f);
  EXPECT_EQ(bot.statusAgenta, StatusAgenta::move);
}

TEST_F(BotsTest, AnEnemyCarMeetingAVehicleOfNoKnownTypeStopsWithAnError) {
  LoadLevel(Unit("Quarry", "truck_pl", {0, 0, 0}) + "," +
            Unit("Bot", "car_enemy", {0, 0, 20}, 180));
  Unit("Quarry").typeArm = TypeArm::not_;
  Begin();
  Run(0.5f);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no chase distance"), std::string::npos) << errors[0];
  Unit("Quarry").typeArm = TypeArm::Truck;
  Run(1.5f);
  EXPECT_EQ(Unit("Bot").statusAgenta, StatusAgenta::stand) << "it gives no more orders";
}

}  // namespace
}  // namespace Tests
