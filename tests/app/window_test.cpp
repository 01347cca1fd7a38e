// The window's events as the world's input, with no display: events are pushed as the platform
// would send them.
#include "backends/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Tests {
namespace {

using Engine::Vec2;

// Sends made-up SDL events through a real window into a world that is new for each test. The
// window and SDL's event queue are shared by the suite, so events pushed without a `Frame` after
// them would be left for the next test.
class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Comes after the driver is set, because SDL reads the variable when its video starts.
    window = std::make_unique<Backends::SdlWindow>(
        Backends::WindowSettings{.size = {540, 960}, .fitToScreen = false});
  }
  // Destroys the window while the tests are still running, not among the static objects at exit.
  static void TearDownTestSuite() { window.reset(); }

  WindowTest() : world(Engine::WorldOptions{}), input(world.Get<Engine::Input>()) {}

  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    // A failed ASSERT leaves `Push` alone; the test that called it carries on.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // `which` is the mouse's id; SDL_TOUCH_MOUSEID marks the mouse events that SDL makes out of a
  // finger.
  void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
  // Finger positions are fractions of the window, 0 to 1 from the top left, not pixels.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }
  void PushWindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    Push(event);
  }
  /// Hands the events to the input and runs a frame.
  void Frame() {
    // Before the step, so that the step sees this frame's events.
    window->PumpEvents(input);
    world.Step(1.0f / 60);
  }

  static inline std::unique_ptr<Backends::SdlWindow> window;
  // Must stay above `input`, which refers to a part of it: members are initialised in the order
  // they are declared.
  Engine::World world;
  Engine::Input& input;
};

TEST_F(WindowTest, TheMouseIsTheTouchInPixelsFromTheBottomLeft) {
  EXPECT_EQ(window->DrawableSize(), Engine::Vec2i(540, 960));
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
  Frame();
  EXPECT_FALSE(input.IsTouching()) << "only the left button touches";

  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  PushMouse(SDL_MOUSEBUTTONUP, 10, 20);
  Frame();
  // Press and release came in the same frame, yet the touch begins in this one and ends in the
  // next, so a quick tap is not lost.
  EXPECT_TRUE(input.TouchBegan());
  // The middle of the pixel, with y turned over: 10 + 0.5 = 10.5 and 960 - 20 - 0.5 = 939.5.
  EXPECT_EQ(input.TouchPosition(), Vec2(10.5f, 939.5f));
  Frame();
  EXPECT_TRUE(input.TouchEnded());
}

TEST_F(WindowTest, AFingerIsOneTouchEvenWhenAlsoReportedAsAMouse) {
  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Frame();
  EXPECT_TRUE(input.TouchBegan());
  // 0.5 * 540 = 270, and a quarter down from the top is 960 - 0.25 * 960 = 720 from the bottom.
  EXPECT_EQ(input.TouchPosition(), Vec2(270, 720));

  PushMouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
  Frame();
  EXPECT_TRUE(input.IsTouching()) << "the mouse that the finger made lifts nothing";
  EXPECT_EQ(input.TouchPosition(), Vec2(135, 480));

  PushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  Frame();
  EXPECT_TRUE(input.TouchEnded());
}

TEST_F(WindowTest, LosingFocusOrHidingEndsTheTouch) {
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    // No button release is pushed in this loop, so only the window event can end the touch.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frame();
    PushWindow(what);
    Frame();
    EXPECT_TRUE(input.TouchEnded()) << int(what);
  }
  // Relies on the minimise event being the last in the loop.
  EXPECT_TRUE(window->IsMinimised());
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  Frame();
  EXPECT_FALSE(window->IsMinimised());
}

TEST_F(WindowTest, KeysAreMappedAndRepeatsAreNotPresses) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  Push(key);
  // SDL marks the key-downs of a held key with `repeat`; a second real press would have 0 here.
  key.key.repeat = 1;
  Push(key);
  Frame();
  EXPECT_TRUE(input.KeyPressed(Engine::Key::A));
  Frame();
  EXPECT_TRUE(input.IsKeyDown(Engine::Key::A));
  EXPECT_FALSE(input.KeyPressed(Engine::Key::A));
  key.type = SDL_KEYUP;
  key.key.repeat = 0;
  Push(key);
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_PRINTSCREEN;  // The world has no such key.
  Push(key);
  Frame();
  EXPECT_TRUE(input.KeyReleased(Engine::Key::A));
  // A key with no match must be dropped, not recorded as Unknown.
  EXPECT_FALSE(input.IsKeyDown(Engine::Key::Unknown));
}

// Defined last, since the suite shares one window and this one stays closed.
TEST_F(WindowTest, ClosingTheWindowEndsThePlay) {
  EXPECT_TRUE(window->IsOpen());
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  Frame();
  EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace Tests
