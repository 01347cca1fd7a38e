/*
 * The grid's nearest-unit search is held to a plain scan of all units, which is slow but easy to
 * trust as the rule. The first two tests drive UnitGrid directly, with made-up places, starting
 * points and limits; the last goes through the registry in a running battle. Both scans share the
 * rules under test: limits are squared distances and inclusive, and of equally near units the
 * later in the list wins.
 */
#include "game/units/unit_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using Battle::UnitGrid;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

/// Every place in list order, as the registry searched before it had a grid.
UnitGrid::Nearest Scan(const std::vector<Vec3>& places, Vec3 from, float maxDisDis, int skipEvery) {
  UnitGrid::Nearest best;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (skipEvery > 0 && i % static_cast<std::size_t>(skipEvery) == 0) continue;
    const float d = LengthSquared(places[i] - from);
    // Written as a negated `<=` so that a NaN distance or limit is refused, since any comparison
    // with NaN is false; `d > maxDisDis` would let it through. The strict `>` against the best
    // lets an equal distance replace it, so the later place wins.
    if (!(d <= maxDisDis) || d > best.distanceSquared) continue;
    best = {static_cast<int>(i), d};
  }
  return best;
}

struct Layout {
  std::string name;
  std::vector<Vec3> places;
};

std::vector<Layout> AwkwardLayouts() {
  std::vector<Layout> layouts;
  layouts.push_back({"none", {}});
  layouts.push_back({"one", {{3, 0, -2}}});
  layouts.push_back({"all on one point", {{5, 1, 5}, {5, 1, 5}, {5, 1, 5}}});
  Layout borders{"on the borders of squares", {}};
  for (int x = 0; x <= 4; ++x)
    for (int z = 0; z <= 3; ++z)
      borders.places.emplace_back(x * UnitGrid::kCellSize, 0, z * UnitGrid::kCellSize - 8);
  layouts.push_back(borders);
  // Equal distances from the middle and from each other, twice over, so ties decide.
  layouts.push_back(
      {"equal distances", {{6, 0, 0}, {-6, 0, 0}, {0, 0, 6}, {0, 0, -6}, {6, 0, 0}, {0, 6, 0}}});
  // Height counts in the distance: from the origin the place 40 up is at 1600, farther than (20,
  // 0, 20) at 800, though it lies right above on the ground plan.
  layouts.push_back({"heights apart", {{0, 40, 0}, {9, 0, 0}, {0, -30, 1}, {20, 0, 20}}});
  layouts.push_back(
      {"one far outside", {{0, 0, 0}, {4, 0, 3}, {-5, 0, 2}, {1e5f, 0, 1e5f}, {2, 0, -7}}});
  // The NaN and infinite places keep their slots in the list, so (3, 0, 3) must still be reported
  // as index 2.
  layouts.push_back({"gone ones among them",
                     {{1, 0, 1}, Vec3(kNaN), {3, 0, 3}, {kInf, 0, 0}, {0, 0, -kInf}, {9, 0, 2}}});
  // The places span 6e38 along x, more than a float can hold, so a width or a difference worked
  // out from them overflows to infinity.
  layouts.push_back({"wider than any float", {{-3e38f, 0, 0}, {3e38f, 0, 0}, {0, 0, 3e38f}}});
  // A fixed seed gives the same crowd on each run. Of its 400 places 58 are stragglers, spread
  // over a square 300 wide; the others gather around two middles.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-150, 150);
  std::normal_distribution<float> cluster(0, 6);
  Layout crowd{"crowds and stragglers", {}};
  for (int i = 0; i < 400; ++i) {
    const Vec3 middle = i % 3 == 0 ? Vec3(40, 0, 20) : Vec3(-30, 0, -60);
    crowd.places.push_back(i % 7 == 0 ? Vec3(spread(random), 0, spread(random))
                                      : middle + Vec3(cluster(random), 0, cluster(random)));
  }
  layouts.push_back(crowd);
  return layouts;
}

