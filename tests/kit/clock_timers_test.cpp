// Clock timers: the green phase, the red phase, and what a timer shows between shows.
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/kit/timers/clock_timer_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class ClockTimers : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
      {"name": "Canvas", "components": {"Canvas": {"screenMatch": "ConstantPixelSize",
                                                  "scaleFactor": 2}}, "children": [
        {"name": "Timers", "components": {"ClockTimerFactory": {"sablon": "@Timer"},
                                          "ClockTimerManager": {}}},
        {"name": "Timer", "active": false, "components": {"RectTransform": {},
          "ClockTimer": {"krugGreen": "@Green", "krugGreenPolosa": "@Ring",
                         "krugRedS": ["@Red0", "@Red1", "@Red2"]}},
         "children": [{"name": "Green", "components": {"RectTransform": {}, "Image": {}}},
                      {"name": "Ring", "components": {"RectTransform": {}, "Image": {}}},
                      {"name": "Red0", "rotation": [0, 0, 30],
                       "components": {"RectTransform": {}, "Image": {}}},
                      {"name": "Red1", "components": {"RectTransform": {}, "Image": {}}},
                      {"name": "Red2", "components": {"RectTransform": {}, "Image": {}}}]}]}
    ])");
    Step();
  }

  ClockTimer& Show(float p1, float d1, float p2, float d2, int n) {
    auto& timer = static_cast<ClockTimer&>(
        The<ClockTimerManager>("Timers").Show_ClockTimer(kZero, p1, d1, p2, d2, n));
    return timer;
  }
  /// Which parts show: green circle, ring, and the three red pictures.
  static std::string Shown(ClockTimer& timer) {
    std::string parts;
    parts += timer.krugGreen->IsActiveSelf() ? 'G' : '-';
    parts += timer.krugGreenPolosa->IsActiveSelf() ? 'R' : '-';
    for (std::size_t i = 0; i < timer.krugRedS.size(); ++i) {
      parts += timer.krugRedS[i]->IsActiveSelf() ? static_cast<char>('0' + i) : '-';
    }
    return parts;
  }
  static float Fill(ClockTimer& timer) {
    return timer.krugGreenPolosa->Require<Image>().FillAmount();
  }
};

TEST_F(ClockTimers, TheRingFillsWhatIsLeftThenTheRedPictureShakesThenAllHides) {
  auto& pool = *GetWorld().CurrentScene().GetContainer().Resolve<ClockTimer::Factory>();
  EXPECT_EQ(pool.TotalCount(), 10);
  ClockTimer& timer = Show(0.25f, 8, 0.5f, 4, 2);
  EXPECT_EQ(Shown(timer), "GR---");
  EXPECT_FLOAT_EQ(Fill(timer), 0.25f);
  Run(3);
  EXPECT_NEAR(Fill(timer), 0.625f, 0.01f);  // linear, over the 6 s that were left
  Run(3.1f);
  EXPECT_EQ(Shown(timer), "----2");
  // It shakes ten times a second to a fifth of its size either way, on every axis alike.
  float most = 0;
  int turns = 0;
  float last = 0;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    const Vec3 off = timer.krugRedS[2]->LocalScale() - kOne;
    EXPECT_FLOAT_EQ(off.x, off.y);
    most = std::max(most, std::abs(off.x));
    if (off.x * last < 0) ++turns;
    if (off.x != 0) last = off.x;
  }
  EXPECT_NEAR(most, 0.2f, 0.01f);
  EXPECT_GE(turns, 14);
  EXPECT_LE(turns, 18);
  Run(0.13f);
  EXPECT_EQ(Shown(timer), "----2");
  Run(0.3f);
  EXPECT_EQ(Shown(timer), "-----");  // two seconds of shaking: half of 4 was left
  EXPECT_EQ(timer.krugRedS[2]->LocalScale(), kOne);
  EXPECT_TRUE(timer.IsLent());  // it stays out until its caller hides it
}

TEST_F(ClockTimers, PictureZeroTurnsOverFiftyTimesInFifteenSecondsWhateverIsLeft) {
  ClockTimer& timer = Show(1, 5, 0, 2, 0);
  Step();
  EXPECT_EQ(Shown(timer), "--0--");
  // From where it stands, half a turn in 0.3 s, linear, each repeat from its start again.
  Step(8);
  EXPECT_NEAR(timer.krugRedS[0]->LocalEuler().z, 120, 0.5f);
  Step(18);
  EXPECT_NEAR(timer.krugRedS[0]->LocalEuler().z, 120, 0.5f);
  Run(14.35f);
  EXPECT_EQ(Shown(timer), "--0--");
  Run(0.4f);
  EXPECT_EQ(Shown(timer), "-----");
}

TEST_F(ClockTimers, FinishedPhasesShowNothingAndAReshowStartsFromAllHidden) {
  ClockTimer& timer = Show(1, 5, 1, 5, 1);
  Step();
  EXPECT_EQ(Shown(timer), "-----");

  // Shown again part-way through its red phase, the timer drops that picture before the new
  // show, even though the new show skips the green phase.
  timer.Show_ClockTimer(Vec2(0), 1, 1, 0, 10, 1);
  Step();
  EXPECT_EQ(Shown(timer), "---1-");
  timer.Show_ClockTimer(Vec2(0), 1, 1, 0, 10, 2);
  EXPECT_EQ(Shown(timer), "-----");
  Step();
  EXPECT_EQ(Shown(timer), "----2");
  timer.Hide_ClockTimer();
  EXPECT_FALSE(timer.IsLent());
  EXPECT_FALSE(timer.GetObject().IsActive());
}

TEST_F(ClockTimers, ARedPictureThatIsNotThereIsAnIndexError) {
  EXPECT_THROW(Show(0, 1, 0, 1, 3), std::out_of_range);
  EXPECT_THROW(Show(1, 1, 1, 1, -1), std::out_of_range);
}

TEST_F(ClockTimers, ATimerStandsOverItsWorldPointOnTheCanvas) {
  ClockTimer& timer = static_cast<ClockTimer&>(
      The<ClockTimerManager>("Timers").Show_ClockTimer(Vec3(0, 0, 0), 0, 1, 0, 1, 1));
  const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(kZero);
  const float scale = The<Canvas>("Canvas").ScaleFactor();
  EXPECT_EQ(timer.GetObject().Require<RectTransform>().AnchoredPosition(),
            Vec2(screen.x, screen.y) / scale);
}

}  // namespace
}  // namespace Tests
