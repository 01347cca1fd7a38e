#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "framework/core/observer_handle_manager.h"
#include "framework/services/swipe/i_swipe_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class Swipes final : public Tracked, public IOnSwipe {
 public:
  void Do(On<IOnSwipe>, Vec2 vectorSwipe) override { seen.push_back(vectorSwipe); }
  std::vector<Vec2> Take() { return std::exchange(seen, {}); }

 private:
  std::vector<Vec2> seen;
};

/// Frames of 1/16 s on a screen 1000 pixels high, fed through the engine's input.
class SwipeTest : public WorldTest {
 protected:
  static constexpr float kTick = 0.0625f;

  /// The detector is its component's member.
  void Place(std::string_view detector) {
    options.screenSize = {500, 1000};
    LoadObjects(fmt::format(R"([{{"name": "Touch", "components": {{"TouchManager": {{}}}}}},
                               {{"name": "Swipe", "components": {{{}}}}}])",
                            detector));
    handles.Observe<IOnSwipe>(The<ISwipeManager>("Swipe").OnSwipe, swipes);
    Tick();
  }

  Input& GetInput() { return GetWorld().Get<Input>(); }
  void Tick(int frames = 1) { Step(frames, kTick); }
  /// The finger goes down there, and is held there for that many frames.
  void Press(Vec2 p, int heldFrames) {
    GetInput().PointerDown(Pointer::Mouse(), p);
    Tick(1 + heldFrames);
  }
  void HoldAt(Vec2 p, int frames = 1) {
    GetInput().PointerMove(Pointer::Mouse(), p);
    Tick(frames);
  }
  void Lift(Vec2 p) {
    GetInput().PointerUp(Pointer::Mouse(), p);
    Tick();
  }

  Swipes swipes;
  ObserverHandleManager handles;
};

using Vectors = std::vector<Vec2>;

TEST_F(SwipeTest, FastDragsCountFromWhereTheFingerWasAFifthOfASecondAgo) {
  Place(R"("SwipeFastManager": {})");
  Press({0, 0}, 5);
  EXPECT_EQ(swipes.Take(), Vectors()) << "a finger that stands still";

  HoldAt({0, 39});
  EXPECT_EQ(swipes.Take(), Vectors()) << "below 0.04 screen heights";
  // Each sample at least 0.2 s old and still 40 pixels away is a swipe, in the same frame.
  HoldAt({0, 80});
  EXPECT_EQ(swipes.Take(), Vectors({{0, 80}, {0, 80}, {0, 80}}));
  Lift({0, 80});
  EXPECT_EQ(swipes.Take(), Vectors({{0, 80}})) << "released within 1 s: the whole flick";

  Press({0, 0}, 5);
  HoldAt({0, 40});
  EXPECT_EQ(swipes.Take(), Vectors({{0, 40}, {0, 40}})) << "0.04 screen heights exactly";
}

TEST_F(SwipeTest, AFastDragWaitsUntilItsStartIsAFifthOfASecondOld) {
  Place(R"("SwipeFastManager": {})");
  // Frames of 0.03 s: the press, three samples at the start, then the finger far away.
  constexpr float kShortFrame = 0.03f;
  GetInput().PointerDown(Pointer::Mouse(), {0, 0});
  Step(4, kShortFrame);
  GetInput().PointerMove(Pointer::Mouse(), {0, 100});
  Step(4, kShortFrame);
  EXPECT_EQ(swipes.Take(), Vectors()) << "at 0.21 s the first sample is 0.18 s old";
  Step(1, kShortFrame);
  EXPECT_EQ(swipes.Take(), Vectors({{0, 100}}));
}

TEST_F(SwipeTest, FlicksAtReleaseNeedAShortTouchAndEightPixels) {
  Place(R"("SwipeFastManager": {})");
  struct Case {
    int heldFrames;
    float distance;
    Vectors expected;
  };
  for (const Case& c : {Case{2, 8, {{0, 8}}}, Case{2, 7.9f, {}}, Case{15, 8, {{0, 8}}},
                        Case{16, 8, {}}, Case{0, 100, {}}, Case{1, 100, {}}}) {
    SCOPED_TRACE(testing::Message() << c.heldFrames << " frames, " << c.distance << " pixels");
    Press({0, 500}, c.heldFrames);
    Lift({0, 500 + c.distance});
    EXPECT_EQ(swipes.Take(), c.expected);
  }
}

TEST_F(SwipeTest, ASwipeAtReleaseCoversItsDistanceInTheLastWindow) {
  Place(R"("SwipeManager": {})");
  struct Case {
    int stillFrames;  ///< Held at the start, before the finger moves.
    float distance;   ///< Covered in three even steps, the last at release.
    bool isSwipe;
  };
  // A window of 0.238 s reaches back three samples: 150 pixels are needed. A touch of two samples
  // lasts 0.1875 s with its release, and needs 150 x 0.1875 / 0.238 = 118.1.
  for (const Case& c :
       {Case{5, 150, true}, Case{5, 149, false}, Case{0, 119, true}, Case{0, 118, false}}) {
    SCOPED_TRACE(testing::Message() << c.stillFrames << " still frames, " << c.distance);
    Press({0, 0}, c.stillFrames);
    if (c.stillFrames == 0) {
      HoldAt({0, 0});
      HoldAt({0, c.distance / 3});
    } else {
      HoldAt({0, c.distance / 3});
      HoldAt({0, c.distance * 2 / 3});
    }
    Lift({0, c.distance});
    EXPECT_EQ(swipes.Take(), c.isSwipe ? Vectors({{0, c.distance}}) : Vectors());
  }
}

TEST_F(SwipeTest, ATouchOfOneSampleLeavesNothingForTheNext) {
  Place(R"("SwipeManager": {})");
  Press({0, 0}, 1);
  Lift({0, 0});
  Press({0, 500}, 1);
  Lift({0, 900});
  EXPECT_EQ(swipes.Take(), Vectors());
}

}  // namespace
}  // namespace Tests
