// The hand overlay: its tap hands, when its state is pushed and popped, and the eight gestures'
// shapes and timings.
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/animation/animation_state.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/kit/hand_hints/hand_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

constexpr const char* kScene = R"([
  {{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {{"Camera": {{}}}}}},
  {{"name": "Stack", "components": {{"SceneStateManager": {{"InitialStates": ["@Game"]}},
                                    "TouchManager": {{}}}}}},
  {{"name": "Game", "components": {{"SceneState": {{}}}}}},
  {{"name": "Result", "components": {{"ObjectContext": {{}}, "SceneState": {{}}}}}},
  {{"name": "Hands", "components": {{"HandManager": {{"countHandAnim": {}, {}
      "pref_handAnimation": "@TapHand", "handStatic": "@Still"}}}},
   "children": [
    {{"name": "Overlay", "components": {{"ObjectContext": {{}}, "SceneState": {{"updateParentState": true}},
      "Canvas": {{"screenMatch": "ConstantPixelSize", "scaleFactor": 2}}, "HandCanvas": {{}}}},
     "children": [
      {{"name": "Still", "components": {{"RectTransform": {{"anchorMin": 0, "anchorMax": 0}}}}}},
      {{"name": "Infinity", "components": {{"RectTransform": {{}}, "HandInfinity": {{"RT_hand": "@Eight"}}}},
       "children": [{{"name": "Eight", "components": {{"RectTransform": {{}}}}}}]}},
      {{"name": "Horiz", "components": {{"RectTransform": {{}}, "HandHoriz": {{"RT_hand": "@Sway"}}}},
       "children": [{{"name": "Sway", "components": {{"RectTransform": {{}}}}}}]}},
      {{"name": "Joystick", "components": {{"RectTransform": {{"anchorMin": 0, "anchorMax": 0}},
                                          "HandJoystick": {{"RT_Circl": "@Knob"}}}},
       "children": [{{"name": "Knob", "components": {{"RectTransform": {{}}}}}}]}},
      {{"name": "Joystick2", "components": {{"RectTransform": {{"anchorMin": 0, "anchorMax": 0}},
                                           "HandJoystick2": {{"RT_Circl": "@Knob2"}}}},
       "children": [{{"name": "Knob2", "components": {{"RectTransform": {{}}}}}}]}},
      {{"name": "Follow", "components": {{"RectTransform": {{}}, "HandFollow": {{}}}}}},
      {{"name": "PingPong", "components": {{"HandPingPong": {{}}}}}},
      {{"name": "Swipe", "components": {{"HandSwipe": {{"lineSwipe": "@SwipeLine"}}}},
       "children": [{{"name": "SwipeLine", "components": {{"RectTransform": {{"anchorMin": 0,
         "anchorMax": 0, "pivot": [0, 0.5], "sizeDelta": [1, 8]}}}}}}]}},
      {{"name": "Slider", "components": {{"HandSlider": {{"lineSlider": "@SliderLine"}}}},
       "children": [{{"name": "SliderLine", "components": {{"RectTransform": {{"anchorMin": 0,
         "anchorMax": 0, "pivot": [0, 0.5], "sizeDelta": [1, 8]}}}}}}]}}]}}]}},
  {{"name": "TapHand", "active": false, "components": {{
    "RectTransform": {{"anchorMin": 0, "anchorMax": 0}}, "AnimationPlayer": {{}},
    "HandAnimation": {{"TapHand": "animations/tap_hand.json"}}}}}}
])";

/// The tap clip lasts 0.6 s at its own pace; the service plays it at 1.5 times that.
constexpr float kTapTime = 0.6f / 1.5f;

class HandHints : public WorldTest {
 protected:
  void Load(int countHandAnim = 2, std::string_view more = "") {
    LoadObjects(fmt::format(kScene, countHandAnim, more));
    Step();
  }
  HandManager& Hands() { return The<HandManager>("Hands"); }
  SceneState& Overlay() { return The<SceneState>("Overlay"); }
  Vec2 At(std::string_view name) { return The<RectTransform>(name).AnchoredPosition(); }
  bool Shows(std::string_view name) { return Named(name).IsActive(); }
  float Scale() { return The<Canvas>("Overlay").ScaleFactor(); }
  Input& Finger() { return GetWorld().Get<Input>(); }
};

