// Tutorial prompt overlays: each pushes its own overlay state while shown.
#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/scene_state.h"
#include "framework/core/scene_state_manager.h"
#include "game/prompts/choice_ui_manager.h"
#include "game/prompts/move_prompts.h"
#include "game/prompts/tap_prompts.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Battle;  // NOLINT(google-build-using-namespace)

/// The game's own state at the bottom of the stack, a camera, and every prompt with its overlay.
/// The tap overlays let the game beneath them run on, as a tutorial over a live field does.
constexpr const char* kScene = R"([
  {"name": "Camera", "tag": "MainCamera", "position": [0, 20, -20], "rotation": [45, 0, 0],
   "components": {"Camera": {}}},
  {"name": "Stack", "components": {"SceneStateManager": {"InitialStates": ["@GameState"]}}},
  {"name": "GameState", "components": {"SceneState": {}}},
  {"name": "Choice", "components": {"ChoiceUIManager": {"ui_hand": "@Hand",
       "image1": "@Pic1", "image2": "@Pic2",
       "RectTransform_image1": "@Pic1", "RectTransform_image2": "@Pic2"}},
   "children": [{"name": "ChoiceState", "components": {"ObjectContext": {}, "SceneState": {}, "Canvas": {}},
                 "children": [{"name": "Hand", "components": {"RectTransform": {}}},
                              {"name": "Pic1", "components": {"RectTransform": {}, "Image": {}}},
                              {"name": "Pic2", "components": {"RectTransform": {}, "Image": {}}}]}]},
  {"name": "Target", "components": {"MoveTargetUIManager": {"ui_hand": "@TargetHand"}},
   "children": [{"name": "TargetState", "components": {"ObjectContext": {}, "SceneState": {}, "Canvas": {}},
                 "children": [{"name": "TargetHand", "components": {"RectTransform": {}}}]}]},
  {"name": "Eight", "components": {"Move8UIManager": {"StateMoveUI": "@EightState",
                                                       "RT_hand": "@EightHand"}},
   "children": [{"name": "EightState", "components": {"ObjectContext": {}, "SceneState": {}, "Canvas": {}},
                 "children": [{"name": "EightHand", "components": {"RectTransform": {}}}]}]},
  {"name": "Move", "components": {"MoveUIManager": {"StateMoveUI": "@MoveState"}},
   "children": [{"name": "MoveState", "components": {"ObjectContext": {}, "SceneState": {}}}]},
  {"name": "OneTap", "components": {"OneTapUIManager": {"StateOneTapUI": "@OneTapState",
       "GOB_tapL": "@TapL", "GOB_tapR": "@TapR"}},
   "children": [{"name": "OneTapState", "components": {"ObjectContext": {},
                                                          "SceneState": {"updateParentState": true}},
                 "children": [{"name": "TapL"}, {"name": "TapR"}]}]},
  {"name": "TwoTap", "components": {"TwoTapUIManager": {"StateOneTapUI": "@TwoTapState",
       "GOBs_tap": ["@Mark0", "@Mark1"]}},
   "children": [{"name": "TwoTapState", "components": {"ObjectContext": {},
                                                          "SceneState": {"updateParentState": true}},
                 "children": [{"name": "Mark0"}, {"name": "Mark1"}]}]},
  {"name": "TapTarget", "components": {"TapTargetUIManager": {"StateTapUI": "@TapTargetState",
                                                               "target": "@Marker"}},
   "children": [{"name": "TapTargetState", "components": {"ObjectContext": {}, "SceneState": {}, "Canvas": {}},
                 "children": [{"name": "Marker", "components": {"RectTransform": {}}}]}]},
  {"name": "Tap", "components": {"TapUIManager": {"StateTapUI": "@TapState"}},
   "children": [{"name": "TapState", "components": {"ObjectContext": {}, "SceneState": {}}}]}
])";

// The prompts all share one stack of scene states, and most tests judge a prompt by which state is
// on top. The comparison is by address, so a state must be the very object in the scene and not
// merely one like it.
class Prompts : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(kScene);
    // The scene has to take a step before the hint is hidden, because the hint comes up by itself
    // as the scene starts. The second step lets the stack settle with the game's state on top.
    Step();
    // The move hint shows itself at the start; it is put away so each test starts from the game.
    The<MoveUIManager>("Move").HideMove();
    Step();
  }
  SceneStateManager& Stack() { return The<SceneStateManager>("Stack"); }
  ISceneState* Top() { return Stack().CurrentState(); }
  ISceneState* StateOf(std::string_view name) { return &The<SceneState>(name); }
  // The pixel at which a world point appears, with its depth dropped. Tests compare it directly
  // with anchored positions, so overlay units and screen pixels must stay one to one here.
  Vec2 Overlay(const Vec3& world) {
    const Vec3 pixel = Camera::Main(GetWorld())->WorldToScreenPoint(world);
    return Vec2(pixel.x, pixel.y);
  }
  Vec2 At(std::string_view name) { return The<RectTransform>(name).AnchoredPosition(); }
};

