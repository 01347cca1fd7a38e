#include "engine/ui/rect_transform.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class WidgetsTest : public WorldTest {};

TEST_F(WidgetsTest, TheSafeZoneInsetsThePanelTopOnlyOnVeryTallScreens) {
  struct Case {
    Vec2i screen;
    float top;
  };
  for (const Case& c : {Case{{1080, 2340}, -29}, Case{{1080, 2160}, -29}, Case{{1080, 1920}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    GetWorld().SetScreenSize(c.screen);
    LoadObjects(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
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