/// The places, points on their squares' borders and around them, and points far outside.
std::vector<Vec3> QueriesFor(const std::vector<Vec3>& places) {
  std::vector<Vec3> queries = {{0, 0, 0},    {-1e6f, 0, 3},  {2e5f, 5, -2e5f}, Vec3(kNaN),
                               {kInf, 0, 0}, {8, 0, 16},     {-8, 0, -0.0f},   {3e38f, 0, 0},
                               {0, 50, 0},   {1e5f, 0, 1e5f}};
  // The cap bounds the work: the crowd of 400 places gets 10 fixed points, 120 from its places and
  // 192 from the lattice below, and each of these 322 is tried with 12 limits and two filters.
  for (std::size_t i = 0; i < places.size() && i < 60; ++i) {
    queries.push_back(places[i]);
    // One square's length along z puts this point in a neighbouring square, so the nearest unit is
    // often not in the square the search starts from.
    queries.push_back(places[i] + Vec3(0.5f, 0, -UnitGrid::kCellSize));
  }
  for (float x = -100; x <= 100; x += 13.3f)
    for (float z = -100; z <= 100; z += 17.9f) queries.emplace_back(x, 0, z);
  return queries;
}

TEST(UnitGridTest, FindsTheUnitThatAScanOfAllWouldFind) {
  const std::vector<float> limits = {0, 1, 64, 256, 576, 900, 1156, 1e4f, kMax, kInf, kNaN, -1};
  // Places left over from an earlier, larger layout would show up as wrong indices in the next.
  UnitGrid grid;  // Kept from layout to layout, as the registry keeps it.
  for (const Layout& layout : AwkwardLayouts()) {
    grid.Fill(layout.places);
    int found = 0;
    for (const Vec3& from : QueriesFor(layout.places)) {
      for (const float limit : limits) {
        for (const int skipEvery : {0, 3}) {
          const UnitGrid::Nearest expected = Scan(layout.places, from, limit, skipEvery);
          // This filter has to pass over the same indices as Scan does, or the two would differ
          // for a reason that has nothing to do with the grid.
          const UnitGrid::Nearest actual = grid.Find(
              from, limit, [&](int index) { return skipEvery == 0 || index % skipEvery != 0; });
          ASSERT_EQ(actual.index, expected.index)
              << layout.name << " from " << from.x << "," << from.y << "," << from.z << " within "
              << limit << (skipEvery > 0 ? ", passing over some" : "");
          // Compared exactly, without tolerance, and only when something was found; the distance
          // that comes with index -1 is not checked.
          if (expected.index >= 0) {
            EXPECT_EQ(actual.distanceSquared, expected.distanceSquared);
          }
          found += expected.index >= 0;
        }
      }
    }
    // Without this, a layout where both searches came back empty each time would pass while
    // proving nothing.
    if (!layout.places.empty()) {
      EXPECT_GT(found, 0) << layout.name << ": the comparison found something";
    }
  }
}

TEST(UnitGridTest, ATieGoesToTheLaterUnitAndNothingIsFoundFromNowhere) {
  UnitGrid grid;
  // The first three are all at 36 from the origin, so index 2 wins as the last of them. The NaN
  // place comes later still but must not take the tie.
  grid.Fill({{6, 0, 0}, {-6, 0, 0}, {0, 0, 6}, Vec3(kNaN)});
  const auto any = [](int) { return true; };
  EXPECT_EQ(grid.Find({0, 0, 0}, 36, any).index, 2);
  EXPECT_EQ(grid.Find({0, 0, 0}, 35.9f, any).index, -1) << "the limit is inclusive";
  EXPECT_EQ(grid.Find({0, 0, 0}, 36, [](int index) { return index != 2; }).index, 1);
  EXPECT_EQ(grid.Find(Vec3(kNaN), kInf, any).index, -1);
  EXPECT_EQ(grid.Find({0, 0, 0}, kNaN, any).index, -1);
}

// Through the registry: the searches of a battle, against a scan of the lists by the same rules.
using RegistrySearchTest = BattleTest;

