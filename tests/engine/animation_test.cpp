/*
 * Checks animation from single curves up to the files in the asset folders. Clips and controllers
 * are written as JSON, provided to the world's assets under a name and loaded from there, so
 * parsing and its errors are tested along with playback. The player tests run the world for a
 * known time and compare the pose with a value worked out from the keys. The animator tests set
 * parameters and step a frame at a time, reading the state from its name or from the figure's
 * height.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Samples curves directly, without a world. The first curve's keys begin at 0.5, so time 0 gives
// the first key's value and time 9 the last one's. At 0.75, halfway between the keys at 0.5 and 1,
// x is 5. The switch curve does not blend: it is still 1 at 0.99 and drops to 0 at its key.
TEST(AnimationCurveTest, LinesFromKeyToKeyAndHoldsBeyondThem) {
  AnimationCurve move{
      "", AnimatedProperty::localPosition, {{0.5f, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 20, 0}}}};
  AnimationCurve show{"", AnimatedProperty::active, {{0, {}, {}, true}, {1, {}, {}, false}}};
  struct Case {
    const AnimationCurve* curve;
    float time;
    Vec4 value;
  };
  for (const Case& test : std::vector<Case>{{&move, 0, {0, 0, 0, 0}},
                                            {&move, 0.75f, {5, 0, 0, 0}},
                                            {&move, 1, {10, 0, 0, 0}},
                                            {&move, 1.5f, {10, 10, 0, 0}},
                                            {&move, 9, {10, 20, 0, 0}},
                                            {&show, 0.99f, {1, 0, 0, 0}},
                                            {&show, 1, {0, 0, 0, 0}}}) {
    EXPECT_EQ(test.curve->Sample(test.time), test.value)
        << NameOf(test.curve->property) << " at " << test.time;
  }
}

class AnimationTest : public WorldTest {
 protected:
  // Gives each clip a name of its own, so a test can load several without one standing in for
  // another. The test of refused clips looks for the shared start of these names in its errors.
  std::shared_ptr<AnimationClip> Clip(const std::string& json) {
    static int made = 0;
    const std::string name = "animations/test_" + std::to_string(++made) + ".json";
    GetWorld().GetAssets().Provide(name, json);
    return GetWorld().GetAssets().Load<AnimationClip>(name);
  }

  /// A hand that grows from 1 to 2 over a second while its finger slides from 0 to 10 on x.
  std::shared_ptr<AnimationClip> Tap(bool loop = false) {
    return Clip(std::string(R"({"loop": )") + (loop ? "true" : "false") + R"(, "curves": [
      {"property": "localScale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 2}]},
      {"path": "Finger", "property": "localPosition",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]}]})");
  }

  // The finger has to be a child of the hand under this very name, as the clip's path is looked up
  // from the player's object. A curve without a path moves the hand itself.
  AnimationPlayer& Player() {
    LoadObjects(R"([{"name": "Hand", "components": {"AnimationPlayer": {}},
                     "children": [{"name": "Finger"}]}])");
    return The<AnimationPlayer>("Hand");
  }

  float FingerX() { return Named("Hand/Finger").LocalPosition().x; }
};

TEST_F(AnimationTest, PlayShowsTheFirstPoseAndMovesByTheFrame) {
  AnimationPlayer& player = Player();
  // Moved off the first key, so that reading 0 straight after Play, with no frame between, proves
  // that Play itself sets the pose.
  Named("Hand/Finger").SetLocalPosition({-5, 0, 0});
  const Handle<AnimationState> state = player.Play(Tap());
  EXPECT_EQ(FingerX(), 0);
  EXPECT_FLOAT_EQ(state->Length(), 1);
  Run(0.25f);
  EXPECT_NEAR(FingerX(), 2.5f, 1e-3);
  ExpectNear(Named("Hand").LocalScale(), Vec3(1.25f));
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(AnimationTest, ClipThatDoesNotLoopHoldsItsEndAndSaysSoOnce) {
  AnimationPlayer& player = Player();
  const Handle<AnimationState> state = player.Play(Tap());
  state->speed = 2;
  int ends = 0;
  state->OnEnd([&] { ++ends; });
  // At a sixtieth of a second a frame and double speed, 29 frames reach about 0.967 of the clip
  // and the thirtieth reaches 1.
  Step(29);
  EXPECT_EQ(ends, 0);
  Step();  // Half a second of frames at twice the pace: the whole clip.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(FingerX(), 10);
  // Further frames must neither call the end handler again nor move the finger off its last key.
  Run(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(FingerX(), 10);
}

TEST_F(AnimationTest, LoopingClipGoesRoundAndNeverEnds) {
  AnimationPlayer& player = Player();
  const Handle<AnimationState> state = player.Play(Tap(true));
  bool ended = false;
  state->OnEnd([&] { ended = true; });
  Run(2.25f);
  // After 2.25 seconds the clip is a quarter into its third round, and the state's time is counted
  // within the round, not in total.
  EXPECT_NEAR(state->Time(), 0.25f, 1e-3);
  EXPECT_NEAR(FingerX(), 2.5f, 1e-2);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(AnimationTest, PlayingAgainRestartsAndRetiresTheEarlierState) {
  AnimationPlayer& player = Player();
  const Handle<AnimationState> first = player.Play(Tap());
  Run(0.5f);
  // A one-tap hand: at the end it stops and hides, and a new tap may start from there.
  const Handle<AnimationState> second = player.Play(Tap());
  // A handle turns false once its state is retired, which here happens as soon as the second Play
  // is called.
  EXPECT_FALSE(first);
  EXPECT_EQ(FingerX(), 0);
  // The handler stops the player and hides its object from inside the player's own update, so both
  // have to be allowed there.
  second->OnEnd([&] {
    player.Stop();
    Named("Hand").SetActive(false);
  });
  Run(1.1f);
  EXPECT_FALSE(second);
  EXPECT_FALSE(Named("Hand").IsActiveSelf());
  Named("Hand").SetActive(true);
  // Had the clip started over when the hand was shown again, the finger would be near 5 by now.
  Run(0.5f);
  EXPECT_EQ(FingerX(), 10) << "a stopped player leaves the pose as it was";
}

TEST_F(AnimationTest, ScaledPlayerHoldsInAPauseAndUnscaledOneGoesOn) {
  AnimationPlayer& player = Player();
  // With a time scale of 0 the frames still run but bring no scaled time, so the clip stays on its
  // first pose.
  GetWorld().GetTime().SetScale(0);
  player.Play(Tap());
  Step();
  Run(0.5f);
  EXPECT_EQ(FingerX(), 0);
  // Switched while the clip is playing: it goes on from where it was held, without another Play.
  player.isUnscaled = true;
  Run(0.5f);
  // One frame moves the finger by about 0.17, so the tolerance allows for a frame more or less.
  EXPECT_NEAR(FingerX(), 5, 0.2f);
}

/// A graphic that draws nothing: enough to be coloured.
class Swatch final : public Graphic {};

TEST_F(AnimationTest, ColourAndSwitchCurvesReachTheirObjects) {
  AnimationPlayer& player = Player();
  // Added before Play, which refuses a colour curve whose object has no graphic.
  Swatch& swatch = Named("Hand/Finger").Add<Swatch>();
  player.Play(Clip(R"({"length": 1, "curves": [
      {"path": "Finger", "property": "color",
       "keys": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#ff000000"}]},
      {"path": "Finger", "property": "active", "keys": [{"time": 0}, {"time": 0.5, "active": false}]}]})"));
  Run(0.25f);
  // The colour goes from opaque white to red with no alpha, the alpha being the last two digits. A
  // quarter of the way, green and alpha have both fallen from 1 to 0.75.
  EXPECT_NEAR(swatch.GetColor().g, 0.75f, 0.01f);
  EXPECT_NEAR(swatch.GetColor().a, 0.75f, 0.01f);
  EXPECT_TRUE(Named("Hand/Finger").IsActiveSelf());
  // This brings the clip to 0.75, past the key at 0.5 that switches the finger off. The key before
  // it names no value and counts as on.
  Run(0.5f);
  EXPECT_FALSE(Named("Hand/Finger").IsActiveSelf());
}

TEST_F(AnimationTest, ClipsThatCannotPlayAreRefusedByName) {
  const std::vector<std::pair<std::string, std::string>> clips = {
      {R"({"curves": [{"keys": []}]})", "has no keys"},
      {R"({"curves": [{"keys": [{"time": 1}, {"time": 0.5}]}]})", "out of order"},
      {R"({"length": 1, "curves": [{"keys": [{"time": 2}]}]})", "outside the clip"},
      {R"({"curves": [{"property": "colour", "keys": [{"time": 0}]}]})", "not one of"},
  };
  for (const auto& clip : clips) {
    const std::string& json = clip.first;
    const std::string& why = clip.second;
    // These clips are refused while loading, before any player is involved, and the error has to
    // name the file as well as the reason.
    const std::string error = ErrorFrom([&] { Clip(json); });
    EXPECT_NE(error.find("animations/test_"), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }

  AnimationPlayer& player = Player();
  // These two clips load, since only the object they are played on can show that a child or a
  // graphic is lacking. The refusal therefore comes from Play and leaves the player idle.
  EXPECT_NE(ErrorFrom([&] {
              player.Play(Clip(R"({"curves": [{"path": "Thumb", "keys": [{"time": 0}]}]})"));
            }).find("no object \"Thumb\""),
            std::string::npos);
  EXPECT_NE(ErrorFrom([&] {
              player.Play(Clip(R"({"curves": [{"property": "color", "keys": [{"time": 0}]}]})"));
            }).find("no graphic"),
            std::string::npos);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

/// A figure that stands, runs in one of two ways, and goes back to standing on a trigger. Each
/// state's clip puts the figure at its own height, so the pose tells which one plays.
class AnimatorTest : public AnimationTest {
 protected:
  // Provides the clips, then the controller that names them, and loads the object last, as loading
  // it reads the controller. Extra transitions go in ahead of the standard ones and must end with
  // a comma. A transition without a "from" applies in any state.
  Animator& Figure(const std::string& extraTransitions = "") {
    for (const auto& [name, height] : std::vector<std::pair<std::string, int>>{
             {"stand", 0}, {"run1", 1}, {"run2", 2}, {"trip", 3}}) {
      GetWorld().GetAssets().Provide(
          "animations/" + name + ".json",
          fmt::format(R"({{"length": 1, "loop": true, "curves": [{{"property": "localPosition",
                         "keys": [{{"time": 0, "value": [0, {0}, 0]}}, {{"time": 1, "value": [1, {0}, 0]}}]}}]}})",
                      height));
    }
    GetWorld().GetAssets().Provide("animations/figure.json", R"({
      "parameters": [{"name": "Run"}, {"name": "toBegin", "kind": "trigger"}],
      "states": [{"name": "stand", "clip": "animations/stand.json"},
                 {"name": "run1", "clip": "animations/run1.json"},
                 {"name": "run2", "clip": "animations/run2.json"},
                 {"name": "trip", "clip": "animations/trip.json"}],
      "transitions": [)" + extraTransitions + R"(
        {"to": "stand", "conditions": [{"parameter": "toBegin"}]},
        {"to": "run1", "conditions": [{"parameter": "Run", "equals": 1}]},
        {"to": "run2", "conditions": [{"parameter": "Run", "equals": 2}]}]})");
    LoadObjects(
        R"([{"name": "Figure", "components": {"Animator": {"controller": "animations/figure.json"}}}])");
    return The<Animator>("Figure");
  }
  // Each clip keeps y constant and moves only x, so the height is the same at any moment of a
  // state.
  float Height() { return Named("Figure").LocalPosition().y; }
};

TEST_F(AnimatorTest, ParametersLeadFromStateToState) {
  Animator& figure = Figure();
  // No parameter is set yet: the figure starts in the first state listed.
  EXPECT_EQ(figure.CurrentState(), "stand");
  EXPECT_EQ(Height(), 0);
  figure.SetInteger("Run", 2);
  Step();
  EXPECT_EQ(figure.CurrentState(), "run2");
  EXPECT_EQ(Height(), 2);
  Run(0.5f);
  // The condition for "run2" is still met on every frame here. Were the state entered anew each
  // time, its time would stay near zero.
  EXPECT_NEAR(figure.Play()->Time(), 0.5f, 0.02f) << "a state goes on while its condition holds";

  // Back to the start as a pooled figure is: integers to 0 and the trigger.
  figure.SetInteger("Run", 0);
  figure.SetTrigger("toBegin");
  Step();
  EXPECT_EQ(figure.CurrentState(), "stand");
  EXPECT_EQ(Height(), 0);
  figure.SetInteger("Run", 1);
  Step();
  EXPECT_EQ(figure.CurrentState(), "run1") << "the trigger was spent by the way back";
}

TEST_F(AnimatorTest, TriggerIntoThePlayingStateIsSpentWithoutARestart) {
  Animator& figure = Figure();
  Run(0.5f);
  figure.SetTrigger("toBegin");
  Step();
  EXPECT_EQ(figure.CurrentState(), "stand");
  // A restart would have put the time back to about zero instead of leaving it past 0.4.
  EXPECT_GT(figure.Play()->Time(), 0.4f);
  // An unspent trigger would still ask for "stand" here, so reaching "run1" shows it was used up
  // even though the state did not change.
  figure.SetInteger("Run", 1);
  Step();
  EXPECT_EQ(figure.CurrentState(), "run1");
}

TEST_F(AnimatorTest, TransitionFromOneStateOnlyLeavesThatState) {
  Animator& figure = Figure(
      R"({"from": "run1", "to": "trip", "conditions": [{"parameter": "Run", "equals": 1}]},)");
  // The integer stays at 1 throughout and one transition is taken per step: "stand" to "run1", on
  // to "trip" by the extra transition, and back to "run1".
  figure.SetInteger("Run", 1);
  Step();
  EXPECT_EQ(figure.CurrentState(), "run1");
  Step();
  EXPECT_EQ(figure.CurrentState(), "trip");
  Step();
  EXPECT_EQ(figure.CurrentState(), "run1") << "from any state, Run 1 leads back";
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreErrors) {
  Animator& figure = Figure();
  EXPECT_NE(ErrorFrom([&] { figure.SetInteger("Walk", 1); }).find("no parameter \"Walk\""),
            std::string::npos);
  EXPECT_NE(ErrorFrom([&] { figure.SetTrigger("Run"); }).find("is an integer"), std::string::npos);
  EXPECT_NE(ErrorFrom([&] { figure.SetInteger("toBegin", 1); }).find("is a trigger"),
            std::string::npos);

  // A valid clip for the controllers below, so that each is refused for its own mistake and not
  // for its clip.
  GetWorld().GetAssets().Provide("animations/still.json",
                                 R"({"curves": [{"keys": [{"time": 0}]}]})");
  int refused = 0;
  for (
      const auto& [json, why] : std::vector<std::pair<std::string, std::string>>{
          {R"({"states": [{"name": "a", "clip": "animations/still.json"}, {"name": "a", "clip": "animations/still.json"}]})",
           "two states"},
          {R"({"states": [{"name": "a"}]})", "has no clip"},
          {R"({"states": [{"name": "a", "clip": "animations/still.json"}], "transitions": [{"to": "b"}]})",
           "\"b\""},
          {R"({"states": [{"name": "a", "clip": "animations/still.json"}],
                "transitions": [{"to": "a", "conditions": [{"parameter": "Jump"}]}]})",
           "\"Jump\""}}) {
    const std::string name = "animations/bad_" + std::to_string(++refused) + ".json";
    GetWorld().GetAssets().Provide(name, json);
    // The controller is read as the object loads, so its mistakes come out of LoadObjects and not
    // at the first frame.
    const std::string error = ErrorFrom([&] {
      LoadObjects(R"([{"name": "Bad", "components": {"Animator": {"controller": ")" + name +
                  R"("}}}])");
    });
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

class ShippedAnimationsTest : public WorldTest {};

// Loads the files in the animations folder of each asset root that has one. A file with "states"
// is taken as a controller and any other as a clip, so everything placed in those folders has to
// be one of the two.
TEST_F(ShippedAnimationsTest, EveryClipAndControllerLoads) {
  int loaded = 0;
  for (const char* folder : {"assets", "samples/assets"}) {
    const std::filesystem::path root = SourceFolder() / folder;
    if (!std::filesystem::exists(root / "animations")) continue;
    for (const auto& entry : std::filesystem::directory_iterator(root / "animations")) {
      const std::string name = "animations/" + entry.path().filename().string();
      SCOPED_TRACE(name);
      if (GetWorld().GetAssets().ReadData(name).Find("states")) {
        EXPECT_FALSE(GetWorld().GetAssets().Load<AnimatorController>(name)->states.empty());
      } else {
        EXPECT_GT(GetWorld().GetAssets().Load<AnimationClip>(name)->Length(), 0);
      }
      ++loaded;
    }
  }
  // Without this the test would pass with nothing checked if neither folder were found.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace Tests