TEST_F(HandHints, OneTapHandMovesToTheNewestTapAndStartsItsClipAgain) {
  EXPECT_EQ(HandManager().COUNT_HAND_ANIM(), 1);  // a new service has one tap hand, at 1.5 times
  EXPECT_FLOAT_EQ(HandManager().SPEED_ANIM(), 1.5f);
  Load(1);
  HandAnimation& hand = *Hands().StoredHands().at(0);
  EXPECT_FALSE(hand.GetObject().IsActive());
  Hands().TabCanvas(Vec2(100, 200), true);
  Run(0.2f);
  Hands().TabCanvas(Vec2(300, 50), true);
  EXPECT_EQ(Hands().ActiveHands().size(), 1u);
  EXPECT_EQ(Hands().ActiveHands()[0].Get(), &hand);
  EXPECT_EQ(hand.GetObject().Require<RectTransform>().AnchoredPosition(), Vec2(300, 50));
  EXPECT_FLOAT_EQ(hand.State()->Time(), 0);
  EXPECT_FLOAT_EQ(hand.State()->speed, 1.5f);
}

TEST_F(HandHints, WithEveryHandBusyATapTakesTheOldestWhichBecomesTheNewest) {
  Load(2);
  const Handle<HandAnimation> lastStored = Hands().StoredHands().back();
  Hands().TabCanvas(Vec2(10, 10), false);
  EXPECT_EQ(Hands().ActiveHands()[0], lastStored) << "a tap takes the last idle hand";
  Hands().TabCanvas(Vec2(20, 20), false);
  const Handle<HandAnimation> first = Hands().ActiveHands()[0];
  const Handle<HandAnimation> second = Hands().ActiveHands()[1];
  Hands().TabCanvas(Vec2(30, 30), false);
  ASSERT_EQ(Hands().ActiveHands().size(), 2u);
  EXPECT_EQ(Hands().ActiveHands()[0], second);
  EXPECT_EQ(Hands().ActiveHands()[1], first);
  EXPECT_EQ(first->GetObject().Require<RectTransform>().AnchoredPosition(), Vec2(30, 30));
  // Taps that do not end by themselves stay until the overlay is turned off.
  Run(2);
  EXPECT_TRUE(first->GetObject().IsActive());
  EXPECT_TRUE(second->GetObject().IsActive());
}

TEST_F(HandHints, AOneTapHandEndsWithItsClipAndLeavesTheOverlayOnUntilAHide) {
  Load();
  const Vec3 world(1, 2, 0);
  Hands().TabMir(world, true);
  const Vec3 pixel = Camera::Main(GetWorld())->WorldToScreenPoint(world);
  const Handle<HandAnimation> hand = Hands().ActiveHands().at(0);
  EXPECT_EQ(hand->GetObject().Require<RectTransform>().AnchoredPosition(),
            Vec2(pixel.x, pixel.y) / Scale());
  EXPECT_TRUE(Overlay().IsVisible());

  Run(kTapTime - 0.05f);
  EXPECT_TRUE(hand->GetObject().IsActive());
  Run(0.1f);
  EXPECT_FALSE(hand->GetObject().IsActive());
  EXPECT_TRUE(Hands().ActiveHands().empty());
  EXPECT_EQ(Hands().StoredHands().size(), 2u);
  EXPECT_TRUE(Overlay().IsVisible());  // the end of a tap does not turn the overlay off
  EXPECT_TRUE(Hands().IsViewUI());

  // Hiding a hint that was not showing still tries to turn the overlay off.
  Hands().HideInfinity();
  EXPECT_FALSE(Overlay().IsVisible());
  EXPECT_FALSE(Hands().IsViewUI());
}

TEST_F(HandHints, TheOverlayIsPushedOnceAndStaysWhileAnyHintShows) {
  Load();
  Hands().ShowInfinity();
  Hands().ShowInfinity();
  Hands().SwipeCanvas(Vec2(0), Vec2(100), 1);
  Step();
  EXPECT_EQ(The<SceneStateManager>("Stack").CurrentState(), &Overlay());
  Hands().HideInfinity();
  EXPECT_TRUE(Overlay().IsVisible());
  Hands().SwipeEnd();
  EXPECT_FALSE(Overlay().IsVisible());
  Step();
  EXPECT_EQ(The<SceneStateManager>("Stack").CurrentState(), &The<SceneState>("Game"));
  // Pushed once, so the one pop took it off the stack.
  Hands().SwipeEnd();
  EXPECT_FALSE(Overlay().IsVisible());
}

