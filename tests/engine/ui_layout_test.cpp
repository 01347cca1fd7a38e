#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

struct ScaleCase {
  Vec2i screen;
  ScreenMatch match;
  float expected;
};

TEST(CanvasScale, FollowsTheScreenFromItsReference) {
  const Vec2 reference{540, 960};
  for (const ScaleCase& c : std::initializer_list<ScaleCase>{
           {{540, 960}, ScreenMatch::Expand, 1},
           {{1080, 1920}, ScreenMatch::Expand, 2},         // twice the pixel density
           {{1080, 2520}, ScreenMatch::Expand, 2},         // 9:21, the width decides
           {{1920, 1080}, ScreenMatch::Expand, 1.125f},    // 16:9, the height decides
           {{1920, 1080}, ScreenMatch::WidthOrHeight, 2},  // halfway between 3.56 and 1.125
           {{1920, 1080}, ScreenMatch::ConstantPixelSize, 1.5f},
       }) {
    EXPECT_NEAR(ScaleFactorFor(c.screen, reference, c.match, 0.5f, 1.5f), c.expected, 1e-3f)
        << c.screen.x << "x" << c.screen.y;
  }
}

class UiLayout : public WorldTest {
 protected:
  void LoadPanels() {
    LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Corner", "components": {"RectTransform": {
            "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-10, -10], "sizeDelta": [100, 50]}}},
        {"name": "Panel", "components": {"RectTransform": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}},
         "children": [{"name": "Inner", "components": {"RectTransform": {
            "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20]}}}]},
        {"name": "Reference", "components": {"RectTransform": {"sizeDelta": [540, 960]}}}]}])");
  }

  std::array<Vec3, 4> Corners(std::string_view name) {
    return The<RectTransform>(name).WorldCorners();
  }
};

TEST_F(UiLayout, AnchorsPlaceElementsInScreenPixels) {
  options.screenSize = {1080, 1920};
  LoadPanels();
  // At scale 2, 10 canvas units from the top right corner are 20 pixels.
  EXPECT_EQ(Corners("Corner")[2], Vec3(1060, 1900, 0));
  EXPECT_EQ(Corners("Corner")[0], Vec3(860, 1800, 0));
  // Stretched to the canvas less 20 units on every side.
  EXPECT_EQ(Corners("Panel")[0], Vec3(40, 40, 0));
  EXPECT_EQ(Corners("Panel")[2], Vec3(1040, 1880, 0));
  EXPECT_EQ(The<RectTransform>("Panel").Size(), Vec2(500, 920));
  // A child takes its parent's rectangle as its own frame.
  EXPECT_EQ(Corners("Inner")[0], Vec3(40, 40, 0));
  EXPECT_EQ(Named("Inner").Position(), Vec3(40, 40, 0));
}

TEST_F(UiLayout, NothingAuthoredIsCutOffFromTallToWideScreens) {
  for (const Vec2i screen : {Vec2i(540, 1260), Vec2i(1080, 1920), Vec2i(720, 960),
                             Vec2i(1920, 1080), Vec2i(2560, 1080)}) {
    options.screenSize = screen;
    DropWorld();
    LoadPanels();
    for (const Vec3& corner : Corners("Reference")) {
      EXPECT_GE(corner.x, -1e-3f) << screen.x << "x" << screen.y;
      EXPECT_GE(corner.y, -1e-3f) << screen.x << "x" << screen.y;
      EXPECT_LE(corner.x, screen.x + 1e-3f) << screen.x << "x" << screen.y;
      EXPECT_LE(corner.y, screen.y + 1e-3f) << screen.x << "x" << screen.y;
    }
    // The corner element still hugs its corner.
    const float scale = The<Canvas>("Screen").ScaleFactor();
    EXPECT_NEAR(Corners("Corner")[2].x, screen.x - 10 * scale, 1e-3f);
    EXPECT_NEAR(Corners("Corner")[2].y, screen.y - 10 * scale, 1e-3f);
  }
}

TEST_F(UiLayout, AResizedScreenKeepsEachElementAtItsAnchors) {
  options.screenSize = {540, 960};
  LoadPanels();
  GetWorld().SetScreenSize({1080, 2340});
  Step();
  EXPECT_EQ(Corners("Corner")[2], Vec3(1060, 2320, 0));
  EXPECT_EQ(Corners("Panel")[2], Vec3(1040, 2300, 0));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPosition) {
  options.screenSize = {1080, 1920};
  LoadPanels();
  auto& corner = The<RectTransform>("Corner");
  // A world position on a screen canvas is in pixels: 100 pixels left is 50 canvas units.
  Named("Corner").SetPosition(Named("Corner").Position() - Vec3(100, 0, 0));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-60, -10));
  Step();
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-60, -10));
  EXPECT_EQ(Corners("Corner")[2], Vec3(960, 1900, 0));
  // And setting the anchored position moves the object.
  corner.SetAnchoredPosition({0, 0});
  EXPECT_EQ(Named("Corner").Position(), Vec3(1080, 1920, 0));
}

TEST_F(UiLayout, ACopyStandsWhereItIsPlaced) {
  options.screenSize = {1080, 1920};
  LoadPanels();
  Object& corner = Named("Corner");
  corner.SetPosition({500, 500, 0});
  Object& copy =
      GetWorld().Instantiate(corner, {.parent = &Named("Screen"), .position = Vec3(200, 300, 0)});
  Step();
  EXPECT_EQ(copy.Position(), Vec3(200, 300, 0));
  // 880 pixels left of and 1620 below the corner anchor, at scale 2.
  EXPECT_EQ(copy.Require<RectTransform>().AnchoredPosition(), Vec2(-440, -810));
  // Copied without a place of its own, it stands where the original stands now.
  Object& twin = GetWorld().Instantiate(corner, {.parent = &Named("Screen")});
  Step();
  EXPECT_EQ(twin.Position(), Vec3(500, 500, 0));
  // What carries the place over is the layout's own, not data's.
  EXPECT_NE(ErrorFrom([&] {
              LoadObjects(R"([{"name": "E", "components": {"RectTransform": {"placed": 1}}}])");
            }).find("anchoredPosition"),
            std::string::npos);
}

TEST_F(UiLayout, OffsetsMoveOneEdgeAndKeepTheOther) {
  LoadPanels();
  auto& panel = The<RectTransform>("Panel");
  panel.SetOffsetMax({0, -29});
  EXPECT_EQ(panel.OffsetMin(), Vec2(20, 20));
  EXPECT_EQ(panel.OffsetMax(), Vec2(0, -29));
  const Rect canvas = The<Canvas>("Screen").LocalRect();
  EXPECT_EQ(panel.Size(), canvas.Size() + Vec2(-20, -49));
  panel.SetOffsetMin({0, 0});
  EXPECT_EQ(panel.OffsetMax(), Vec2(0, -29));
  EXPECT_EQ(panel.Size(), canvas.Size() + Vec2(0, -29));
}

}  // namespace
}  // namespace Tests
