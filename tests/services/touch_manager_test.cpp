/*
 * Feeds pointer input to the touch service and checks which events it raises, in what order and
 * with what values. A recorder subscribes to the service's events and turns each into a line of
 * text; Frame runs one frame and takes the lines written since the last take, so a test can
 * compare a whole frame at once. Between them the tests follow a touch from begin through drags
 * and two joysticks to release and click. The service has to exist before the recorder, which
 * subscribes in its constructor and keeps a reference.
 */
#include "framework/services/touch/touch_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/core/observer_handle_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
using testing::Contains;
using testing::Not;

/// Writes down every event of the touch service, one line each.
class Recorder final : public Tracked,
                       public IOnTouchBegin,
                       public IOnTouchCurrent,
                       public IOnTouchEnd,
                       public IOnTouchCurrentEndUpdate,
                       public IOnTouchBeginHorizontal,
                       public IOnTouchCurrentHorizontal,
                       public IOnTouchEndHorizontal,
                       public IOnTouchBeginVertical,
                       public IOnTouchCurrentVertical,
                       public IOnTouchEndVertical,
                       public IOnTouchJoystick,
                       public IOnTouchJoystick2,
                       public IOnTouchClick {
 public:
  explicit Recorder(ITouchManager& touch) : touch(touch) {
    handles.Observe<IOnTouchBegin>(touch.OnTouchBegin, *this);
    handles.Observe<IOnTouchCurrent>(touch.OnTouchCurrent, *this);
    handles.Observe<IOnTouchEnd>(touch.OnTouchEnd, *this);
    handles.Observe<IOnTouchCurrentEndUpdate>(touch.OnTouchCurrentEndUpdate, *this);
    handles.Observe<IOnTouchBeginHorizontal>(touch.OnTouchBeginHorizontal, *this);
    handles.Observe<IOnTouchCurrentHorizontal>(touch.OnTouchCurrentHorizontal, *this);
    handles.Observe<IOnTouchEndHorizontal>(touch.OnTouchEndHorizontal, *this);
    handles.Observe<IOnTouchBeginVertical>(touch.OnTouchBeginVertical, *this);
    handles.Observe<IOnTouchCurrentVertical>(touch.OnTouchCurrentVertical, *this);
    handles.Observe<IOnTouchEndVertical>(touch.OnTouchEndVertical, *this);
    handles.Observe<IOnTouchJoystick>(touch.OnTouchJoystick, *this);
    handles.Observe<IOnTouchJoystick2>(touch.OnTouchJoystick2, *this);
    handles.Observe<IOnTouchClick>(touch.OnTouchClick, *this);
  }

  void Do(On<IOnTouchBegin>, Vec2 p, bool isUI) override {
    // The touch starts only once every observer has heard of it.
    Write("begin {:g},{:g} ui={}{}", p.x, p.y, isUI, touch.IS_TouchNow() ? " touching" : "");
  }
  void Do(On<IOnTouchCurrent>, Vec2 p) override { Write("current {:g},{:g}", p.x, p.y); }
  void Do(On<IOnTouchEnd>, Vec2 p) override { Write("end {:g},{:g}", p.x, p.y); }
  void Do(On<IOnTouchCurrentEndUpdate>, Vec2 p) override { Write("endUpdate {:g},{:g}", p.x, p.y); }
  void Do(On<IOnTouchBeginHorizontal>, bool isToRight) override {
    Write("beginH right={}", isToRight);
  }
  // The move is the change since the last frame in screen heights, for the horizontal axis too: 96
  // pixels to the right on a screen 960 high give 0.1000.
  void Do(On<IOnTouchCurrentHorizontal>, float move) override { Write("currentH {:.4f}", move); }
  void Do(On<IOnTouchEndHorizontal>) override { Write("endH"); }
  void Do(On<IOnTouchBeginVertical>, bool isToTop) override { Write("beginV top={}", isToTop); }
  void Do(On<IOnTouchCurrentVertical>, float move) override { Write("currentV {:.4f}", move); }
  void Do(On<IOnTouchEndVertical>) override { Write("endV"); }
  void Do(On<IOnTouchJoystick>, Vec2 offset) override {
    Write("joystick {:.3f},{:.3f}", offset.x, offset.y);
  }
  // The centre is reported as well because it follows the finger: once the finger is more than a
  // radius away, the centre is pulled along to stay exactly one radius behind.
  void Do(On<IOnTouchJoystick2>, Vec2 offset, Vec2 centre) override {
    Write("joystick2 {:.3f},{:.3f} at {:.2f},{:.2f}", offset.x, offset.y, centre.x, centre.y);
  }
  // The duration runs from the frame of the begin to the frame of the release.
  void Do(On<IOnTouchClick>, Vec2 p, float dur) override {
    Write("click {:g},{:g} {:.2f}s", p.x, p.y, dur);
  }

  // Empties the list as it returns it, so each call yields just the lines written since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  template <class... Args>
  void Write(fmt::format_string<Args...> format, Args&&... args) {
    lines.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  ITouchManager& touch;
  ObserverHandleManager handles;
  std::vector<std::string> lines;
};

/// The screen is 540 by 960, with a panel of the user interface around (270, 880). The joystick's
/// radius is 162 pixels, the floating one's 82.56, and a
/// click may end 9.6 pixels away.
class TouchManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    // The button is offset 400 from the middle of the screen at (270, 480). With its size of 100
    // it covers x from 220 to 320 and y from 830 to 930.
    LoadObjects(R"([{"name": "Touch", "components": {"TouchManager": {}}},
      {"name": "Bar", "components": {"Canvas": {}}, "children": [{"name": "Button", "components": {
        "RectTransform": {"anchoredPosition": [0, 400], "sizeDelta": [100, 100]}, "Image": {}}}]}])");
    touch = &The<TouchManager>("Touch");
    recorder = std::make_unique<Recorder>(*touch);
    Step();
  }

  Input& GetInput() { return GetWorld().Get<Input>(); }
  // Input given here takes effect in the next frame that runs, so a test sets the pointer first
  // and then calls Frame.
  void Down(Vec2 p) { GetInput().PointerDown(Pointer::Mouse(), p); }
  void Move(Vec2 p) { GetInput().PointerMove(Pointer::Mouse(), p); }
  void Up(Vec2 p) { GetInput().PointerUp(Pointer::Mouse(), p); }
  std::vector<std::string> Frame() {
    Step();
    return recorder->Take();
  }

  ITouchManager* touch = nullptr;
  std::unique_ptr<Recorder> recorder;
};