TEST_F(HandHints, WhileAnyOfTheEightHintsOrATapHandShowsTheOverlayStays) {
  Load();
  struct Case {
    const char* name;
    std::function<void()> show, hide;
  };
  const std::vector<Case> cases{
      {"Infinity", [&] { Hands().ShowInfinity(); }, [&] { Hands().HideInfinity(); }},
      {"Horiz", [&] { Hands().ShowHoriz(); }, [&] { Hands().HideHoriz(); }},
      {"Joystick", [&] { Hands().ShowJoystick(); }, [&] { Hands().HideJoystick(); }},
      {"Joystick2", [&] { Hands().ShowJoystick2(); }, [&] { Hands().HideJoystick2(); }},
      {"Follow", [&] { Hands().ShowFollow(); }, [&] { Hands().HideFollow(); }},
      {"PingPong", [&] { Hands().PingPongCanvas(Vec2(0), Vec2(100), 1); },
       [&] { Hands().PingPongEnd(); }},
      {"Swipe", [&] { Hands().SwipeCanvas(Vec2(0), Vec2(100), 1); }, [&] { Hands().SwipeEnd(); }},
      {"Slider", [&] { Hands().SliderCanvas(Vec2(0), Vec2(100), 1); },
       [&] { Hands().SliderEnd(); }}};
  for (const Case& c : cases) {
    c.show();
    for (const Case& other : cases) {
      if (&other != &c) other.hide();
    }
    EXPECT_TRUE(Overlay().IsVisible()) << c.name << " still shows";
    c.hide();
    EXPECT_FALSE(Overlay().IsVisible()) << c.name << " hidden, nothing shows";
  }
  Hands().TabCanvas(Vec2(50), false);
  Hands().HideInfinity();
  EXPECT_TRUE(Overlay().IsVisible()) << "a tap hand in use";
}

TEST_F(HandHints, TurningOffHidesEveryHandAndHintButTheJoysticks) {
  Load();
  Hands().ShowJoystick();
  Hands().ShowJoystick2();
  Hands().ShowInfinity();
  Hands().ShowHoriz();
  Hands().ShowFollow();
  Hands().PingPongCanvas(Vec2(0), Vec2(100), 1);
  Hands().SwipeCanvas(Vec2(0), Vec2(100), 1);
  Hands().SliderCanvas(Vec2(0), Vec2(100), 1);
  Hands().TabCanvas(Vec2(50), false);
  Step();
  Hands().TurnOff();
  EXPECT_FALSE(Overlay().IsVisible());
  EXPECT_FALSE(Hands().IsViewUI());
  EXPECT_TRUE(Hands().ActiveHands().empty());
  EXPECT_FALSE(Hands().StoredHands().back()->GetObject().IsActive());
  for (const char* hidden : {"Infinity", "Horiz", "Still", "SliderLine"}) {
    EXPECT_FALSE(Shows(hidden)) << hidden;
  }
  EXPECT_FALSE(The<HandFollow>("Follow").IsWork());
  EXPECT_FALSE(The<HandPingPong>("PingPong").IsWork());
  EXPECT_FALSE(The<HandSwipe>("Swipe").IsWork());
  EXPECT_FALSE(The<HandSlider>("Slider").IsWork());
  EXPECT_TRUE(The<HandJoystick>("Joystick").IsShow());
  EXPECT_TRUE(The<HandJoystick2>("Joystick2").IsShow());
  EXPECT_TRUE(Shows("Joystick"));
  // Off already: a second turn-off changes nothing, and a joystick's hide pops nothing twice.
  Hands().TurnOff();
  Hands().HideJoystick();
  EXPECT_FALSE(Overlay().IsVisible());
  // With the overlay off, turning it off touches nothing, not even a hint shown by itself.
  The<HandInfinity>("Infinity").ShowInfinity();
  Hands().TurnOff();
  EXPECT_TRUE(Shows("Infinity"));
}