// Every prompt must count as shown or hidden, not as shown so many times. If a second show pushed
// the state again, one hide would leave a copy on top and the game would stay covered.
TEST_F(Prompts, ShowingTwiceAndHidingOnceGivesTheGameBackWhicheverThePrompt) {
  struct Case {
    const char* state;
    std::function<void()> show;
    std::function<void()> hide;
  };
  const Vec3 a{-5, 0, 0}, b{5, 0, 10};
  // The lambdas hold the points by reference and look their manager up when called, so the table
  // must not outlive this test or its scene.
  const std::vector<Case> cases = {
      {"ChoiceState", [&] { The<ChoiceUIManager>("Choice").ShowMove(a, b, nullptr, nullptr); },
       [&] { The<ChoiceUIManager>("Choice").HideMove(); }},
      {"TargetState", [&] { The<MoveTargetUIManager>("Target").ShowMove(a, b); },
       [&] { The<MoveTargetUIManager>("Target").HideMove(); }},
      {"EightState", [&] { The<Move8UIManager>("Eight").ShowMove(); },
       [&] { The<Move8UIManager>("Eight").HideMove(); }},
      {"MoveState", [&] { The<MoveUIManager>("Move").ShowMove(); },
       [&] { The<MoveUIManager>("Move").HideMove(); }},
      {"OneTapState", [&] { The<OneTapUIManager>("OneTap").ShowTap(); },
       [&] { The<OneTapUIManager>("OneTap").HideTap(); }},
      {"TwoTapState", [&] { The<TwoTapUIManager>("TwoTap").ShowTap(); },
       [&] { The<TwoTapUIManager>("TwoTap").HideTap(); }},
      {"TapTargetState", [&] { The<TapTargetUIManager>("TapTarget").ShowTap(); },
       [&] { The<TapTargetUIManager>("TapTarget").HideTap(); }},
      {"TapState", [&] { The<TapUIManager>("Tap").ShowTap(); },
       [&] { The<TapUIManager>("Tap").HideTap(); }},
  };
  // All the prompts take their turn in the same scene, so a state left behind by one would also
  // upset the cases after it.
  for (const Case& c : cases) {
    c.show();
    c.show();
    Step();
    EXPECT_EQ(Top(), StateOf(c.state)) << c.state;
    // The step after each call matters: the top of the stack is read only once the scene has
    // updated.
    c.hide();
    Step();
    EXPECT_EQ(Top(), StateOf("GameState")) << c.state << " left a state on the stack";
    // A second hide must not take the game's own state, or anything else, off the stack.
    c.hide();
    Step();
    EXPECT_EQ(Top(), StateOf("GameState")) << c.state;
  }
}

// Hands keep the player's own time, also while the game runs slowed.
TEST_F(Prompts, TheChoiceHandSwingsBetweenThePicturesAndRestartsWhenShownAgain) {
  // At a quarter speed, a hand on game time would have covered only an eighth of a second after
  // the first half-second run and would be far from its goal.
  GetWorld().GetTime().SetScale(0.25f);
  auto& choice = The<ChoiceUIManager>("Choice");
  const Vec3 a{-5, 0, 0}, b{5, 0, 10};
  choice.ShowMove(a, b, nullptr, nullptr);
  EXPECT_EQ(At("Pic1"), Overlay(a));
  EXPECT_EQ(At("Pic2"), Overlay(b));
  // One way takes half a second, so the hand is at b after 0.5 s and back at a after 1 s.
  Run(0.5f);
  EXPECT_NEAR(glm::distance(At("Hand"), Overlay(b)), 0, 1.0f);
  Run(0.5f);
  EXPECT_NEAR(glm::distance(At("Hand"), Overlay(a)), 0, 1.0f);
  // This leaves the hand halfway between the points, so that a restart can be told from a swing
  // that just carries on.
  Run(0.25f);
  // Shown again from other points: the swing starts there, and the stack holds it once.
  choice.ShowMove(b, a, nullptr, nullptr);
  // No step has run since the call, so showing must place the hand at its start at once; otherwise
  // it would be seen for a frame at its old place.
  EXPECT_EQ(At("Hand"), Overlay(b));
  Run(0.5f);
  EXPECT_NEAR(glm::distance(At("Hand"), Overlay(a)), 0, 1.0f);
}

