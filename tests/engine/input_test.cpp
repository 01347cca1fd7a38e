/*
 * Feeds pointer and key events to Input and checks what each following frame reports. Events wait
 * in a queue, and a step takes them in order but stops before one that would hide an edge already
 * shown in that frame. A quick press and release is therefore seen over two frames. Losing focus
 * releases whatever is held, by the same path.
 */
#include "engine/input/input.h"

#include "tests/support/world_test.h"

namespace Tests {
namespace {

class InputTest : public WorldTest {
 protected:
  Input& In() { return GetWorld().Get<Input>(); }

  /// What a frame reported: began, touching, ended.
  struct Frame {
    // A touch begins with began and touching both true, and ends in a frame where touching is
    // already false.
    bool began, touching, ended;
    bool operator==(const Frame&) const = default;
  };
  Frame StepAndRead() {
    Step();
    return {In().TouchBegan(), In().IsTouching(), In().TouchEnded()};
  }
};

constexpr Pointer kMouse = Pointer::Mouse();

TEST_F(InputTest, PressAndReleaseTogetherAreTwoFrames) {
  // Three events before one step: the press shows in frame one, the release in frame two, the new
  // press in frame three. Frame four has nothing left to take and only reports the hold.
  In().PointerDown(kMouse, {10, 20});
  In().PointerUp(kMouse, {12, 22});
  In().PointerDown(kMouse, {30, 40});

  EXPECT_EQ(StepAndRead(), (Frame{true, true, false}));
  EXPECT_EQ(In().TouchPosition(), Vec2(10, 20));
  EXPECT_EQ(StepAndRead(), (Frame{false, false, true}));
  EXPECT_EQ(In().TouchPosition(), Vec2(12, 22));
  EXPECT_EQ(StepAndRead(), (Frame{true, true, false}));
  EXPECT_EQ(In().TouchPosition(), Vec2(30, 40));
  EXPECT_EQ(StepAndRead(), (Frame{false, true, false}));
  EXPECT_EQ(In().PendingEvents(), 0u);
}

TEST_F(InputTest, HeldTouchFollowsItsMoves) {
  In().PointerDown(kMouse, {0, 0});
  Step();
  // Moves are not edges, so both are taken in one frame and the last position wins.
  In().PointerMove(kMouse, {5, 5});
  In().PointerMove(kMouse, {7, 9});
  EXPECT_EQ(StepAndRead(), (Frame{false, true, false}));
  EXPECT_EQ(In().TouchPosition(), Vec2(7, 9));
}

TEST_F(InputTest, FollowsOnlyThePointerThatWentDownFirst) {
  // A finger that the platform also reports as a mouse, and a second finger.
  In().PointerDown(Pointer::Finger(3), {100, 100});
  In().PointerDown(kMouse, {100, 100});
  In().PointerDown(Pointer::Finger(4), {300, 300});
  EXPECT_EQ(StepAndRead(), (Frame{true, true, false}));

  // Moves and releases of pointers that are not followed change nothing: the touch goes on and
  // takes its position from finger 3 alone.
  In().PointerMove(Pointer::Finger(4), {310, 310});
  In().PointerUp(kMouse, {100, 100});
  In().PointerUp(Pointer::Finger(4), {310, 310});
  In().PointerMove(Pointer::Finger(3), {120, 90});
  EXPECT_EQ(StepAndRead(), (Frame{false, true, false}));
  EXPECT_EQ(In().TouchPosition(), Vec2(120, 90));

  In().PointerUp(Pointer::Finger(3), {121, 91});
  EXPECT_EQ(StepAndRead(), (Frame{false, false, true}));
  // One more frame shows that the other pointers left no press or release behind.
  EXPECT_EQ(StepAndRead(), (Frame{false, false, false}));
}

TEST_F(InputTest, LosingFocusMidDragReleasesWhereTheTouchWas) {
  In().PointerDown(kMouse, {50, 60});
  In().KeyDown(Key::Space);
  // The release comes behind the press still waiting, so the press is seen first. It has no
  // position of its own and uses the last one, (50, 60).
  In().LoseFocus();
  EXPECT_EQ(StepAndRead(), (Frame{true, true, false}));
  EXPECT_TRUE(In().KeyPressed(Key::Space));

  EXPECT_EQ(StepAndRead(), (Frame{false, false, true}));
  EXPECT_EQ(In().TouchPosition(), Vec2(50, 60));
  EXPECT_TRUE(In().KeyReleased(Key::Space));
  EXPECT_FALSE(In().IsKeyDown(Key::Space));

  // The button's own release, arriving late, belongs to no touch.
  In().PointerUp(kMouse, {55, 65});
  EXPECT_EQ(StepAndRead(), (Frame{false, false, false}));
}

TEST_F(InputTest, KeysReportEachEdgeInItsOwnFrame) {
  In().KeyDown(Key::A);
  // Makes no second edge, so the release below is still A's next change.
  In().KeyDown(Key::A);  // Repeats while held.
  In().KeyUp(Key::A);
  // A different key, yet it may not overtake the release of A queued before it.
  In().KeyDown(Key::Escape);
  Step();
  EXPECT_TRUE(In().KeyPressed(Key::A));
  EXPECT_TRUE(In().IsKeyDown(Key::A));
  EXPECT_FALSE(In().IsKeyDown(Key::Escape)) << "waits behind the release of A";

  // Both remaining events fit in this frame, as they are edges of different keys.
  Step();
  EXPECT_TRUE(In().KeyReleased(Key::A));
  EXPECT_FALSE(In().IsKeyDown(Key::A));
  EXPECT_TRUE(In().KeyPressed(Key::Escape));

  Step();
  EXPECT_FALSE(In().KeyPressed(Key::Escape));
  EXPECT_TRUE(In().IsKeyDown(Key::Escape));
}

}  // namespace
}  // namespace Tests
