/*
 * Checks when a renderer's object is told that it came into or left a camera's view. A field holds
 * a crate and, in front of it in the JSON, an optional camera; tests move or switch these, step
 * the world and compare what SightLog heard. Changes are reported by a step, so each check follows
 * one.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// Writes down what its object's renderer tells it.
class SightLog : public Component {
 public:
  void HandleBecameVisible() override { heard += "+"; }
  void HandleBecameInvisible() override { heard += "-"; }
  // Never reset during a test, so a repeated or missing notice shows up as a wrong string.
  std::string heard;
};

class Visibility : public WorldTest {
 protected:
  // Registered before anything loads, since the field's JSON names SightLog as a component.
  Visibility() { options.components.Add<SightLog>(); }

  // The camera text goes straight before the crate in the array, so it must be empty or end with
  // its own comma.
  void LoadField(const std::string& camera) {
    LoadObjects(fmt::format(R"([{}
      {{"name": "Crate", "position": [0, 0, 0],
        "components": {{"MeshFilter": {{"mesh": "meshes/cube.json"}},
                        "MeshRenderer": {{"materials": ["materials/lit.json"]}}, "SightLog": {{}}}}}}])",
                            camera));
  }
  std::string& Heard() { return The<SightLog>("Crate").heard; }
};

constexpr const char* kCamera =
    R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"farClip": 50}}},)";

TEST_F(Visibility, FollowsTheCameraViewWithoutAWindow) {
  LoadField(kCamera);
  EXPECT_EQ(Heard(), "") << "nothing is seen before the first frame ends";
  Step();
  EXPECT_EQ(Heard(), "+");
  EXPECT_TRUE(The<MeshRenderer>("Crate").IsVisible());

  Named("Crate").SetPosition({40, 0, 0});
  Step();
  EXPECT_EQ(Heard(), "+-") << "out to the side";
  // The camera stands at z -10 and sees 50 units, so its far plane lies at z 40, between this
  // position and the next.
  Named("Crate").SetPosition({0, 0, 39});
  Step();
  EXPECT_EQ(Heard(), "+-+") << "just inside the far plane";
  Named("Crate").SetPosition({0, 0, 41});
  Step();
  EXPECT_EQ(Heard(), "+-+-") << "past the far plane";
  // Already out of sight, so moving behind the camera adds no second "-", even over two steps.
  Named("Crate").SetPosition({0, 0, -20});
  Step(2);
  EXPECT_EQ(Heard(), "+-+-") << "behind the camera";
}

TEST_F(Visibility, EndsWhenTheRendererOrTheCameraStops) {
  LoadField(kCamera);
  Step();
  The<MeshRenderer>("Crate").SetEnabled(false);
  Step();
  EXPECT_EQ(Heard(), "+-");
  The<MeshRenderer>("Crate").SetEnabled(true);
  Step();
  EXPECT_EQ(Heard(), "+-+");
  Named("Camera").SetActive(false);
  Step();
  EXPECT_EQ(Heard(), "+-+-");
  Step(2);
  EXPECT_EQ(Heard(), "+-+-") << "nothing more while no camera looks";
  Named("Camera").SetActive(true);
  Step();
  EXPECT_EQ(Heard(), "+-+-+");
  // Gone from the list and back within a frame, while the only camera goes.
  Named("Camera").SetActive(false);
  // Switching off and on between two steps must neither lose the "-" owed for the missing camera
  // nor add another.
  The<MeshRenderer>("Crate").SetEnabled(false);
  The<MeshRenderer>("Crate").SetEnabled(true);
  Step(2);
  EXPECT_EQ(Heard(), "+-+-+-");
  EXPECT_FALSE(The<MeshRenderer>("Crate").IsVisible());
}

TEST_F(Visibility, ComesFromNoCameraAtAll) {
  LoadField("");
  Step(3);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Visibility, SkipsLayersTheCameraLeavesOut) {
  // A mask of 2 has only bit 1 set: layer 0 is left out and layer 1 is seen.
  LoadField(R"({"name": "Camera", "position": [0, 0, -10],
                "components": {"Camera": {"cullingMask": 2}}},)");
  Step();
  EXPECT_EQ(Heard(), "") << "the crate is on layer 0";
  Named("Crate").SetLayer(1);
  Step();
  EXPECT_EQ(Heard(), "+");
}

}  // namespace
}  // namespace Tests
