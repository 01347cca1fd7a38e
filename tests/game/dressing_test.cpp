// Scene dressing: what a level shows on which start, and the panel that waits for its levels.
#include "engine/storage/preferences.h"
#include "framework/services/data_main/data_main_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::DataMainManager;
using Corvane::DataMainPeremen;

class Dressing : public WorldTest {
 protected:
  /// Starts level `level` with the given objects beside the saved-data store, up to the first
  /// frame.
  void StartLevel(int level, const std::string& objects) {
    LoadObjects(R"([{"name": "Data", "components": {"DataMainManager": {}}}, )" + objects + "]");
    The<DataMainManager>("Data").SetDataMain(DataMainPeremen::nLevel, level, false);
    Step();
  }
  static std::string Shown(const std::string& name, const std::string& isShowS) {
    return fmt::format(R"({{"name": "{}", "components": {{"ShowGOB": {{"isShowS": {}}}}}}})", name,
                       isShowS);
  }
  int Counter(const std::string& key) { return GetWorld().Get<Preferences>().GetInt(key, -1); }
};

TEST_F(Dressing, ShowGOBFollowsItsListStartByStartAndThenKeepsTheLast) {
  struct Case {
    bool shown;
    int counter;
  };
  // Three entries: hidden, shown, hidden; from the third start on the last one decides.
  const std::vector<Case> starts = {{false, 1}, {true, 2}, {false, 3}, {false, 3}, {false, 3}};
  for (std::size_t i = 0; i < starts.size(); ++i) {
    StartLevel(4, Shown("Barrel", "[false, true, false]"));
    EXPECT_EQ(Named("Barrel").IsActiveSelf(), starts[i].shown) << "start " << i + 1;
    EXPECT_EQ(Counter("Barrel_4"), starts[i].counter) << "start " << i + 1;
  }
  // Another level counts on its own.
  StartLevel(5, Shown("Barrel", "[false, true, false]"));
  EXPECT_EQ(Counter("Barrel_5"), 1);
  EXPECT_EQ(Counter("Barrel_4"), 3);
}

TEST_F(Dressing, ShowGOBObjectsOfOneNameShareTheirCounter) {
  const std::string trees =
      R"({"name": "Left", "children": [)" + Shown("Tree", "[true, false, true]") +
      R"(]}, {"name": "Right", "children": [)" + Shown("Tree", "[true, false, true]") + "]}";
  StartLevel(2, trees);
  // Each start of the level advances the one counter once per object, in the order they start.
  EXPECT_TRUE(Named("Left/Tree").IsActiveSelf());
  EXPECT_FALSE(Named("Right/Tree").IsActiveSelf());
  EXPECT_EQ(Counter("Tree_2"), 2);
  StartLevel(2, trees);
  EXPECT_TRUE(Named("Left/Tree").IsActiveSelf());
  EXPECT_TRUE(Named("Right/Tree").IsActiveSelf());
  EXPECT_EQ(Counter("Tree_2"), 3);
}

TEST_F(Dressing, ShowGOBTakesACounterBeyondItsListAsTheLastEntry) {
  GetWorld().Get<Preferences>().SetInt("Rock_3", 40);
  StartLevel(3, Shown("Rock", "[false, true]"));
  EXPECT_TRUE(Named("Rock").IsActiveSelf());
  EXPECT_EQ(Counter("Rock_3"), 2);
  GetWorld().Get<Preferences>().SetInt("Rock_3", -5);
  StartLevel(3, Shown("Rock", "[false, true]"));
  EXPECT_FALSE(Named("Rock").IsActiveSelf());
  EXPECT_EQ(Counter("Rock_3"), 1);
}

TEST_F(Dressing, ShowGOBRefusesAnEmptyList) {
  EXPECT_NE(ErrorFrom([&] { LoadObjects("[" + Shown("Rock", "[]") + "]"); }).find("isShowS"),
            std::string::npos);
}

TEST_F(Dressing, TheCircleOfTypesPanelAppearsFromLevelThirteen) {
  for (const auto& [level, shown] :
       std::vector<std::pair<int, bool>>{{1, false}, {12, false}, {13, true}, {20, true}}) {
    StartLevel(level, R"({"name": "Circle", "components": {"UI_WhoKillWhos": {}}})");
    EXPECT_EQ(Named("Circle").IsActiveSelf(), shown) << "level " << level;
  }
}

TEST_F(Dressing, Wall4EitherStaysAsPlacedOrTurnsHalfAround) {
  int turned = 0;
  for (int i = 0; i < 40; ++i) {
    LoadObjects(R"([{"name": "Wall", "rotation": [0, 30, 0], "components": {"Wall_4": {}}}])");
    Step();
    const float yaw = Named("Wall").LocalEuler().y;
    const bool isTurned = std::abs(std::abs(yaw) - 180) < 0.01f;
    EXPECT_TRUE(isTurned || std::abs(yaw - 30) < 0.01f) << yaw;
    turned += isTurned ? 1 : 0;
  }
  // Fifty-fifty: forty tosses all alike would happen about once in half a trillion runs.
  EXPECT_GT(turned, 0);
  EXPECT_LT(turned, 40);
}

}  // namespace
}  // namespace Tests