using Lines = std::vector<std::string>;

TEST_F(TouchManagerTest, AStillTapIsABeginThenAnEndWithJoysticksAtZeroAndAClick) {
  Down({100, 200});
  EXPECT_EQ(Frame(), Lines({"begin 100,200 ui=false"}));
  EXPECT_TRUE(touch->IS_TouchNow());
  EXPECT_EQ(Frame(), Lines({"current 100,200", "endUpdate 100,200"}));
  Run(0.5f);
  // Drops the lines of the thirty still frames, so that the next comparison sees the release
  // alone.
  recorder->Take();
  Up({105, 195});
  // The duration is 32 frames after the begin: one still frame, thirty in Run and the release
  // itself, or 32/60 = 0.53 s. The release is 5 pixels off on each axis, which is within the click
  // limit and opens no drag.
  EXPECT_EQ(Frame(), Lines({"end 105,195", "joystick 0.000,0.000",
                            "joystick2 0.000,0.000 at 100.00,200.00", "click 105,195 0.53s"}));
  EXPECT_FALSE(touch->IS_TouchNow());
  EXPECT_EQ(Frame(), Lines());
}

TEST_F(TouchManagerTest, ABeginSaysWhetherItLandedOnTheUserInterface) {
  Down({270, 880});
  EXPECT_EQ(Frame(), Lines({"begin 270,880 ui=true"}));
  Up({270, 880});
  EXPECT_THAT(Frame(), Contains("click 270,880 0.02s")) << "and is a touch like any other";
  // Below the lower edge of the button at 830, so the touch misses the panel.
  Down({270, 700});
  EXPECT_EQ(Frame(), Lines({"begin 270,700 ui=false"}));
}

TEST_F(TouchManagerTest, APressAndReleaseInOneFrameAreTwoFrames) {
  Down({10, 10});
  Up({10, 10});
  EXPECT_EQ(Frame(), Lines({"begin 10,10 ui=false"}));
  // The release is held back for a frame, so that observers see a begin and an end in separate
  // frames even for the quickest tap. The duration is therefore 1/60 s, printed as 0.02.
  EXPECT_EQ(Frame(), Lines({"end 10,10", "joystick 0.000,0.000",
                            "joystick2 0.000,0.000 at 10.00,10.00", "click 10,10 0.02s"}));
}

TEST_F(TouchManagerTest, DragsOpenTurnRoundAndCloseWhenTheFingerStandsStill) {
  Down({100, 100});
  Frame();
  Move({196, 100});
  // The first joystick measures from the start: 96 / 162 = 0.593. The floating one is past its
  // radius of 82.56, so it gives a unit vector and its centre moves to 196 - 82.56 = 113.44.
  EXPECT_EQ(Frame(), Lines({"current 196,100", "beginH right=true", "currentH 0.1000",
                            "joystick 0.593,0.000", "joystick2 1.000,0.000 at 113.44,100.00",
                            "endUpdate 196,100"}));
  Move({148, 100});
  // Turning round closes the drag and opens the opposite one in the same frame. The floating
  // centre stays put, as the finger is now within its radius: (148 - 113.44) / 82.56 = 0.419.
  EXPECT_EQ(Frame(), Lines({"current 148,100", "endH", "beginH right=false", "currentH -0.0500",
                            "joystick 0.296,0.000", "joystick2 0.419,0.000 at 113.44,100.00",
                            "endUpdate 148,100"}));
  // Still for 1/60 s, then for 2/60 s: that is past 0.03 s, and closes the drag once.
  EXPECT_EQ(Frame(), Lines({"current 148,100", "endUpdate 148,100"}));
  EXPECT_EQ(Frame(), Lines({"current 148,100", "endH", "endUpdate 148,100"}));
  EXPECT_EQ(Frame(), Lines({"current 148,100", "endUpdate 148,100"}));

  Move({148, 110});
  EXPECT_THAT(Frame(), Contains("beginV top=true"));
  Up({148, 0});
  // Only the vertical drag is open, so only endV appears. The joysticks return to zero, while the
  // floating centre is reported where the drag had left it.
  EXPECT_EQ(Frame(), Lines({"end 148,0", "endV", "joystick 0.000,0.000",
                            "joystick2 0.000,0.000 at 113.44,100.00"}))
      << "a release far from the start is no click";
}

