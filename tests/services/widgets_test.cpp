/*
 * Checks three canvas widgets through a real world: the level row, the coin counter and the
 * safe-zone inset. A test loads a small JSON scene, steps one frame so that the widgets come up,
 * and then reads labels, colours, sprites or offsets back from the scene's own components. The
 * level and coin tests drive their widgets only through the data store, while the inset test
 * varies the screen size and the camera's viewport before the scene loads.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/services/data_main/data_main_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::DataMainManager;
using Corvane::DataMainPeremen;

class WidgetsTest : public WorldTest {
 protected:
  // Looked up anew at every call, because each LoadObjects brings its own Data object and a
  // reference kept from an earlier scene would not belong to the current one.
  DataMainManager& Store() { return The<DataMainManager>("Data"); }
  std::string TextOf(std::string_view name) { return The<Label>(name).Text(); }
};

/// Circles C1 to C5 joined by links L1 to L4, numbers T1 to T4, and three target pictures.
constexpr const char* kLine = R"([{"name": "Data", "components": {"DataMainManager": {}}},
  {"name": "Canvas", "components": {"Canvas": {}}, "children": [
    {"name": "Line", "components": {"UI_LineLevels": {
       "levelText": ["@T1", "@T2", "@T3", "@T4"], "cirkl": ["@C1", "@C2", "@C3", "@C4", "@C5"],
       "mesh": ["@L1", "@L2", "@L3", "@L4"],
       "colorBack": "#0000ff", "colorNow": "#00ff00", "colorGrey": [0.5, 0.5, 0.5],
       "targetSprite": ["sprites/test_target0.svg", "sprites/test_target1.svg",
                        "sprites/test_target2.svg"],
       "ImageTarget": "@Target"}},
     "children": [
       {"name": "C1", "components": {"Image": {}}}, {"name": "C2", "components": {"Image": {}}},
       {"name": "C3", "components": {"Image": {}}}, {"name": "C4", "components": {"Image": {}}},
       {"name": "C5", "components": {"Image": {}}}, {"name": "L1", "components": {"Image": {}}},
       {"name": "L2", "components": {"Image": {}}}, {"name": "L3", "components": {"Image": {}}},
       {"name": "L4", "components": {"Image": {}}}, {"name": "T1", "components": {"Label": {}}},
       {"name": "T2", "components": {"Label": {}}}, {"name": "T3", "components": {"Label": {}}},
       {"name": "T4", "components": {"Label": {}}}, {"name": "Target", "components": {"Image": {}}}
     ]}]}])";

TEST_F(WidgetsTest, TheLevelLineMarksThePlaceOfTheLevelInItsGroupOfFive) {
  // The scene names these pictures by path, so they are provided before the first load. Their
  // content doesn't matter, only that the three are distinct sprites.
  for (int i = 0; i < 3; ++i) {
    GetWorld().GetAssets().Provide(fmt::format("sprites/test_target{}.svg", i),
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" )"
                                   R"(height="4"></svg>)");
  }
  struct Case {
    int level;
    std::string circles;  ///< b passed, n current, - as authored.
    std::string links;    ///< g passed, - as authored.
    // Wider than the stored level, since the top case expects labels up to 2147483646 + 3 =
    // 2147483649, which a 32-bit int can't hold.
    std::int64_t firstNumber;
    int target;
  };
  const Color blue{0, 0, 1, 1};
  const Color green{0, 1, 0, 1};
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  // Level 7 has (7 - 1) / 5 = 1 full group before it, so its row starts at 1 * 5 + 1 = 6 and it
  // stands second: one circle passed, one current, one link passed, picture 1. Level 10 is the
  // last place of the same group. Level 23 lies in group 4, past the three pictures, and keeps the
  // last one, 2. The largest int checks that the arithmetic doesn't overflow.
  for (const Case& c : {Case{7, "bn---", "g---", 6, 1}, Case{10, "bbbbn", "gggg", 6, 1},
                        Case{1, "n----", "----", 1, 0}, Case{23, "bbn--", "gg--", 21, 2},
                        Case{2147483647, "bn---", "g---", 2147483646, 2}}) {
    SCOPED_TRACE(c.level);
    LoadObjects(kLine);
    Store().SetDataMain(DataMainPeremen::nLevel, c.level, false);
    Step();
    for (int i = 0; i < 5; ++i) {
      const Color color = The<Image>(fmt::format("C{}", i + 1)).GetColor();
      // A dash stands for every colour but the passed and current ones, so the circle's authored
      // colour needn't be known here.
      const char mark = color == blue ? 'b' : color == green ? 'n' : '-';
      EXPECT_EQ(mark, c.circles[i]) << "circle " << i + 1;
    }
    for (int i = 0; i < 4; ++i) {
      const Color color = The<Image>(fmt::format("L{}", i + 1)).GetColor();
      EXPECT_EQ(color == grey ? 'g' : '-', c.links[i]) << "link " << i + 1;
      EXPECT_EQ(TextOf(fmt::format("T{}", i + 1)), std::to_string(c.firstNumber + i));
    }
    EXPECT_EQ(The<Image>("Target").GetSprite(), GetWorld().GetAssets().Load<Sprite>(fmt::format(
                                                    "sprites/test_target{}.svg", c.target)));
  }
}

TEST_F(WidgetsTest, TheCoinCounterFollowsEveryChangeOfTheCoins) {
  LoadObjects(R"([{"name": "Data", "components": {"DataMainManager": {}}},
    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Coins", "components": {"Label": {}, "UI_coin": {"textCoin": "@."}}}]}])");
  Step();
  EXPECT_EQ(TextOf("Coins"), "100");
  // No Step comes between this change and the next check, so the label has to be rewritten inside
  // the store's call, not on a later frame.
  Store().PlusDataMain(DataMainPeremen::countCoin, 5, false);
  EXPECT_EQ(TextOf("Coins"), "105") << "in the same call";
  Store().SetDataMain(DataMainPeremen::nLevel, 3, false);
  EXPECT_EQ(TextOf("Coins"), "105");
}

TEST_F(WidgetsTest, TheSafeZoneInsetsThePanelTopOnlyOnVeryTallViews) {
  struct Case {
    Vec2i screen;
    /// The main camera's share of the screen's width; 0 for a scene without a camera.
    float viewWidth;
    float top;
  };
  // What counts is the height of the camera's view over its width. 1920 / 1080 = 1.78 gets no
  // inset and 2160 / 1080 = 2 does, so the limit lies between them. Half of a 1080 wide screen
  // gives 1920 / 540 = 3.56, and a fifth of a landscape one 1080 / 468 = 2.31, so both are inset.
  for (const Case& c :
       {Case{{1080, 2340}, 0, -29}, Case{{1080, 2160}, 0, -29}, Case{{1080, 1920}, 0, 0},
        Case{{1080, 1920}, 1, 0}, Case{{1080, 1920}, 0.5f, -29}, Case{{2340, 1080}, 0.2f, -29}}) {
    SCOPED_TRACE(testing::Message()
                 << c.screen.x << " x " << c.screen.y << ", view " << c.viewWidth);
    GetWorld().SetScreenSize(c.screen);
    const std::string camera = c.viewWidth == 0
                                   ? ""
                                   : fmt::format(R"({{"name": "Camera", "tag": "MainCamera",
                              "components": {{"Camera": {{"viewport": [0, 0, {}, 1]}}}}}},)",
                                                 c.viewWidth);
    // The camera text ends in its own comma, so the list stays valid JSON with or without it.
    LoadObjects("[" + camera + R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "Panel", "components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "UI_SafeZona": {}}}]}])");
    Step();
    const auto& panel = The<RectTransform>("Panel");
    EXPECT_EQ(panel.OffsetMax(), Vec2(0, c.top));
    EXPECT_EQ(panel.OffsetMin(), Vec2(0, 0));
  }
}

}  // namespace
}  // namespace Tests
