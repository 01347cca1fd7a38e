// An animator with named parameters moving the joints of a jointed figure: curves on child and
// grandchild joints turn them, and what hangs below a joint swings with it.
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class AnimatorJoints : public WorldTest {
 protected:
  void SetUp() override {
    GetWorld().GetAssets().Provide("animations/joints_idle.json", R"({"length": 1, "loop": true,
      "curves": [{"path": "Hip/LeftThigh", "property": "localEuler", "keys": [{"time": 0}]},
                 {"path": "Hip/RightThigh", "property": "localEuler", "keys": [{"time": 0}]}]})");
    // The legs swing 30 degrees each way, opposite to each other; the left knee bends as it goes
    // back.
    GetWorld().GetAssets().Provide("animations/joints_walk.json", R"({"length": 1, "loop": true,
      "curves": [
        {"path": "Hip/LeftThigh", "property": "localEuler", "keys": [{"time": 0, "value": [-30, 0, 0]},
          {"time": 0.5, "value": [30, 0, 0]}, {"time": 1, "value": [-30, 0, 0]}]},
        {"path": "Hip/RightThigh", "property": "localEuler", "keys": [{"time": 0, "value": [30, 0, 0]},
          {"time": 0.5, "value": [-30, 0, 0]}, {"time": 1, "value": [30, 0, 0]}]},
        {"path": "Hip/LeftThigh/LeftCalf", "property": "localEuler", "keys": [{"time": 0},
          {"time": 0.5, "value": [40, 0, 0]}, {"time": 1}]}]})");
    GetWorld().GetAssets().Provide("animations/joints.json", R"({
      "parameters": [{"name": "Walk"}, {"name": "toBegin", "kind": "trigger"}],
      "states": [{"name": "idle", "clip": "animations/joints_idle.json"},
                 {"name": "walk", "clip": "animations/joints_walk.json"}],
      "transitions": [{"to": "idle", "conditions": [{"parameter": "toBegin"}]},
                      {"to": "walk", "conditions": [{"parameter": "Walk", "equals": 1}]}]})");
    LoadObjects(
        R"([{"name": "Figure", "components": {"Animator": {"controller": "animations/joints.json"}},
      "children": [{"name": "Hip", "position": [0, 1, 0], "children": [
        {"name": "LeftThigh", "position": [-0.2, 0, 0], "children": [
          {"name": "LeftCalf", "position": [0, -0.5, 0], "children": [
            {"name": "LeftFoot", "position": [0, -0.5, 0]}]}]},
        {"name": "RightThigh", "position": [0.2, 0, 0]}]}]}])");
  }

  float Pitch(const char* path) {
    const float x = Named(path).LocalEuler().x;
    return x > 180 ? x - 360 : x;
  }
};

TEST_F(AnimatorJoints, WalkParameterSwingsTheLegsOppositeAndTheFootFollowsThem) {
  Animator& animator = The<Animator>("Figure");
  Step();
  EXPECT_EQ(animator.CurrentState(), "idle");
  const Vec3 footAtRest = Named("LeftFoot").Position();
  EXPECT_NEAR(footAtRest.y, 0, 1e-4f);

  animator.SetInteger("Walk", 1);
  Step();
  EXPECT_EQ(animator.CurrentState(), "walk");
  // The entering frame already plays a frame of the clip: 2 degrees on from the first key.
  EXPECT_NEAR(Pitch("Figure/Hip/LeftThigh"), -28, 0.5f);
  EXPECT_NEAR(Pitch("Figure/Hip/RightThigh"), 28, 0.5f);
  // Pitched back, the leg reaches forward: the foot, two joints down, comes ahead and up.
  const Vec3 footAhead = Named("LeftFoot").Position();
  EXPECT_GT(footAhead.z, 0.4f);
  EXPECT_GT(footAhead.y, 0.1f);

  Run(0.5f);
  EXPECT_NEAR(Pitch("Figure/Hip/LeftThigh"), 28, 1);
  EXPECT_NEAR(Pitch("Figure/Hip/RightThigh"), -28, 1);
  EXPECT_NEAR(Pitch("Figure/Hip/LeftThigh/LeftCalf"), 40, 2);
  EXPECT_LT(Named("LeftFoot").Position().z, -0.5f) << "back, with the knee bent further";

  animator.SetInteger("Walk", 0);
  animator.SetTrigger("toBegin");
  Step();
  EXPECT_EQ(animator.CurrentState(), "idle");
  EXPECT_NEAR(Pitch("Figure/Hip/LeftThigh"), 0, 1e-3f);
  EXPECT_NEAR(Pitch("Figure/Hip/LeftThigh/LeftCalf"), 40, 2)
      << "a joint that the new clip does not drive keeps its pose";
}

}  // namespace
}  // namespace Tests
