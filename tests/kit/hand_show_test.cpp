// The hand sample scene plays every step of its show, taps and gestures, with no logged error.
#include "samples/hand_show.h"

#include "framework/kit/hand_hints/hand_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class HandSample : public WorldTest {};

TEST_F(HandSample, EveryStepShowsItsHintOnTheOverlayAndTheShowStartsAgain) {
  GetWorld().LoadScene("kit_hands");
  Step();
  auto& show = The<Samples::HandShow>("Hands");
  auto& hands = The<HandManager>("Hands");
  auto& overlay = The<SceneState>("HandOverlay");
  // What each step shows, seen half-way through it.
  const std::vector<std::function<bool()>> shows{
      [&] { return !hands.ActiveHands().empty(); },
      [&] { return The<HandInfinity>("Infinity").IsShow(); },
      [&] { return The<HandHoriz>("Horiz").IsShow(); },
      [&] { return Named("Joystick/Knob").IsActive() && The<HandJoystick>("Joystick").IsShow(); },
      [&] { return The<HandJoystick2>("Joystick2").IsShow(); },
      [&] { return The<HandFollow>("Follow").IsWork(); },
      [&] { return The<HandPingPong>("PingPong").IsWork(); },
      [&] { return The<HandSwipe>("Swipe").IsWork(); },
      [&] { return The<HandSlider>("Slider").IsWork(); }};
  ASSERT_EQ(static_cast<int>(shows.size()), Samples::HandShow::StepCount());
  for (int step = 0; step < Samples::HandShow::StepCount(); ++step) {
    ASSERT_TRUE(RunUntil([&] { return show.StepNumber() == step; }));
    Run(2);
    EXPECT_TRUE(shows[step]()) << "step " << step;
    EXPECT_TRUE(overlay.IsVisible()) << "step " << step;
  }
  // Back at the start, every hand tapped in the last round has gone back to the store.
  EXPECT_TRUE(RunUntil([&] { return show.StepNumber() == 0; }, 10));
  EXPECT_TRUE(hands.ActiveHands().empty());
}

}  // namespace
}  // namespace Tests