// Unlike the choice hand, this one does not travel back. One cycle lasts a second, half of it
// moving and half resting, after which the hand jumps to the start.
TEST_F(Prompts, TheTargetHandMovesToItsPointRestsThereAndStartsAgain) {
  GetWorld().GetTime().SetScale(0.25f);
  auto& target = The<MoveTargetUIManager>("Target");
  const Vec3 a{-5, 0, 0}, b{5, 0, 10};
  target.ShowMove(a, b);
  EXPECT_EQ(At("TargetHand"), Overlay(a));
  Run(0.5f);
  EXPECT_NEAR(glm::distance(At("TargetHand"), Overlay(b)), 0, 1.0f);
  // 0.9 s into the cycle, still within the rest that lasts until 1 s.
  Run(0.4f);
  EXPECT_NEAR(glm::distance(At("TargetHand"), Overlay(b)), 0, 1.0f) << "it rests half a second";
  // At 1.1 s the second trip is about 0.1 s old, so the hand must be nearer the start than half
  // the way.
  Run(0.2f);
  EXPECT_LT(glm::distance(At("TargetHand"), Overlay(a)),
            0.5f * glm::distance(Overlay(a), Overlay(b)))
      << "and sets off again from the start";
}

// A one-way move borrows the choice prompt's overlay and hand but not its pictures. It ends by
// itself: nobody calls HideMove here, yet the state must leave the stack.
TEST_F(Prompts, AOneWayMoveHidesThePicturesAndThePromptAndAChoiceBringsThemBack) {
  auto& choice = The<ChoiceUIManager>("Choice");
  const Vec3 a{-5, 0, 0}, b{5, 0, 10};
  choice.OneMove(a, b, 0.3f);
  Step();
  EXPECT_FALSE(Named("Pic1").IsActiveSelf());
  EXPECT_FALSE(Named("Pic2").IsActiveSelf());
  EXPECT_EQ(Top(), StateOf("ChoiceState"));
  // Together with the step above this outlasts the 0.3 s move. The hand stays where it arrived,
  // even though its overlay is hidden.
  Run(0.4f);
  EXPECT_NEAR(glm::distance(At("Hand"), Overlay(b)), 0, 1.0f);
  EXPECT_FALSE(choice.IsShown());
  EXPECT_EQ(Top(), StateOf("GameState"));

  // The pictures were switched off by the one-way move, so showing a choice has to switch them on
  // again. That happens in the call itself, with no step in between.
  choice.ShowMove(a, b, nullptr, nullptr);
  EXPECT_TRUE(Named("Pic1").IsActiveSelf());
  EXPECT_TRUE(Named("Pic2").IsActiveSelf());
}

TEST_F(Prompts, TheEightTracesItsFigureAndKeepsItsPhaseBetweenShowings) {
  auto& eight = The<Move8UIManager>("Eight");
  // The two samples fit x = 225 cos t and y = 85 sin 2t: at a quarter of pi, x is 225 * 0.7071 =
  // 159.1 and y reaches its full 85.
  EXPECT_NEAR(glm::distance(eight.HandAt(0), Vec2(225, 0)), 0, 0.01f);
  EXPECT_NEAR(glm::distance(eight.HandAt(std::numbers::pi_v<float> / 4), Vec2(159.1f, 85)), 0,
              0.05f);
  Step(10);
  EXPECT_EQ(eight.t, 0) << "it stands still while hidden";
  eight.ShowMove();
  Step(30);
  const float shownFor = eight.t;
  // The phase gains 2.5 for each second shown, so thirty frames add 30 * kFrame * 2.5.
  EXPECT_NEAR(shownFor, 30 * kFrame * 2.5f, 1e-3f);
  EXPECT_NEAR(glm::distance(At("EightHand"), eight.HandAt(shownFor)), 0, 0.01f);
  eight.HideMove();
  Step(10);
  eight.ShowMove();
  Step();
  // One frame more than before hiding: the ten hidden steps add nothing, and showing again does
  // not reset the phase to zero.
  EXPECT_NEAR(eight.t, shownFor + kFrame * 2.5f, 1e-3f);
}

