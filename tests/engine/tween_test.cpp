/*
 * The tests start tweens on a small scene, step the world by chosen amounts and compare the values
 * reached with ones worked out by hand. Mostly the frames are long and the easing linear, so that
 * each expected number follows from the elapsed time. `Owner` holds the component that tweens
 * belong to and `Box` is the object many of them move, which keeps the two ways a tween can lose
 * its footing apart. Settings are chained onto the returned handle before the first step, and the
 * tween takes its start value when it first runs unless `From` asks for it at once.
 */
#include "engine/tween/tween.h"

#include <set>

#include "engine/tween/object_tweens.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

constexpr float kNear = 1e-4f;

// One easing curve with its value at half time, where the curves differ most plainly.
struct EaseCase {
  Ease ease;
  float atHalf;
};

class Eases : public testing::TestWithParam<EaseCase> {};

// Time outside 0 to 1 is held at the ends: -1 gives 0 and 2 gives 1, exactly, even for a curve
// that overshoots in between.
TEST_P(Eases, StartAtZeroEndAtOneAndPassTheirMiddle) {
  const EaseCase& ease = GetParam();
  EXPECT_EQ(Evaluate(ease.ease, 0), 0);
  EXPECT_EQ(Evaluate(ease.ease, 1), 1);
  EXPECT_EQ(Evaluate(ease.ease, -1), 0);
  EXPECT_EQ(Evaluate(ease.ease, 2), 1);
  EXPECT_NEAR(Evaluate(ease.ease, 0.5f), ease.atHalf, kNear);
}

// The middles follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InQuint 0.5 to the
// fifth = 1/32, and OutElastic 1 + 1/64, already past its end value.
INSTANTIATE_TEST_SUITE_P(Tweens, Eases,
                         testing::Values(EaseCase{Ease::Linear, 0.5f},
                                         EaseCase{Ease::OutQuad, 0.75f},
                                         EaseCase{Ease::InOutQuart, 0.5f},
                                         EaseCase{Ease::InQuint, 1.0f / 32},
                                         EaseCase{Ease::OutElastic, 1.015625f}));

// A quarter of the way in, the curve is at 8 * 0.25^4 = 0.03125, and at three quarters it is as
// far from the end, 0.96875. The elastic curve is sampled in hundredths to find its highest point.
TEST(Eases, InOutQuartIsSymmetricAndOutElasticOvershoots) {
  EXPECT_NEAR(Evaluate(Ease::InOutQuart, 0.25f), 8 * std::pow(0.25f, 4.0f), kNear);
  EXPECT_NEAR(Evaluate(Ease::InOutQuart, 0.75f), 1 - Evaluate(Ease::InOutQuart, 0.25f), kNear);
  float highest = 0;
  for (float t = 0; t < 1; t += 0.01f) highest = std::max(highest, Evaluate(Ease::OutElastic, t));
  EXPECT_GT(highest, 1.2f);
}

class Tweens : public EngineTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Owner", "components": {"Probe": {}}}, {"name": "Box"}])");
  }

  Probe& Owner() { return The<Probe>("Owner"); }
  Object& Box() { return Named("Box"); }

  /// Steps frames of 0.1 s.
  void Tenths(int count) { Step(count, 0.1f); }
};

/// What one setting does to a tween of a value from 0 to 10 in 1 s, read every 0.1 s.
struct SettingCase {
  // Also becomes part of the test's name, so it must be made of letters, digits or underscores and
  // differ from the others.
  const char* name;
  // Gets the tween just after it was made and returns the handle, so a case can chain several
  // settings.
  std::function<Tween(Tween)> configure;
  std::vector<float> values;  ///< After each tenth of a second.
};

class TweenSettings : public Tweens, public testing::WithParamInterface<SettingCase> {};

TEST_P(TweenSettings, ShapeTheValueOverTime) {
  // No tween here produces -1, so reading it means that nothing has been written yet.
  float value = -1;
  float source = 0;
  // The getter reads `source` and the setter writes `value`, so the start stays 0 whatever the
  // tween has written. There is no target object, hence the null pointer.
  GetParam().configure(TweenProperty(
      Owner(), nullptr, [&] { return source; }, [&](float v) { value = v; }, 10.0f, 1));
  std::vector<float> seen;
  for (std::size_t i = 0; i < GetParam().values.size(); ++i) {
    Tenths(1);
    seen.push_back(value);
  }
  ASSERT_EQ(seen.size(), GetParam().values.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_NEAR(seen[i], GetParam().values[i], 1e-3) << "after " << (i + 1) / 10.0 << " s";
  }
}

