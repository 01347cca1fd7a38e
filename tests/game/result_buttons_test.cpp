// The plain result screens: their state goes up on the stack and the button rises into place.
#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "framework/core/scene_state.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

// Puts both plain screens, a praise screen and one with praise switched off into a single level,
// so each ending shows what comes up and also what must stay down.
class ResultButtons : public BattleTest {
 protected:
  void LoadWithScreens() {
    // Doubled braces come out as single ones in the JSON. For WinScreen, the UIStateWin component
    // gets Button1 set to "@WinScreenButton", the name of the child placed at y 50.
    const auto screen = [](const char* name, const char* kind, const char* field) {
      return fmt::format(
          R"({{"name": "{0}", "components": {{"ObjectContext": {{}}, "SceneState": {{}},
               "{1}": {{"{2}": "@{0}Button"}}}},
               "children": [{{"name": "{0}Button",
                              "components": {{"RectTransform": {{"anchoredPosition": [0, 50]}}}}}}]}})",
          name, kind, field);
    };
    LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "truck_enemy", {0, 0, 60}) +
              "," + screen("WinScreen", "UIStateWin", "Button1") + "," +
              screen("LostScreen", "UIStateLost", "Button1") + "," +
              screen("SmileScreen", "UI_stateSmile", "ButtonWin_5") + "," +
              R"({"name": "Unpraising", "components": {"ObjectContext": {}, "SceneState": {},
                  "UI_stateSmile": {"isShowWin": false, "isShowLost": false}}})");
    Begin();
    Step();
  }
  bool IsUp(std::string_view screen) { return The<Corvane::SceneState>(screen).IsVisible(); }
  float ButtonY(std::string_view button) { return The<RectTransform>(button).AnchoredPosition().y; }
};

TEST_F(ResultButtons, EachScreenComesUpOnItsOwnEndAndItsButtonRisesAfterAWait) {
  struct Case {
    const char* screen;
    const char* other;
    // A member pointer lets the same checks run for both endings.
    void (GameManager::*end)();
  };
  for (const Case& c : {Case{"WinScreen", "LostScreen", &GameManager::Win},
                        Case{"LostScreen", "WinScreen", &GameManager::Lost}}) {
    LoadWithScreens();
    const std::string button = std::string(c.screen) + "Button";
    // Read before the ending, since the button is then moved 200 down: from 50 it waits at -150
    // and comes back to 50.
    const float place = ButtonY(button);
    (State().*c.end)();
    EXPECT_TRUE(IsUp(c.screen)) << c.screen;
    EXPECT_FALSE(IsUp(c.other)) << c.screen;
    EXPECT_TRUE(IsUp("SmileScreen")) << "the praise comes up on either end";
    EXPECT_FALSE(IsUp("Unpraising")) << "unless it is told not to";
    // The praise screen's button keeps the same time as the plain screens'.
    const std::vector<std::string> rising = {button, "SmileScreenButton"};
    Step();
    for (const std::string& b : rising)
      EXPECT_NEAR(ButtonY(b), place - 200, 1e-3) << b << ": waits below its place";
    // After 1.4 seconds the wait is not yet over; the further 0.7 bring the total to about 2.1,
    // which covers the rest of the wait and the half-second rise.
    Run(1.4f);
    for (const std::string& b : rising)
      EXPECT_NEAR(ButtonY(b), place - 200, 1e-3) << b << ": still waiting";
    Run(0.7f);
    for (const std::string& b : rising)
      EXPECT_NEAR(ButtonY(b), place, 1e-3) << b << ": risen in half a second";
    DropWorld();
  }
}

}  // namespace
}  // namespace Tests