// A tap does not light its marker at once. The first update after it still finds the marker out
// and the second lights it, so that tapping again gives a visible blink.
TEST_F(Prompts, ATappedMarkerGoesOutComesBackAtTheSecondUpdateAndGoesOutAgain) {
  auto& taps = The<OneTapUIManager>("OneTap");
  taps.ShowTap();
  Step();
  EXPECT_FALSE(Named("TapL").IsActiveSelf()) << "markers are hidden from the start";
  taps.Tab_L();
  Step();
  EXPECT_FALSE(Named("TapL").IsActiveSelf());
  Step();
  EXPECT_TRUE(Named("TapL").IsActiveSelf());
  EXPECT_FALSE(Named("TapR").IsActiveSelf()) << "only the tapped one blinks";
  // The 0.4 s end between the 22nd and the 25th update after lighting. The gap leaves room for
  // rounding in the summed frame times.
  Step(22);
  EXPECT_TRUE(Named("TapL").IsActiveSelf());
  Step(3);
  EXPECT_FALSE(Named("TapL").IsActiveSelf()) << "out again after 0.4 s";
}

// Here the count runs only while the prompt is shown, but a tap made earlier is kept: the marker
// lights after ShowTap without a second tap.
TEST_F(Prompts, NumberedMarkersBlinkOnlyWhileShownAndRefuseANumberPastThem) {
  auto& taps = The<TwoTapUIManager>("TwoTap");
  taps.Tab(1);
  Step(5);
  EXPECT_FALSE(Named("Mark1").IsActiveSelf()) << "hidden, the prompt does not count";
  taps.ShowTap();
  Step(3);
  EXPECT_TRUE(Named("Mark1").IsActiveSelf());
  EXPECT_FALSE(Named("Mark0").IsActiveSelf());
  // Counted from ShowTap, the marker is still lit at update 29 and out by update 33.
  Step(26);
  EXPECT_TRUE(Named("Mark1").IsActiveSelf());
  Step(4);
  EXPECT_FALSE(Named("Mark1").IsActiveSelf()) << "out again after 0.5 s";
  // The scene gives this prompt two markers, numbered 0 and 1, so 2 is the first number that must
  // raise an error.
  EXPECT_NE(ErrorFrom([&] { taps.Tab(2); }), "");
}

// The two tap prompts differ while hidden: the left and right one goes on counting, the numbered
// one does not. Disabling the component stops both.
TEST_F(Prompts, TapMarkersCountTheUpdatesOfTheirSceneAndStopWhileThePromptIsDisabled) {
  auto& one = The<OneTapUIManager>("OneTap");
  auto& two = The<TwoTapUIManager>("TwoTap");
  one.Tab_L();
  Step(2);
  EXPECT_TRUE(Named("TapL").IsActiveSelf()) << "a tap while the prompt is hidden still blinks";

  // The numbered prompt has to be shown, or its marker would stay out for being hidden and the
  // disabled case would prove nothing.
  two.ShowTap();
  one.Tab_R();
  two.Tab(0);
  // Disabling comes after the taps, so that each prompt has a blink pending. Three steps would be
  // enough to light both markers if they were counted.
  one.SetEnabled(false);
  two.SetEnabled(false);
  Step(3);
  EXPECT_FALSE(Named("TapR").IsActiveSelf()) << "a disabled prompt does not count";
  EXPECT_FALSE(Named("Mark0").IsActiveSelf()) << "a disabled prompt does not count";
  one.SetEnabled(true);
  two.SetEnabled(true);
  // Both markers light after two counted updates, so the pending taps survived being disabled and
  // none of the three steps before was counted.
  Step(2);
  EXPECT_TRUE(Named("TapR").IsActiveSelf());
  EXPECT_TRUE(Named("Mark0").IsActiveSelf());
}