TEST_F(HandHints, TheWorldAndPixelFormsPlaceAGestureWhereTheCanvasFormWould) {
  Load();
  GetWorld().GetTime().SetScale(0);
  const Vec3 a(-2, -1, 0);
  const Vec3 b(2, 3, 0);
  const auto pixel = [&](Vec3 world) {
    const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(world);
    return Vec2(screen.x, screen.y);
  };
  const Vec2 from = pixel(a) / Scale();
  const Vec2 to = pixel(b) / Scale();
  for (const bool isWorld : {true, false}) {
    SCOPED_TRACE(isWorld ? "world" : "pixels");
    // The ping-pong hand starts on the first point and is on the second a duration later.
    if (isWorld) {
      Hands().PingPongMir(a, b, 1);
    } else {
      Hands().PingPongPixel(pixel(a), pixel(b), 1);
    }
    EXPECT_LT(glm::distance(At("Still"), from), 1e-3f);
    Run(0.98f);
    EXPECT_LT(glm::distance(At("Still"), to), 1);
    Hands().PingPongEnd();
    // A line starts on the first point, turns to the second and grows to reach it.
    for (const char* line : {"SwipeLine", "SliderLine"}) {
      const bool isSwipe = std::string_view(line) == "SwipeLine";
      if (isSwipe) {
        isWorld ? Hands().SwipeMir(a, b, 1) : Hands().SwipePixel(pixel(a), pixel(b), 1);
      } else {
        isWorld ? Hands().SliderMir(a, b, 1) : Hands().SliderPixel(pixel(a), pixel(b), 1);
      }
      EXPECT_LT(glm::distance(At(line), from), 1e-3f) << line;
      const Vec2 span = to - from;
      EXPECT_NEAR(Named(line).LocalEuler().z, glm::degrees(std::atan2(span.y, span.x)), 0.01f)
          << line;
      Run(1.05f);
      EXPECT_NEAR(Named(line).LocalScale().x, glm::length(span), 1e-2f) << line;
      isSwipe ? Hands().SwipeEnd() : Hands().SliderEnd();
    }
  }
}

TEST_F(HandHints, AScreenPushedOverTheOverlayGoesUnderItAtTheNextWalk) {
  Load();
  Hands().ShowHoriz();
  Step();
  auto& stack = The<SceneStateManager>("Stack");
  stack.Push(The<SceneState>("Result"));
  Step();
  Step();
  EXPECT_EQ(stack.CurrentState(), &Overlay());
  EXPECT_TRUE(The<SceneState>("Result").IsVisible());
  EXPECT_GT(Overlay().SortingOrder(), The<SceneState>("Result").SortingOrder());
}

TEST_F(HandHints, TheVideoSwitchShowsTheFollowHintASecondInEvenWithTheGamePaused) {
  Load(2, R"("isForVideo_ShowFollow": true,)");
  GetWorld().GetTime().SetScale(0);
  Run(0.95f);
  EXPECT_FALSE(The<HandFollow>("Follow").IsWork());
  Run(0.1f);
  EXPECT_TRUE(The<HandFollow>("Follow").IsWork());
  EXPECT_TRUE(Overlay().IsVisible());
}

TEST_F(HandHints, MissingPartsAreErrorsThatNameTheService) {
  Load(0);
  EXPECT_NE(ErrorFrom([&] { Hands().TabCanvas(Vec2(0), true); }).find("no tap hand"),
            std::string::npos);
  Named("Hands/Overlay/PingPong").Destroy();
  Step();
  // Found when the service was created, the hint is gone now.
  EXPECT_NE(ErrorFrom([&] { Hands().PingPongCanvas(Vec2(0), Vec2(1), 1); }).find("HandPingPong"),
            std::string::npos);
  Hands().PingPongEnd();
}

// The gestures.

struct LineCase {
  const char* name;
  const char* line;
  Ease ease;
  float wait;  ///< Seconds hidden after a move of 1 s.
};

class LineHints : public HandHints, public testing::WithParamInterface<LineCase> {
 protected:
  void Show(Vec2 p1, Vec2 p2, float dur) {
    if (std::string_view(GetParam().name) == "Slider") {
      Hands().SliderCanvas(p1, p2, dur);
    } else {
      Hands().SwipeCanvas(p1, p2, dur);
    }
  }
  float LineLength() { return Named(GetParam().line).LocalScale().x; }
};