TEST_F(RegistrySearchTest, FindsAsAScanOfTheListsWhileUnitsMoveDieAndAreSpent) {
  // Two enemies the same distance from the first player unit; one straddles a border.
  LoadLevel(Unit("Pl1", "tank_pl", {0, 0, 0}) + "," + Unit("Pl2", "car_pl", {16, 0, 0}) + "," +
            Unit("E1", "car_enemy", {-12, 0, 20}) + "," + Unit("E2", "car_enemy", {12, 0, 20}) +
            "," + Unit("E3", "truck_enemy", {8, 0, 40}) + "," +
            Unit("E4", "art_enemy", {60, 0, 90}));
  // Measures between middles, as the two bool searches do. A unit whose healthFuture has run out
  // is left out only when `skipSpent` asks for it.
  const auto scan = [&](Vec3 from, bool isFind_PL, float limit, bool skipSpent) {
    Agent* best = nullptr;
    float bestDistance = kMax;
    for (const Handle<Agent>& unit :
         isFind_PL ? Registry().ListAgentPL : Registry().ListAgentEnemy) {
      if (!unit || (skipSpent && unit->healthFuture <= 0)) continue;
      const float d = LengthSquared(unit->Get_posCenter_midle() - from);
      if (d > limit || d > bestDistance) continue;
      best = unit.Get();
      bestDistance = d;
    }
    return best;
  };
  const auto check = [&](const std::string& when) {
    for (const auto* side : {&Registry().ListAgentPL, &Registry().ListAgentEnemy}) {
      // Each unit searches the opposite side: player units look for enemies, and enemies for
      // player units.
      const bool isFind_PL = side != &Registry().ListAgentPL;
      // Walks a copy of the list, so the loop holds even if the list changes meanwhile.
      for (const Handle<Agent>& unit : std::vector(*side)) {
        if (!unit) continue;
        for (const float limit : {576.0f, 1156.0f, 1e6f}) {
          for (const bool skipSpent : {false, true}) {
            const Vec3 from = unit->Get_posCenter_midle();
            // A new handle for each search, so a result left from the one before cannot pass for
            // this one's.
            Handle<Agent> found;
            const bool isFound =
                skipSpent ? Registry().Get_AGENTClose_bool_Future(from, found, isFind_PL, limit)
                          : Registry().Get_AGENTClose_bool(from, found, isFind_PL, limit);
            Agent* expected = scan(from, isFind_PL, limit, skipSpent);
            EXPECT_EQ(isFound, expected != nullptr) << when << " from " << unit->GetObject().Name();
            EXPECT_EQ(found.Get(), expected) << when << " from " << unit->GetObject().Name();
          }
        }
      }
    }
  };
  check("at the start");
  Handle<Agent> found;
  ASSERT_TRUE(
      Registry().Get_AGENTClose_bool(Unit("Pl1").Get_posCenter_midle(), found, false, 1e6f));
  EXPECT_EQ(found->GetObject().Name(), "E2") << "of two at one distance, the later";
  // To ground points: a unit right at the limit is found and its distance given; one beyond is not.
  const Vec3 touch = Unit("Pl1").Get_posCenter_Bottom() + Vec3(6, 0, 8);
  // Taken from the actual positions rather than as 6² + 8² = 100, so that the limit carries the
  // same rounding as the distance it is compared with.
  const float atLimit = LengthSquared(touch - Unit("Pl1").Get_posCenter_Bottom());
  found = nullptr;
  // The limit goes in squared but the distance comes back as its root. When nothing is within the
  // limit, as with the next float below it, the result is kMax and the handle stays null.
  EXPECT_EQ(Registry().Get_AGENTClose(touch, found, true, atLimit), std::sqrt(atLimit));
  EXPECT_EQ(found.Get(), &Unit("Pl1"));
  found = nullptr;
  EXPECT_EQ(Registry().Get_AGENTClose(touch, found, true, std::nextafter(atLimit, 0.0f)), kMax);
  EXPECT_EQ(found.Get(), nullptr);

  Begin();
  Run(1.5f);
  check("once they drove");
  // Only healthFuture is changed, so the plain search may still return E2 while the one that skips
  // spent units must not; `check` tries both.
  Unit("E2").healthFuture = 0;
  check("with one spent");
  Unit("E1").MinusHealth(1e4f);
  check("with one dead");
  Run(0.2f);
  check("with the dead one fallen apart");
  Unit("E3").GetObject().Destroy();
  Run(0.1f);
  check("with one removed");
  // Moved between two searches of one phase, as a gate or a routine may move a unit: the next
  // search measures where it stands now, on either side.
  Unit("E4").GetObject().SetPosition(Unit("Pl2").Get_posCenter_Bottom() + Vec3(0, 0, 4));
  check("with an enemy moved since the last search");
  Unit("Pl1").GetObject().SetPosition(Unit("E2").Get_posCenter_Bottom() + Vec3(3, 0, 0));
  check("with a player unit moved since the last search");
  // At 200 along z they are 40000 from the origin in squared distance, far past the limit of 900,
  // so a hit there could only come from their old places.
  for (const char* name : {"Pl1", "Pl2"}) Unit(name).GetObject().SetPosition({0, 0, 200});
  Run(0.02f);
  found = nullptr;
  EXPECT_FALSE(Registry().Get_AGENTClose_bool({0, 0, 0}, found, true, 900)) << "moved away";
  check("with the player's side moved away");
}

}  // namespace
}  // namespace Tests