TEST_F(Prompts, ATapTargetFlashesWhereItIsToldAndIgnoresEverythingWhenSwitchedOff) {
  auto& target = The<TapTargetUIManager>("TapTarget");
  // A Vec2 is taken as a place on the overlay as it stands, whereas a Vec3 is a world point and
  // goes through the camera first. Neither needs ShowTap: the prompt stays hidden throughout.
  target.TabOne(Vec2(100, 200));
  // The marker moves at once but lights only in the updates that follow, so it never flashes at
  // its old place.
  EXPECT_EQ(At("Marker"), Vec2(100, 200));
  EXPECT_FALSE(Named("Marker").IsActiveSelf());
  Step(2);
  EXPECT_TRUE(Named("Marker").IsActiveSelf());
  Run(0.3f);
  EXPECT_TRUE(Named("Marker").IsActiveSelf());
  Run(0.15f);
  EXPECT_FALSE(Named("Marker").IsActiveSelf()) << "a pixel's flash lasts 0.4 s";
  target.TabOne(Vec3(-3, 0, 2));
  EXPECT_EQ(At("Marker"), Overlay(Vec3(-3, 0, 2)));
  Step(2);
  // At 0.4 s a pixel's flash would be ending, while a world point's has to last. The next run
  // passes 0.5 s.
  Run(0.4f);
  EXPECT_TRUE(Named("Marker").IsActiveSelf());
  Run(0.15f);
  EXPECT_FALSE(Named("Marker").IsActiveSelf()) << "a world point's flash lasts 0.5 s";
  // Tab differs from TabOne in that it lights the marker within the call, with no update needed.
  target.Tab(Vec3(3, 0, 4));
  EXPECT_EQ(At("Marker"), Overlay(Vec3(3, 0, 4)));
  EXPECT_TRUE(Named("Marker").IsActiveSelf());

  // Switching off freezes the marker as it is: it stays lit at the last point, and later calls
  // neither move it, put it out nor push the state.
  target.SET_isWork = false;
  target.ShowTap();
  target.Tab(Vec3(-3, 0, 0));
  target.TabOne(Vec3(-3, 0, 0));
  Step(5);
  EXPECT_EQ(Top(), StateOf("GameState"));
  EXPECT_EQ(At("Marker"), Overlay(Vec3(3, 0, 4)));
  EXPECT_TRUE(Named("Marker").IsActiveSelf());
}

// SetUp has already put the hint away, so the scene is loaded afresh. No ShowMove is called, which
// leaves the scene's own start as the only thing that can bring the hint up.
TEST_F(Prompts, TheMoveHintShowsItselfWhenTheSceneStarts) {
  LoadObjects(kScene);
  Step();
  Step();
  EXPECT_TRUE(The<MoveUIManager>("Move").IsShown());
  EXPECT_EQ(Top(), StateOf("MoveState"));
}

// These tests use the sample scene and go through its buttons with a pointer, so they also cover
// the wiring between button and prompt that the fixture above passes by.
class PromptsSample : public WorldTest {};

TEST_F(PromptsSample, ItsButtonsBringUpTheirPrompts) {
  struct Case {
    Vec2 pixels;  ///< From the bottom left of the 540x960 screen.
    const char* state;
  };
  // Two columns of buttons from the top: the choice, the one-way move, the target, the eight...
  const std::vector<Case> cases = {{{140, 900}, "ChoiceState"},
                                   {{140, 830}, "TargetState"},
                                   {{400, 830}, "EightState"},
                                   {{400, 690}, "TapState"}};
  GetWorld().LoadScene(std::string("prompts"));
  Step();
  EXPECT_EQ(The<SceneStateManager>("Stack").CurrentState(), &The<SceneState>("MoveState"))
      << "the move hint shows itself";
  // Each prompt comes up over the one before.
  for (const Case& c : cases) {
    Input& input = GetWorld().Get<Input>();
    // Press and release arrive before the same step, so a click that fits within one frame has to
    // count. The steps after it let the button act and the stack take the new state.
    input.PointerDown(Pointer::Mouse(), c.pixels);
    input.PointerUp(Pointer::Mouse(), c.pixels);
    Step(3);
    EXPECT_EQ(The<SceneStateManager>("Stack").CurrentState(), &The<SceneState>(c.state)) << c.state;
  }
}

// The prompts come up over one another and pause nothing, so the tap markers, which count the
// scene's own updates, blink whatever stands below them.
TEST_F(PromptsSample, TheTapButtonsBlinkTheirMarkersOverTheOtherPrompts) {
  GetWorld().LoadScene(std::string("prompts"));
  Step();
  Input& input = GetWorld().Get<Input>();
  // The first click brings up the choice, so that both tap prompts are then pressed with another
  // prompt beneath them.
  for (const Vec2 pixels : {Vec2(140, 900), Vec2(140, 760), Vec2(400, 760)}) {
    input.PointerDown(Pointer::Mouse(), pixels);
    input.PointerUp(Pointer::Mouse(), pixels);
    Step(3);
  }
  // The left marker was tapped only six steps ago, so its blink has to be still running after the
  // later click.
  EXPECT_TRUE(Named("TapL").IsActiveSelf()) << "the tap left button";
  // Either marker will do, since what matters here is that the button blinks one, not which number
  // it passes.
  EXPECT_TRUE(Named("Mark0").IsActiveSelf() || Named("Mark1").IsActiveSelf()) << "the tap 2 button";
}

}  // namespace
}  // namespace Tests