TEST_P(LineHints, TheLineTurnsToTheTargetAndGrowsAsTheHandMovesThenAllWaitsAndLoops) {
  Load();
  EXPECT_FALSE(Shows(GetParam().line));  // hidden from the first frame
  GetWorld().GetTime().SetScale(0);      // the hints run on unscaled time
  const Vec2 p1(100, 50);
  Show(p1, p1 + Vec2(300, 400), 1);
  EXPECT_TRUE(Shows(GetParam().line));
  EXPECT_NEAR(Named(GetParam().line).LocalEuler().z, 53.13f, 0.01f);
  EXPECT_FLOAT_EQ(LineLength(), 0);

  const double start = GetWorld().GetTime().Now(Clock::Unscaled);
  Run(0.25f);
  const auto elapsed = static_cast<float>(GetWorld().GetTime().Now(Clock::Unscaled) - start);
  const float share = Evaluate(GetParam().ease, elapsed);
  EXPECT_TRUE(Shows("Still"));
  EXPECT_NEAR(glm::length(At("Still") - p1 - Vec2(300, 400) * share), 0, 0.5f);
  EXPECT_NEAR(LineLength(), 500 * share, 0.5f);

  Run(0.8f);
  EXPECT_FALSE(Shows("Still"));
  EXPECT_NEAR(LineLength(), 500, 1e-3f);
  Run(GetParam().wait - 0.1f);
  EXPECT_FALSE(Shows("Still"));
  Run(0.1f);
  EXPECT_TRUE(Shows("Still"));  // the next loop, from the start
  EXPECT_LT(LineLength(), 500 * Evaluate(GetParam().ease, 0.1f));

  Hands().TurnOff();
  EXPECT_FALSE(Shows("Still"));
  EXPECT_FALSE(Shows(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Gestures, LineHints,
                         testing::Values(LineCase{"Slider", "SliderLine", Ease::InOutQuart, 0.5f},
                                         LineCase{"Swipe", "SwipeLine", Ease::InQuint, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandHints, APingPongLoopTakesTwiceItsDurationAndNeverPauses) {
  Load();
  GetWorld().GetTime().SetScale(0);  // it runs on unscaled time
  const Vec2 p1(100, 100);
  const Vec2 p2(300, 100);
  Hands().PingPongCanvas(p1, p2, 1);
  EXPECT_EQ(At("Still"), p1);
  Run(0.5f);
  EXPECT_NEAR(At("Still").x, 100 + 200 * Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  Run(0.5f);
  EXPECT_NEAR(At("Still").x, 300, 0.5f);
  Run(1);
  EXPECT_NEAR(At("Still").x, 100, 0.5f);
  Run(0.5f);
  EXPECT_NEAR(At("Still").x, 100 + 200 * Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_TRUE(Shows("Still"));
  Hands().SliderEnd();  // a slider that is not running leaves the shared hand alone
  EXPECT_TRUE(Shows("Still"));
  Hands().PingPongEnd();
  EXPECT_FALSE(Shows("Still"));
  EXPECT_FALSE(Overlay().IsVisible());
  const Vec2 stopped = At("Still");
  Run(0.3f);
  EXPECT_EQ(At("Still"), stopped);
}

TEST_F(HandHints, TheCurvesTraceAFigureEightAndASwayAndResumeWhereTheyStopped) {
  Load();
  EXPECT_FALSE(Shows("Infinity"));
  EXPECT_FALSE(Shows("Horiz"));
  Hands().ShowInfinity();
  Hands().ShowHoriz();
  Step();
  const Vec2 start = At("Eight");
  Vec2 most(0);
  float sway = 0;
  float crossing = 100;  // the height where the hand passes the middle
  for (float time = 0; time < 2 * std::numbers::pi_v<float> / 3; time += kFrame) {
    Step();
    most = glm::max(most, glm::abs(At("Eight")));
    if (std::abs(At("Eight").x) < 6) crossing = std::min(crossing, std::abs(At("Eight").y));
    EXPECT_FLOAT_EQ(At("Sway").y, 0);
    sway = std::max(sway, std::abs(At("Sway").x));
  }
  EXPECT_NEAR(sway, 100, 0.1f);
  EXPECT_NEAR(most.x, 101, 0.1f);
  EXPECT_NEAR(most.y, 76.5f / 2, 0.1f);
  EXPECT_LT(crossing, 3);                                  // a figure eight, not an oval
  EXPECT_NEAR(glm::length(At("Eight") - start), 0, 2.5f);  // one round in 2π / 3 s

  // Hidden, the hand stands still; shown again, it goes on from there.
  Hands().HideInfinity();
  EXPECT_FALSE(Shows("Infinity"));
  const Vec2 stopped = At("Eight");
  Run(1);
  Hands().ShowInfinity();
  EXPECT_EQ(At("Eight"), stopped);
  Step();
  EXPECT_LT(glm::length(At("Eight") - stopped), 10);
}

TEST_F(HandHints, TheJoystickWaitsOffScreenAndFollowsTheFinger) {
  Load();
  Hands().ShowJoystick();
  EXPECT_EQ(At("Joystick"), Vec2(-1000, -1000));
  Finger().PointerDown(Pointer::Finger(1), Vec2(200, 300));
  Step();
  EXPECT_EQ(At("Joystick"), Vec2(200, 300) / Scale());
  EXPECT_EQ(At("Knob"), Vec2(0));
  // Far past the joystick's radius: a full offset, straight to the right.
  Finger().PointerMove(Pointer::Finger(1), Vec2(500, 300));
  Step();
  EXPECT_NEAR(At("Knob").x, 75, 1e-3f);
  EXPECT_NEAR(At("Knob").y, 0, 1e-3f);
  Finger().PointerUp(Pointer::Finger(1), Vec2(500, 300));
  Step();
  EXPECT_EQ(At("Joystick"), Vec2(-1000, -1000));
  Finger().PointerDown(Pointer::Finger(1), Vec2(100, 120));
  Step();
  EXPECT_EQ(At("Joystick"), Vec2(100, 120) / Scale());
  EXPECT_EQ(At("Knob"), Vec2(0)) << "each touch starts with the knob in the middle";
  Hands().HideJoystick();
  EXPECT_FALSE(Shows("Joystick"));
}

TEST_F(HandHints, TheSecondJoystickFollowsTheCentreThatTheFingerDrags) {
  Load();
  Hands().ShowJoystick2();
  Finger().PointerDown(Pointer::Finger(1), Vec2(200, 300));
  Step();
  EXPECT_EQ(At("Joystick2"), HandJoystickBase::kParked);  // nothing until the finger moves
  Finger().PointerMove(Pointer::Finger(1), Vec2(500, 300));
  Step();
  // The centre trails one radius (0.086 of the screen's height) behind the finger.
  const float radius = 0.086f * static_cast<float>(GetWorld().ScreenSize().y);
  EXPECT_NEAR(glm::length(At("Joystick2") - Vec2(500 - radius, 300) / Scale()), 0, 1e-3f);
  EXPECT_NEAR(At("Knob2").x, 62, 1e-3f);
  Finger().PointerUp(Pointer::Finger(1), Vec2(500, 300));
  Step();
  EXPECT_EQ(At("Joystick2"), HandJoystickBase::kParked);
}

TEST_F(HandHints, TheFollowHandShowsAfterAStillHoldAtOnceOnADragAndAsATapOnAQuickTap) {
  Load();
  Hands().ShowFollow();
  Finger().PointerDown(Pointer::Finger(1), Vec2(100, 100));
  Run(0.25f);
  EXPECT_FALSE(Shows("Still"));
  Run(0.1f);
  EXPECT_TRUE(Shows("Still"));
  EXPECT_EQ(At("Still"), Vec2(100, 100) / Scale());
  Finger().PointerUp(Pointer::Finger(1), Vec2(100, 100));
  Step();
  EXPECT_FALSE(Shows("Still"));
  EXPECT_TRUE(Hands().ActiveHands().empty());  // held too long for a tap

  Finger().PointerDown(Pointer::Finger(1), Vec2(100, 100));
  Step();
  Finger().PointerMove(Pointer::Finger(1), Vec2(150, 120));
  Step();
  EXPECT_TRUE(Shows("Still"));
  EXPECT_EQ(At("Still"), Vec2(150, 120) / Scale());
  Finger().PointerUp(Pointer::Finger(1), Vec2(150, 120));
  Step();
  EXPECT_TRUE(Hands().ActiveHands().empty());  // a drag is no tap

  Finger().PointerDown(Pointer::Finger(1), Vec2(200, 250));
  Step(3);
  Finger().PointerUp(Pointer::Finger(1), Vec2(200, 250));
  Step();
  EXPECT_FALSE(Shows("Still"));
  ASSERT_EQ(Hands().ActiveHands().size(), 1u);
  EXPECT_EQ(Hands().ActiveHands()[0]->GetObject().Require<RectTransform>().AnchoredPosition(),
            Vec2(200, 250) / Scale());
  Run(kTapTime + 0.05f);
  EXPECT_TRUE(Hands().ActiveHands().empty()) << "a one-tap hand, which ends with its clip";

  // Off, it ignores the finger.
  Hands().HideFollow();
  Finger().PointerDown(Pointer::Finger(1), Vec2(100, 100));
  Run(0.5f);
  EXPECT_FALSE(Shows("Still"));
}

}  // namespace
}  // namespace Tests
