/*
 * Plays authored levels through the level fixture and checks what the player sees: health bars,
 * result screens, the tutorial hand, the camera's framing and the scene chosen at start-up. Each
 * test loads a scene, usually makes the first touch that starts play, changes units through the
 * registry, and then runs time in small slices so that a value can be read just before and just
 * after it should change. The times therefore add up within a test, and inserting or reordering a
 * run shifts every later expectation. Tests that load several scenes drop the world between them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "framework/core/scene_state.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/flow/scene_begin_c.h"
#include "game/presentation/result_screens.h"
#include "game/presentation/ui_indicator_health_1.h"
#include "game/presentation/ui_indicator_health_mm.h"
#include "game/units/agent.h"
#include "tests/game/level_test.h"

namespace Tests {
namespace {

// Loading and the first touch are separate steps here, because the begin screen is a state of its
// own: tests about it call Load alone, and the others go through StartLevelOne.
class Presentation : public LevelTest {
 protected:
  void StartLevelOne() {
    Load("level_01");
    FirstTouch();
  }
  // The bars are looked up on each call, so nothing is held that would dangle once a test loads
  // another world.
  UIIndicatorHealthMM& Bars() { return The<UIIndicatorHealthMM>("Game"); }
  static std::string TextOf(Object& object) { return object.Require<Label>().Text(); }
};

// Health above full spills over to the next slider. At 2.5 times full health the first two sliders
// read 1 and the third 0.5. A ratio of 1.005 must still show one slider, so a sliver of surplus
// does not open a second.
TEST_F(Presentation, ABarShowsEachFullHealthOnASliderOfItsOwn) {
  struct Case {
    float ratio;
    std::array<float, 3> shown;  // -1: the slider is hidden.
  };
  const Case cases[] = {{1, {1, -1, -1}},
                        {0.4f, {0.4f, -1, -1}},
                        {1.005f, {1, -1, -1}},
                        {1.5f, {1, 0.5f, -1}},
                        {2.5f, {1, 1, 0.5f}}};
  StartLevelOne();
  Agent& tank = *Registry().ListAgentPL[0];
  UIIndicatorHealth1& bar = *Bars().BarOf(tank);
  EXPECT_EQ(bar.Sliders()[0]->Value(), 1);
  for (const Case& c : cases) {
    // Health is written directly, without going through damage, so the bar can only learn of it at
    // its next refresh. The 0.15 s run is longer than the 0.1 s between refreshes.
    tank.health = c.ratio * tank.healthFULL;
    Run(0.15f);  // Ten refreshes a second.
    for (int i = 0; i < 3; ++i) {
      Slider& slider = *bar.Sliders()[static_cast<std::size_t>(i)];
      // A hidden slider is checked for being inactive only; its value is left open, since nobody
      // sees it.
      if (c.shown[static_cast<std::size_t>(i)] < 0) {
        EXPECT_FALSE(slider.GetObject().IsActiveSelf()) << c.ratio << " slider " << i;
      } else {
        EXPECT_TRUE(slider.GetObject().IsActiveSelf()) << c.ratio << " slider " << i;
        EXPECT_NEAR(slider.Value(), c.shown[static_cast<std::size_t>(i)], 1e-4)
            << c.ratio << " slider " << i;
      }
    }
  }
}

// The level starts with four living units, two of them enemies, so one kill leaves three bars and
// the second kill wins. Bars are pooled: whatever leaves use must turn up among the free ones.
TEST_F(Presentation, BarsFollowTheLivingAndGoWhenPlayEnds) {
  StartLevelOne();
  EXPECT_EQ(Bars().BarsInUse(), 4);
  const int free = Bars().FreeBars();
  Registry().ListAgentEnemy[0]->MinusHealth(1e4f);
  Run(0.15f);
  EXPECT_EQ(Bars().BarsInUse(), 3) << "a dead unit's bar goes back";
  EXPECT_EQ(Bars().FreeBars(), free + 1);
  // Index 0 now names the other enemy, because a dead unit leaves the registry's list. No time
  // runs before the checks below, so the win and the return of all the bars must happen within
  // this call.
  Registry().ListAgentEnemy[0]->MinusHealth(1e4f);
  EXPECT_EQ(State().stateGame, StateGame::Win);
  EXPECT_EQ(Bars().BarsInUse(), 0) << "the bars go when play ends";
  EXPECT_EQ(Bars().FreeBars(), free + 4) << "back to the pool";
}

// Blue over the player's units and red over the enemy's, five units above each; on the begin screen
// the bars hold still as placed, and from the first touch they follow and refresh.
TEST_F(Presentation, BarsTakeTheirSidesColourAndFollowTheirUnitsOnlyInPlay) {
  // There is no first touch yet, so the level stands on its begin screen for the first half of the
  // test.
  Load("level_01");
  Agent& tank = *Registry().ListAgentPL[0];
  Agent& enemy = *Registry().ListAgentEnemy[0];
  for (const auto& [unit, colour] :
       {std::pair{&tank, Color(0, 0, 1, 1)}, std::pair{&enemy, Color(1, 0, 0, 1)}}) {
    const UIIndicatorHealth1* bar = Bars().BarOf(*unit);
    ASSERT_NE(bar, nullptr);
    for (const Handle<Image>& fill : bar->Fills()) EXPECT_EQ(fill->GetColor(), colour);
  }
  // Where a bar belongs: the pixel of a point five units along z from the unit's base. The offset
  // is in the world and not on the screen, so it has to be projected again whenever the unit
  // moves.
  const auto over = [&](const Agent& unit) {
    const Vec3 pixel =
        Camera::Main(GetWorld())->WorldToScreenPoint(unit.Get_posCenter_Bottom() + Vec3(0, 0, 5));
    return Vec2(pixel.x, pixel.y);
  };
  const auto at = [&](const Agent& unit) {
    const Vec3 position = Bars().BarOf(unit)->GetObject().Position();
    return Vec2(position.x, position.y);
  };
  EXPECT_NEAR(glm::distance(at(tank), over(tank)), 0, 0.5f);
  const Vec2 placed = at(tank);
  // Both the place and the health change while the begin screen is up. The run below would cover
  // two refreshes in play, yet the bar must keep its old pixel and its full slider.
  tank.GetObject().SetPosition(tank.Get_posCenter_Bottom() + Vec3(10, 0, 0));
  tank.health = 50;
  Run(0.25f);
  EXPECT_EQ(at(tank), placed);
  EXPECT_EQ(Bars().BarOf(tank)->Sliders()[0]->Value(), 1);
  FirstTouch();
  Run(0.15f);
  EXPECT_NEAR(glm::distance(at(tank), over(tank)), 0, 0.5f);
  // 50 health reads as 0.5, as the tank's full health is 100.
  EXPECT_NEAR(Bars().BarOf(tank)->Sliders()[0]->Value(), 0.5f, 1e-4);
}

TEST_F(Presentation, ThePoolOfBarsGrowsToAsManyAsTheUnitsThatLive) {
  StartLevelOne();
  // The clones stand in three rows of seven, 8 units apart: number 8 gets x = 1 * 8 - 24 = -16 and
  // z = -20 + 8 = -12. With the four units already there, 25 bars are needed.
  for (int i = 0; i < 21; ++i)
    Registry().CloneAgentPL(*Registry().ListAgentPL[0], TypeArm::Truck,
                            Vec3(static_cast<float>(i % 7) * 8 - 24, 0, -20 + (i / 7) * 8));
  Run(0.15f);
  EXPECT_EQ(Bars().BarsInUse(), 25);
}

TEST_F(Presentation, AWinBringsThePanelItsButtonAfterTheDropAndPulsingStars) {
  StartLevelOne();
  const auto y = [&](std::string_view name) {
    return The<RectTransform>(name).AnchoredPosition().y;
  };
  // The resting places are read before the win, since the entrance moves these rects away from
  // them and every check below measures from there.
  const float top = y("SmileState/SmileScreen/Top");
  const float title = y("WinState/WinScreen/Title");
  const float panel = y("WinState/WinScreen/Panel");
  EXPECT_FALSE(Named("Fireworks/Left").IsActiveSelf());
  // The loop walks a copy of the list, because each death removes a unit from the registry's own
  // list and would invalidate the iteration.
  for (const Handle<Agent>& enemy : std::vector(Registry().ListAgentEnemy))
    enemy->MinusHealth(1e4f);
  // A single step is enough to start the entrance but leaves the pieces near their starting
  // heights, hence bounds a little under the full 400, 150 and 100.
  Step();
  EXPECT_TRUE(The<ParticleSystem>("Fireworks/Left").IsPlaying()) << "fireworks";
  EXPECT_GT(y("SmileState/SmileScreen/Top"), top + 350) << "the praise drops from 400 above";
  EXPECT_GT(y("WinState/WinScreen/Title"), title + 100) << "the title from 150 above";
  EXPECT_GT(y("WinState/WinScreen/Panel"), panel + 60) << "the panel from 100 above";
  const std::string face = TextOf(Named("SmileState/SmileScreen/Top/Face"));
  // Any entry of the winning set will do, so the test holds whichever face is picked. The label
  // carries it as a sprite tag, which is why each number is formatted before the comparison.
  EXPECT_NE(std::find_if(UI_stateSmile::SpriteWin.begin(), UI_stateSmile::SpriteWin.end(),
                         [&](int sprite) { return face == fmt::format("<sprite={}>", sprite); }),
            UI_stateSmile::SpriteWin.end())
      << face;
  EXPECT_TRUE(The<SceneState>("WinState").IsVisible());
  EXPECT_TRUE(The<SceneState>("SmileState").IsVisible());
  EXPECT_FALSE(The<SceneState>("LostState").IsVisible());
  EXPECT_FALSE(Named("WinState/WinScreen/Panel/Next").IsActiveSelf());
  const std::string word = TextOf(Named("SmileState/SmileScreen/Top/Word"));
  EXPECT_NE(std::find(UI_stateSmile::TextWin.begin(), UI_stateSmile::TextWin.end(), word),
            UI_stateSmile::TextWin.end())
      << word;
  // About 1.4 s after the win, just short of the 1.5 s at which the first star starts to swell.
  Run(1.4f);
  EXPECT_FLOAT_EQ(Named("Star1").LocalScale().x, 1) << "the stars wait 1.5 s";
  Run(0.5f);
  EXPECT_GT(Named("Star1").LocalScale().x, 1.1f) << "then the first swells";
  EXPECT_FALSE(Named("WinState/WinScreen/Panel/Next").IsActiveSelf()) << "still dropping in";
  // The button stays inactive at about 1.9 s and is active by 2.1 s, so it cannot be pressed while
  // the panel is still moving.
  Run(0.2f);
  EXPECT_TRUE(Named("WinState/WinScreen/Panel/Next").IsActiveSelf());
  for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_TRUE(Named(star).IsActive());
  Run(0.5f);
  EXPECT_NEAR(Named("Star1").LocalScale().x, 1, 0.02f) << "settled in half a second";
  EXPECT_GT(Named("Star2").LocalScale().x, 1.1f) << "and the second swells";
  // This brings the clock to about 4.6 s. The first star's pulses start at 1.5 s and, three
  // seconds later, at 4.5 s, so it is caught early in its second swell.
  Run(2);
  EXPECT_GT(Named("Star1").LocalScale().x, 1.1f) << "the first again, three seconds on";
}

TEST_F(Presentation, ALossShowsASadFaceAndNoStars) {
  StartLevelOne();
  // A copy again, as the dying units drop out of the list being walked.
  for (const Handle<Agent>& unit : std::vector(Registry().ListAgentPL)) unit->MinusHealth(1e4f);
  Step();
  EXPECT_TRUE(The<SceneState>("LostState").IsVisible());
  EXPECT_FALSE(The<SceneState>("WinState").IsVisible());
  const std::string word = TextOf(Named("SmileState/SmileScreen/Top/Word"));
  EXPECT_TRUE(word == "Pretty Close!" || word == "So Close!") << word;
  const std::string face = TextOf(Named("SmileState/SmileScreen/Top/Face"));
  EXPECT_TRUE(face == "<sprite=10>" || face == "<sprite=15>") << face;
  EXPECT_FALSE(Named("Stars").IsActiveSelf());
}

TEST_F(Presentation, LaterLevelsEndOnThePraiseAndOneBigButtonThatRisesIn) {
  struct Case {
    bool win;
    const char* state;
    const char* button;
  };
  // The two outcomes share one path: only the side that is wiped out, the state that appears and
  // its button differ.
  for (const Case& c : {Case{true, "WinButtonState", "WinButtonState/WinButtonScreen/Next"},
                        Case{false, "LostButtonState", "LostButtonState/LostButtonScreen/Retry"}}) {
    Load("level_11");
    // Looking up an absent object raises an error, so a message that is not empty proves the level
    // has no such panel.
    EXPECT_NE(ErrorFrom([&] { Named("WinState"); }), "") << "no panel on this level";
    FirstTouch();
    const auto& losers = c.win ? Registry().ListAgentEnemy : Registry().ListAgentPL;
    for (const Handle<Agent>& unit : std::vector(losers)) unit->MinusHealth(1e4f);
    Step();
    EXPECT_TRUE(The<SceneState>(c.state).IsVisible()) << c.state;
    EXPECT_TRUE(The<SceneState>("SmileState").IsVisible()) << c.state;
    auto& button = Named(c.button).Require<RectTransform>();
    // The button's authored resting height, written out because by now the entrance has already
    // moved the rect.
    const float placed = 230;
    EXPECT_LT(button.AnchoredPosition().y, placed - 150) << c.state << ": it starts low";
    Run(2.2f);
    EXPECT_NEAR(button.AnchoredPosition().y, placed, 1) << c.state << ": and rises to its place";
    DropWorld();
  }
}

TEST_F(Presentation, TheLevelShowsTheSavedLevelAndTheBeginScreenGoesAtTheFirstTouch) {
  Load("level_01");
  Step();
  EXPECT_EQ(TextOf(Named("HudTop/LevelPill/Level")), "1 Level");
  EXPECT_TRUE(The<SceneState>("BeginState").IsVisible());
  // The press alone must dismiss the screen; the release comes after the check and only leaves no
  // pointer held down.
  Down(PixelOf({0, 0, 0}));
  Step();
  EXPECT_FALSE(The<SceneState>("BeginState").IsVisible()) << "the first touch takes it away";
  Up(PixelOf({0, 0, 0}));
  Step();
}

// Half a second in, the hand runs along its path at 55 units a second, rests half a second at the
// end and starts again, until the first touch.
TEST_F(Presentation, TheHandTracesTheRouteUntilTheFirstTouch) {
  // Play must not start here, since the first touch is what ends the hand's loop.
  Load("level_01");
  Object& hand = Named("Tutorial/HandCanvas/Hand");
  const SplineController& tracer = The<SplineController>("Tutorial/Tracer");
  const float length = The<Spline>("Tutorial/Path").Length();
  EXPECT_FALSE(hand.IsActiveSelf());
  Run(0.4f);
  EXPECT_FALSE(hand.IsActiveSelf());
  Run(0.2f);
  ASSERT_TRUE(hand.IsActiveSelf()) << "shown half a second in";
  const Vec2 first = hand.Require<RectTransform>().AnchoredPosition();
  const float along = tracer.Position();
  Run(0.2f);
  EXPECT_NE(hand.Require<RectTransform>().AnchoredPosition(), first) << "it moves along";
  // The tracer's position is a fraction of the path, so the difference is scaled by the length:
  // 0.2 s at 55 units a second makes 11 units.
  EXPECT_NEAR((tracer.Position() - along) * length, 55 * 0.2f, 1.5f);
  ASSERT_TRUE(RunUntil([&] { return tracer.Position() >= 1; }, 2));
  Run(0.4f);
  EXPECT_EQ(tracer.Position(), 1) << "it rests at the end";
  // 0.6 s after arriving the half second of rest is over, and the new pass has had only 0.1 s, or
  // about 5.5 units.
  Run(0.2f);
  EXPECT_LT(tracer.Position(), 0.5f) << "and starts again";
  Down(PixelOf({0, 0, 0}));
  Step();
  Up(PixelOf({0, 0, 0}));
  // Two seconds is well past the opening half second, so a loop that was merely paused or
  // restarted would have shown the hand again.
  Run(2);
  EXPECT_FALSE(hand.IsActiveSelf()) << "gone for the rest of the level";
}

TEST_F(Presentation, TheWholeFieldWidthStaysInViewOnNarrowScreens) {
  struct Case {
    Vec2i screen;
    float fieldOfView;  // 0: wider than authored.
  };
  // A zero skips the exact check, and the corners below decide alone. The screen size has to be
  // set before the load so that the world is built with it.
  for (const Case& c : {Case{{540, 960}, 40}, Case{{450, 1050}, 0}, Case{{960, 540}, 40}}) {
    options.screenSize = c.screen;
    Load("level_01");
    Step();
    const Camera& camera = *Camera::Main(GetWorld());
    if (c.fieldOfView > 0) {
      EXPECT_FLOAT_EQ(camera.fieldOfView, c.fieldOfView) << c.screen.x;
    }
    // The far corners of the field, where it is narrowest on the screen.
    for (const float x : {-28.0f, 28.0f}) {
      // Only x is tested, because it is the width that a narrow screen cuts off.
      const Vec2 pixel = PixelOf({x, 0, 50});
      EXPECT_GE(pixel.x, 0) << c.screen.x;
      EXPECT_LE(pixel.x, static_cast<float>(c.screen.x)) << c.screen.x;
    }
    DropWorld();
  }
}

class Boot : public LevelTest {};

// Level numbers are clamped to the scenes 1 to 20: 57 gives 20, while 0 and -4 give 1.
TEST_F(Boot, TheSavedLevelPicksTheScene) {
  const std::pair<int, int> cases[] = {{1, 1},   {19, 19}, {20, 20}, {21, 20},
                                       {57, 20}, {0, 1},   {-4, 1}};
  for (const auto& [level, scene] : cases)
    EXPECT_EQ(SceneBegin_C::SceneOfLevel(level), scene) << level;

  // This first load serves only to reach the data manager and save level 23. The save outlives the
  // dropped world, and the second load has to read it back and move on by itself.
  Load("boot");
  The<DataMainManager>("Data").SetDataMain(DataMainPeremen::nLevel, std::int32_t{23}, true);
  DropWorld();
  Load("boot");
  ASSERT_TRUE(RunUntil([&] { return GetWorld().CurrentScene().Name() != "boot"; }, 10));
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "level_20") << "every later level replays the last";
}

}  // namespace
}  // namespace Tests