TEST_F(TouchManagerTest, AClickEndsWithinAHundredthOfTheScreenHeightOnEachAxis) {
  struct Case {
    Vec2 offset;
    bool isClick;
  };
  // The limit applies to each axis separately: (9.5, 9.5) is about 13.4 pixels from the start and
  // still a click, while 9.7 on one axis alone is not.
  for (const Case& c : {Case{{9.5f, 0}, true}, Case{{0, -9.5f}, true}, Case{{9.5f, 9.5f}, true},
                        Case{{9.7f, 0}, false}, Case{{0, 9.7f}, false}, Case{{-9.7f, 5}, false}}) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    Down({200, 300});
    Frame();
    Up(Vec2(200, 300) + c.offset);
    const Lines release = Frame();
    // A release without an open drag writes an end and two joystick lines, and a click adds the
    // fourth. The finger jumps to its offset at release, so no drag line gets into the count.
    EXPECT_EQ(release.size(), c.isClick ? 4u : 3u);
    if (c.isClick) {
      EXPECT_THAT(release.back(), testing::StartsWith("click"));
    }
  }
}

TEST_F(TouchManagerTest, ADragClosesAfterThreeHundredthsOfASecondWithoutAMove) {
  // Still frames of 0.015 s reach 0.03 s exactly in the second; one of 0.025 s stays below.
  for (const float frame : {0.015f, 0.025f}) {
    SCOPED_TRACE(frame);
    Down({100, 100});
    Frame();
    // Steps by the frame length under test, where Frame would use the default one.
    const auto dragFrame = [&](Vec2 p) {
      Move(p);
      Step(1, frame);
      return recorder->Take();
    };
    EXPECT_THAT(dragFrame({110, 100}), Contains("beginH right=true"));
    EXPECT_THAT(dragFrame({110, 100}), Not(Contains("endH")));
    // The move sets the wait back to zero. Without that, the next still frame would bring it to
    // 0.03 s or 0.05 s and close the drag one frame early.
    EXPECT_THAT(dragFrame({120, 100}), Not(Contains("endH")));
    EXPECT_THAT(dragFrame({120, 100}), Not(Contains("endH"))) << "a move starts the wait again";
    EXPECT_THAT(dragFrame({120, 100}), Contains("endH"));
    // Ends the touch and clears its lines, so the second frame length starts afresh.
    Up({120, 100});
    Frame();
  }
}

TEST_F(TouchManagerTest, JoysticksAreUnitVectorsBeyondTheirRadiusAndTinyMovesCount) {
  Down({0, 0});
  Frame();
  Move({0, 0.0001f});
  EXPECT_THAT(Frame(), Contains("beginV top=true")) << "a ten-thousandth of a pixel is a move";
  // Movement is measured from the last position, not from the start: this step is 0.00005, below
  // the threshold, although the finger is 0.00015 from where it went down.
  Move({0, 0.00015f});
  EXPECT_EQ(Frame(), Lines({"current 0,0.00015", "endUpdate 0,0.00015"})) << "less is none";
  Move({0, 500});
  const Lines far = Frame();
  EXPECT_THAT(far, Contains("joystick 0.000,1.000"));
  // The centre trails the finger by one radius: 500 - 82.56 = 417.44.
  EXPECT_THAT(far, Contains("joystick2 0.000,1.000 at 0.00,417.44"));
}

TEST_F(TouchManagerTest, WithTimeStoppedADragStaysOpenUntilRelease) {
  // The wait that closes a still drag counts scaled time, so at scale zero it does not advance
  // however many frames pass. Release does not depend on it.
  GetWorld().GetTime().SetScale(0);
  Down({0, 0});
  Frame();
  Move({10, 0});
  Frame();
  Run(1);
  EXPECT_THAT(recorder->Take(), Not(Contains("endH")));
  Up({10, 0});
  EXPECT_THAT(Frame(), Contains("endH"));
}

TEST_F(TouchManagerTest, ResettingTheFloatingJoystickCentresItOnTheFinger) {
  Down({0, 0});
  Frame();
  Move({40, 0});
  Frame();
  // Reports at once, within the call, so the lines are taken without running a frame. Before it
  // the centre was still at the start, since 40 pixels is inside the radius.
  touch->Joystick2_reset();
  EXPECT_EQ(recorder->Take(), Lines({"joystick2 0.000,0.000 at 40.00,0.00"}));
}

}  // namespace
}  // namespace Tests
