// Value followers, stepped by their service in real frames.
#include <gmock/gmock.h>

#include "framework/kit/followers/do_matt_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
using testing::ElementsAre;

// Steps value followers through their manager frame by frame and checks what their callbacks hear.
// A follower gets a speed, a callback and perhaps a fade, and starts moving once `Set_need` gives
// it a target. Each frame then moves `posNow` and passes it to the callback until it arrives. A
// frame lasts 0.1 s, so at speed 10 a full step is one unit, and the expected numbers rest on
// that.
class Followers : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Services", "components": {"DoMattManager": {}}}])");
  }
  DoMattManager& Manager() { return The<DoMattManager>("Services"); }
  void Frame() { Step(1, 0.1f); }
};

TEST_F(Followers, AFloatMovesAtItsSpeedAndTheFifthStepArrives) {
  DoMatt_float& follower = Manager().Create_DoMatt_float();
  std::vector<float> heard;
  follower.speed = 10;
  follower.callback = [&](float value) { heard.push_back(value); };
  Frame();  // Still until it has a target.
  follower.Set_need(5);
  // Seven frames for a way of five units: the last two must stay silent, as a follower that has
  // arrived no longer calls back.
  for (int i = 0; i < 7; ++i) Frame();
  ASSERT_EQ(heard.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(heard[i], i + 1.0f, 1e-4f);
  EXPECT_EQ(heard.back(), 5.0f);
  EXPECT_FALSE(follower.isNeedMove);

  // A step longer than the way left lands on the target, and steps are in scaled time.
  follower.Set_need(5.5f);
  Frame();
  EXPECT_EQ(heard.back(), 5.5f);
  follower.Set_need(9);
  // At half scale a frame covers 10 * 0.1 * 0.5 = 0.5, which takes 5.5 to 6.
  GetWorld().GetTime().SetScale(0.5f);
  Frame();
  EXPECT_NEAR(heard.back(), 6, 1e-4f);
}

TEST_F(Followers, APointMovesInAStraightLineAndOneSetToItselfArrivesInOneStep) {
  DoMatt_vector3& follower = Manager().Create_DoMatt_vector3();
  std::vector<Vec3> heard;
  follower.speed = 10;
  follower.callback = [&](Vec3 value) { heard.push_back(value); };
  follower.posNow = Vec3(0, 0, 0);
  Frame();  // Still until it has a target.
  // The way is 5 units long, so one step is a fifth of it: (0.6, 0, 0.8).
  follower.Set_need(Vec3(3, 0, 4));
  Frame();
  Frame();
  EXPECT_NEAR(glm::distance(heard.at(0), Vec3(0.6f, 0, 0.8f)), 0, 1e-4f);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(heard.size(), 5u);  // One unit a step, and the fifth arrives.
  EXPECT_EQ(heard.back(), Vec3(3, 0, 4));

  heard.clear();
  // With no distance left there is no direction to normalise. The follower must still call back
  // once, with the unchanged point, and then stop.
  follower.Set_need(follower.posNow);
  Frame();
  Frame();
  EXPECT_THAT(heard, ElementsAre(Vec3(3, 0, 4)));
}

TEST_F(Followers, EasingInStartsFromStandstillAndAReversalStartsItAgain) {
  DoMatt_float& follower = Manager().Create_DoMatt_float();
  std::vector<float> heard;
  follower.speed = 10;
  follower.callback = [&](float value) { heard.push_back(value); };
  follower.Set_fade(1);
  follower.Set_need(10);
  Frame();
  // The ramp is at 0 in the first frame, so the callback is called but the value hasn't moved.
  EXPECT_EQ(heard.at(0), 0.0f);
  for (int i = 0; i < 4; ++i) Frame();
  const float rampBefore = follower.SpeedFade();
  EXPECT_GT(rampBefore, 0.5f);
  EXPECT_GT(follower.posNow, 0.0f);
  const float before = follower.posNow;

  // The ramp starts again from 0 and has run for one frame since.
  follower.Set_need(-10);
  Frame();
  EXPECT_LT(follower.SpeedFade(), 0.25f);
  // The first frame after the turn may hardly move, so the position is compared only after a
  // second one.
  Frame();
  EXPECT_LT(follower.posNow, before);

  follower.Set_fade(0);  // Off: full speed at once, whatever the ramp says.
  const float now = follower.posNow;
  Frame();
  EXPECT_NEAR(follower.posNow, now - 1, 1e-4f);
}

TEST_F(Followers, OneThatArrivedWhileEasingInMovesAgainAtTheNextTarget) {
  for (bool isFloat : {true, false}) {
    int calls = 0;
    float at = 0;
    DoMatt_float* number = nullptr;
    DoMatt_vector3* point = nullptr;
    if (isFloat) {
      number = &Manager().Create_DoMatt_float();
      number->speed = 10;
      number->callback = [&](float value) { ++calls, at = value; };
      number->Set_fade(5);
      number->Set_need(0.3f);
    } else {
      point = &Manager().Create_DoMatt_vector3();
      point->speed = 10;
      point->callback = [&](Vec3 value) { ++calls, at = value.x; };
      point->Set_fade(5);
      point->Set_need(Vec3(0.3f, 0, 0));
    }
    // Exact equality works because the last step lands on the target itself. Arriving this early
    // leaves the ramp unfinished, and the next target must still get the follower moving.
    ASSERT_TRUE(RunUntil([&] { return at == 0.3f; }, 5)) << isFloat;  // Well within the 5 s ramp.
    if (isFloat) {
      number->Set_need(3);
    } else {
      point->Set_need(Vec3(3, 0, 0));
    }
    Run(3);
    EXPECT_GT(at, 0.5f) << isFloat;
  }
}

TEST_F(Followers, AtFullSpeedAReversalKeepsItsSpeedAndEachArrivalEasesTheNextStart) {
  for (bool isFloat : {true, false}) {
    float at = 0;
    DoMatt_float* number = nullptr;
    DoMatt_vector3* point = nullptr;
    const auto go = [&](float to) {
      if (isFloat) {
        number->Set_need(to);
      } else {
        point->Set_need(Vec3(to, 0, 0));
      }
    };
    if (isFloat) {
      number = &Manager().Create_DoMatt_float();
      number->speed = 10;
      number->callback = [&](float value) { at = value; };
      number->Set_fade(0.2f);
    } else {
      point = &Manager().Create_DoMatt_vector3();
      point->speed = 10;
      point->callback = [&](Vec3 value) { at = value.x; };
      point->Set_fade(0.2f);
    }
    go(100);
    Run(0.5f);  // The ramp is done: one unit a frame.
    ASSERT_GT(at, 1) << isFloat;
    // Unlike a turn during the ramp, one at full speed doesn't ease in again: the very first frame
    // goes back a whole unit.
    go(-100);
    for (int i = 0; i < 2; ++i) {
      const float before = at;
      Frame();
      EXPECT_NEAR(at, before - 1, 1e-4f) << isFloat << " " << i;
    }
    // Half a unit is less than one step, so a single frame arrives. The start after that eases in
    // from 0, and its first frame leaves the value where it was.
    go(at + 0.5f);
    Frame();
    const float arrived = at;
    go(arrived + 5);
    Frame();
    EXPECT_EQ(at, arrived) << isFloat;  // From standstill again.
    Run(0.5f);
    EXPECT_GT(at, arrived + 1) << isFloat;
  }
}

TEST_F(Followers, OneWithNoCallbackIsReportedAndTheOthersGoOn) {
  DoMatt_float& broken = Manager().Create_DoMatt_float();
  DoMatt_float& sound = Manager().Create_DoMatt_float();
  broken.speed = sound.speed = 10;
  sound.callback = [](float) {};
  // Both have a target, so both are due to move in this frame. The missing callback is reported
  // once, `broken` stays at 0, and `sound` still takes its full step.
  broken.Set_need(5);
  sound.Set_need(5);
  Frame();
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no callback"), std::string::npos) << errors[0];
  EXPECT_NEAR(sound.posNow, 1, 1e-4f);
  EXPECT_EQ(broken.posNow, 0);
}

TEST_F(Followers, OneMadeInACallbackIsFirstSteppedInTheNextFrame) {
  DoMatt_float& maker = Manager().Create_DoMatt_float();
  DoMatt_float* made = nullptr;
  int madeSteps = 0;
  maker.speed = 10;
  // Runs while the manager is stepping its followers. The new one must not be stepped in that same
  // frame, and `made` has to stay valid afterwards. The early return keeps later steps of `maker`
  // from creating more.
  maker.callback = [&](float) {
    if (made != nullptr) return;
    made = &Manager().Create_DoMatt_float();
    made->speed = 10;
    made->callback = [&](float) { ++madeSteps; };
    made->Set_need(5);
  };
  maker.Set_need(5);
  Frame();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(madeSteps, 0);
  Frame();
  EXPECT_EQ(madeSteps, 1);
}

}  // namespace
}  // namespace Tests