// Each list holds one value per 0.1 s. OutQuad has 10 * (1 - 0.9 * 0.9) = 1.9 after the first.
// With two loops the value at 1.0 s is the 0 of the second loop, not the 10 of the first; 10 shows
// at the very end. `From` without a value swaps the ends, so it runs from 10 down to 0, while
// `From(5)` replaces the start and runs from 5 to 10.
INSTANTIATE_TEST_SUITE_P(
    Tweens, TweenSettings,
    testing::Values(SettingCase{"Linear",
                                [](Tween t) { return t.Eased(Ease::Linear); },
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
                    SettingCase{"OutQuadByDefault",
                                [](Tween t) { return t; },
                                {1.9f, 3.6f, 5.1f, 6.4f, 7.5f, 8.4f, 9.1f, 9.6f, 9.9f, 10}},
                    SettingCase{"Delayed",
                                [](Tween t) { return t.Eased(Ease::Linear).Delayed(0.3f); },
                                {-1, -1, 0, 1, 2}},
                    SettingCase{"Loops",
                                [](Tween t) { return t.Eased(Ease::Linear).Loops(2); },
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
                    SettingCase{"DelayedLoopsWaitOnce",
                                [](Tween t) {
                                  // The first loop runs from 0.2 s to 1.2 s. The value is back at
                                  // 0 right then and goes on to 1, with no second wait of 0.2 s.
                                  return t.Eased(Ease::Linear).Delayed(0.2f).Loops(Tween::kForever);
                                },
                                {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
                    SettingCase{"FromTheEndBack",
                                [](Tween t) { return t.Eased(Ease::Linear).From(); },
                                {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
                    SettingCase{"FromAGivenStart",
                                [](Tween t) { return t.Eased(Ease::Linear).From(5.0f); },
                                {5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f, 9, 9.5f, 10}},
                    SettingCase{"SpeedBased",
                                [](Tween t) { return t.Eased(Ease::Linear).SpeedBased(); },
                                // 10 units at 1 unit a second.
                                {0.1f, 0.2f, 0.3f}}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(Tweens, FromAppliesItsStartAtOnceAndRelativeCountsFromTheStart) {
  Box().SetPosition({0, 0, 0});
  // The box jumps to the given point during this call and then travels back to where it stood.
  TweenPosition(Owner(), Box(), {0, 0, 8}, 1).From();
  EXPECT_EQ(Box().Position(), Vec3(0, 0, 8));
  Object& other = GetWorld().CreateObject("Other");
  other.SetPosition({1, 0, 0});
  TweenPosition(Owner(), other, {0, 0, 8}, 1).Relative();
  other.SetPosition({2, 0, 0});  // The start is taken when the tween first runs.
  // The offset form: jumps to an offset from its place, and comes back to it.
  Box().SetLocalScale(kOne);
  // Offset and present scale add up to 2, which is applied at once; the tween then returns to 1.
  TweenScale(Owner(), Box(), {1, 1, 1}, 1).Relative().From();
  EXPECT_EQ(Box().LocalScale(), Vec3(2));
  Tenths(10);
  EXPECT_EQ(Box().Position(), Vec3(0));
  EXPECT_EQ(Box().LocalScale(), Vec3(1));
  // The offset of 8 is counted from x = 2, the place at the first run, not from x = 1, where the
  // tween was made.
  EXPECT_EQ(other.Position(), Vec3(2, 0, 8));
}

// The three tweens agree while time runs at its normal speed. With the scale at 0 just the
// unscaled one goes on, from 0.2 to 0.5 in three tenths.
TEST_F(Tweens, UnscaledAndPhysicsStepTweensKeepTheirOwnClocks) {
  float scaled = 0;
  float unscaled = 0;
  float physics = 0;
  TweenValue(Owner(), 0.0f, 1.0f, 1, [&](float v) { scaled = v; }).Eased(Ease::Linear);
  TweenValue(Owner(), 0.0f, 1.0f, 1, [&](float v) { unscaled = v; }).Eased(Ease::Linear).Unscaled();
  int updates = 0;
  TweenValue(Owner(), 0.0f, 1.0f, 1, [&](float v) { physics = v; })
      .Eased(Ease::Linear)
      .InPhysicsSteps()
      .OnUpdate([&] { ++updates; });

  Tenths(2);
  EXPECT_NEAR(scaled, 0.2f, kNear);
  EXPECT_NEAR(unscaled, 0.2f, kNear);
  EXPECT_NEAR(physics, 0.2f, kNear);
  // Two frames of 0.1 s hold ten physics steps, and the tween updates in each of them, not once a
  // frame.
  EXPECT_EQ(updates, 10);

  GetWorld().GetTime().SetScale(0);
  Tenths(3);
  EXPECT_NEAR(scaled, 0.2f, kNear);
  EXPECT_NEAR(unscaled, 0.5f, kNear);
  EXPECT_NEAR(physics, 0.2f, kNear);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndCarriesTheTimeOver) {
  std::vector<std::string> calls;
  float a = 0;
  float b = 0;
  float c = 0;
  // Makes a linear tween of 1 s that writes to the given variable, which it holds by reference.
  const auto value = [&](float& v) {
    return TweenValue(Owner(), 0.0f, 1.0f, 1, [&v](float x) { v = x; }).Eased(Ease::Linear);
  };
  // On the sequence's own clock `a` runs from 0 to 1 s. `b` is joined to it and waits its own 0.5
  // s, so it runs from 0.5 to 1.5. The interval follows the longer of the two and lasts until 2,
  // where the callback comes, and `c` runs from 2 to 3.
  const Tween sequence = Sequence(Owner())
                             .Append(value(a))
                             .Join(value(b).Delayed(0.5f))
                             .AppendInterval(0.5f)
                             .AppendCallback([&] { calls.push_back("call"); })
                             .Append(value(c))
                             .OnComplete([&] { calls.push_back("done"); });

  Step(1, 0.7f);
  EXPECT_NEAR(a, 0.7f, kNear);
  EXPECT_NEAR(b, 0.2f, kNear);
  Step(1, 0.7f);  // 1.4 s: the join ends at 1.5, the wait at 2.
  EXPECT_NEAR(a, 1, kNear);
  EXPECT_NEAR(b, 0.9f, kNear);
  EXPECT_TRUE(calls.empty());
  Step(1, 0.7f);  // 2.1 s: the call has come, and c has had 0.1 s of it.
  EXPECT_NEAR(b, 1, kNear);
  EXPECT_EQ(calls, (std::vector<std::string>{"call"}));
  // The frame passes the end of the interval and the callback by 0.1 s, and that rest is given to
  // the next step and not lost.
  EXPECT_NEAR(c, 0.1f, kNear);
  EXPECT_TRUE(sequence.IsActive());
  // Ends the sequence at 3.0 s, so its own completion follows the last step.
  Step(1, 0.9f);
  EXPECT_NEAR(c, 1, kNear);
  EXPECT_EQ(calls, (std::vector<std::string>{"call", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, AnEndlessSequenceRewindsItsStepsAndWaitsOnlyOnce) {
  std::vector<float> starts;
  float v = 0;
  // The callback stands behind the tween, so it notes the time at which each loop ends.
  Sequence(Owner())
      .Append(TweenValue(Owner(), 0.0f, 1.0f, 0.3f, [&](float x) { v = x; }).Eased(Ease::Linear))
      .AppendCallback([&] { starts.push_back(static_cast<float>(GetWorld().GetTime().Now())); })
      .Delayed(1)
      .Loops(Tween::kForever);
  // Runs until 2.1 s: the delay of 1 s comes once, then a loop every 0.3 s. The fourth loop began
  // at 1.9 and is 0.2 s in, which is the 2/3 expected of `v`.
  Tenths(21);
  // The loop ends at 1.3 s, 1.6 s, 1.9 s.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 1.3f, kNear);
  EXPECT_NEAR(starts[2], 1.9f, kNear);
  EXPECT_NEAR(v, 2.0f / 3, 1e-3);
}

TEST_F(Tweens, KillEndsWithoutCompletingAndKillByTargetSparesOthers) {
  int completions = 0;
  const Tween box = TweenPosition(Owner(), Box(), {5, 0, 0}, 1).OnComplete([&] { ++completions; });
  const Tween other =
      TweenValue(Owner(), 0.0f, 1.0f, 1, [](float) {}).OnComplete([&] { ++completions; });
  Tenths(2);
  // Picks tweens by the object they act on, not by their owner: both belong to `Owner`, but the
  // value tween has no target.
  KillTweensOf(GetWorld(), Box());
  EXPECT_FALSE(box.IsActive());
  EXPECT_TRUE(other.IsActive());
  const Vec3 stopped = Box().Position();
  Tenths(20);
  EXPECT_EQ(Box().Position(), stopped);
  // The twenty tenths are more than enough for both; the one completion is that of `other`, as a
  // killed tween does not call `OnComplete`.
  EXPECT_EQ(completions, 1);

  const Tween a = TweenValue(Owner(), 0.0f, 1.0f, 1, [](float) {});
  const Tween b = TweenScale(Owner(), Box(), Vec3(2), 1);
  KillAllTweens(GetWorld());
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  a.Kill();  // A dead tween ignores everything.
  a.Eased(Ease::Linear).Loops(3);
}

TEST_F(Tweens, CallbacksMayStartAndKillTweensTheirOwnIncluded) {
  int updates = 0;
  float chained = 0;
  Tween self;
  // `self` is assigned before the first step, so the callback, which holds it by reference, finds
  // the tween itself there. On its second update it kills the tween that is being updated and
  // starts another in the same call.
  self = TweenValue(Owner(), 0.0f, 1.0f, 1, [](float) {}).OnUpdate([&] {
    if (++updates == 2) {
      self.Kill();
      TweenValue(Owner(), 0.0f, 1.0f, 0.2f, [&](float v) { chained = v; });
    }
  });
  // The kill comes in the second frame, which leaves 0.3 s for the new tween of 0.2 s to finish.
  Tenths(5);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(chained, 1);
  ReserveTweens(GetWorld(), 1, 0);  // A reservation, never a limit.
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(TweenValue(Owner(), 0.0f, 1.0f, 1, [](float) {}).IsActive());
}

TEST_F(Tweens, ATweenEndsWithItsOwnerOrItsTargetButNotWhenDisabled) {
  const Tween onBox = TweenPosition(Owner(), Box(), {5, 0, 0}, 1);
  const Tween byOwner = TweenValue(Owner(), 0.0f, 1.0f, 1, [](float) {});
  // Neither disabling the owning component nor deactivating its object ends the tween.
  Owner().SetEnabled(false);
  Named("Owner").SetActive(false);
  Tenths(1);
  EXPECT_TRUE(byOwner.IsActive());
  // Takes the target of `onBox` away while the owner of both lives on, so the value tween must not
  // be touched.
  Box().Destroy();
  Tenths(1);
  EXPECT_FALSE(onBox.IsActive());
  EXPECT_TRUE(byOwner.IsActive());
  Named("Owner").Destroy();
  Tenths(1);
  EXPECT_FALSE(byOwner.IsActive());
}

// The callback destroys the object that the next step is to move. That step was built while the
// box still existed, so it holds a target that has gone when its turn comes. The sequence stops
// there: the last callback does not come, and the one root left is `Owner`.
TEST_F(Tweens, DestroyingTheTargetInASequenceCallbackIsClean) {
  int after = 0;
  Sequence(Owner())
      .Append(TweenScale(Owner(), Box(), Vec3(0), 0.2f))
      .AppendCallback([&] { Box().Destroy(); })
      .Append(TweenPosition(Owner(), Box(), {0, 9, 0}, 0.2f))
      .AppendCallback([&] { ++after; });
  Tenths(10);
  EXPECT_EQ(GetWorld().CurrentScene().Roots().size(), 1u);
  EXPECT_EQ(after, 0);
}

TEST_F(Tweens, JumpsArcAndLandExactly) {
  Box().SetPosition(kZero);
  // Two jumps over 10 units make arcs of 5 units and 0.5 s each. A quarter of the time is
  // therefore the top of the first, at x = 2.5 and the full height of 4.
  TweenJump(Owner(), Box(), {10, 0, 0}, {.height = 4, .count = 2}, 1).Eased(Ease::Linear);
  Step(1, 0.25f);  // The top of the first arc.
  EXPECT_NEAR(Box().Position().x, 2.5f, kNear);
  EXPECT_NEAR(Box().Position().y, 4, kNear);
  Step(1, 0.25f);  // Down between the arcs.
  EXPECT_NEAR(Box().Position().y, 0, kNear);
  Step(1, 0.5f);
  // Compared exactly: the last value must be the target itself, free of rounding from the arc.
  EXPECT_EQ(Box().Position(), Vec3(10, 0, 0));

  // The local form works in the parent's space.
  Object& child = GetWorld().CreateObject("Child", &Box());
  TweenLocalJump(Owner(), child, {0, 0, 2}, {.height = 1}, 1);
  Step(1, 1);
  // The box stands unturned at x = 10, so the local (0, 0, 2) is (10, 0, 2) in the world.
  EXPECT_EQ(child.Position(), Vec3(10, 0, 2));
}

TEST_F(Tweens, AYawLookAtTurnsAtItsSpeedInPhysicsSteps) {
  Box().SetPosition(kZero);
  Box().SetEuler(kZero);
  bool done = false;
  // With `SpeedBased` the 90 is a speed in degrees a second. The point lies 90 degrees to the
  // right, so the turn takes 1 s and is at 45 after half of it. The point is also 5 units up, but
  // a yaw aim ignores that and the pitch stays 0.
  TweenLookAt(Owner(), Box(), {10, 5, 0}, Aim::Yaw, 90)
      .SpeedBased()
      .Eased(Ease::Linear)
      .InPhysicsSteps()
      .OnComplete([&] { done = true; });
  Run(0.5f);
  EXPECT_NEAR(Box().Euler().y, 45, 0.5f);
  EXPECT_NEAR(Box().Euler().x, 0, kNear);
  Run(0.52f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(Box().Euler().y, 90, kNear);
}

TEST_F(Tweens, ATrackingLookAtEndsFacingThePoint) {
  Box().SetPosition(kZero);
  // From the origin the point lies up at 45 degrees. After the move it lies straight ahead, so
  // ending on the forward axis shows that the aim was not fixed at the start.
  TweenLookAt(Owner(), Box(), {0, 10, 10}, Aim::Tracking, 0.5f);
  Run(0.3f);
  Box().SetPosition({0, 10, 0});  // Moved meanwhile: it aims afresh.
  Run(0.3f);
  EXPECT_NEAR(glm::distance(Box().Forward(), kForward), 0, 1e-3);
}

TEST_F(Tweens, AShakeSwingsWithinItsStrengthAndEndsAtRest) {
  Box().SetLocalScale(kOne);
  TweenShakeScale(Owner(), Box(), {.strength = {0.2f, 0.2f, 0.2f}, .vibrato = 10}, 1);
  float farthest = 0;
  // These 59 frames stay short of the shake's 1 s; the two steps after the loop take it past its
  // end.
  for (int i = 0; i < 59; ++i) {
    Step();
    const float swing = std::abs(Box().LocalScale().x - 1);
    farthest = std::max(farthest, swing);
    EXPECT_LE(swing, 0.2f + kNear);
  }
  // The bound in the loop would also hold for a box that never moved, so this checks that the
  // swing comes close to its full strength.
  EXPECT_GT(farthest, 0.19f);
  Step(2);
  EXPECT_EQ(Box().LocalScale(), kOne);
}

TEST_F(Tweens, ARandomShakeSwingsByVaryingAmountsOnlyAlongItsAxes) {
  Vec3 point(5, 0, 0);
  // The getter and the setter share `point`, so the tween reads its resting place from the
  // variable it then writes. Strength is given for y alone, which must leave x at 5 and z at 0.
  TweenShake(
      Owner(), nullptr, [&] { return point; }, [&](const Vec3& p) { point = p; },
      {.strength = {0, 0.15f, 0}, .vibrato = 1, .randomness = 90}, 20);
  std::vector<float> peaks;
  for (int second = 0; second < 19; ++second) {
    Step(1, 1);  // Each step lands on a swing's peak.
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.z, 0);
    EXPECT_LE(std::abs(point.y), 0.15f + kNear);
    peaks.push_back(point.y);
  }
  // Nineteen peaks are gathered. Without randomness they would take few different values; here
  // more than ten must differ.
  EXPECT_GT(std::set<float>(peaks.begin(), peaks.end()).size(), 10u);
  // The sides still alternate.
  EXPECT_GE(peaks[0], 0);
  EXPECT_LE(peaks[1], 0);
  Step(1, 1);
  EXPECT_EQ(point, Vec3(5, 0, 0));
}

TEST_F(Tweens, RotationsTurnTheShortWayAndEulerTweensGoRound) {
  Box().SetEuler(kZero);
  // From 0 to 270 the short way goes backwards by 90 degrees, so halfway it is at -45, read as
  // 315. Counting the angle up would give 135.
  TweenLocalRotation(Owner(), Box(), FromEuler({0, 270, 0}), 1).Eased(Ease::Linear);
  Step(1, 0.5f);
  EXPECT_NEAR(Box().LocalEuler().y, 315, 1e-2);
  Step(1, 0.5f);
  KillAllTweens(GetWorld());
  Box().SetEuler(kZero);
  // An Euler tween works on the angles themselves, so the roll goes up by the full 180 degrees,
  // with 90 at half time.
  TweenLocalEuler(Owner(), Box(), {0, 0, 180}, 1).Relative().Eased(Ease::Linear).Loops(2);
  Step(1, 0.5f);
  EXPECT_NEAR(Box().LocalEuler().z, 90, 1e-2);
  // This is 1.25 s, a quarter into the second loop: 45 degrees from the first start. Had the loops
  // added up, it would be 180 + 45 = 225.
  Step(1, 0.75f);  // Each loop starts again from where the first began.
  EXPECT_NEAR(Box().LocalEuler().z, 45, 1e-2);
}

}  // namespace
}  // namespace Tests
