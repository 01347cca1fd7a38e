// The small components that move, turn, vary and tidy scene objects.
#include <fmt/format.h>

#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/world.h"
#include "framework/kit/small/movers.h"
#include "framework/kit/small/on_awake.h"
#include "framework/kit/small/randomizers.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Loads small scenes written as JSON, lets the components act during a step or more, then finds
// objects by name and checks what became of them. Load puts these shared objects, a play state and
// a main camera, in front of each test's own and adds the enclosing brackets and the comma
// between, so the fragments carry neither. Random results are checked by what must hold for any
// draw, or over enough objects that both outcomes should turn up.
constexpr const char* kStates = R"(
  {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Play"]}},
   "children": [{"name": "Play", "components": {"SceneState": {}}}]},
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})";

class SmallComponents : public WorldTest {
 protected:
  void Load(const std::string& objects) {
    LoadObjects(std::string("[") + kStates + ", " + objects + "]");
  }

  // With even odds, twelve sprites all come out alike about once in 2048 runs per axis. Fewer
  // would make the checks for both outcomes fail more often by chance.
  static constexpr int kFlips = 12;
  /// Sprites that may flip along x only, and along y only.
  static std::string Flips() {
    std::string flips;
    for (int i = 0; i < kFlips; ++i) {
      // Each entry starts with a comma, so this text has to follow another object. The doubled
      // braces are how fmt writes a single one.
      flips += fmt::format(
          R"(, {{"name": "FlipX{}", "components": {{"SpriteRenderer": {{}}, "RandomSpritFlip": {{"isX": true}}}}}},
              {{"name": "FlipY{}", "components": {{"SpriteRenderer": {{}}, "RandomSpritFlip": {{"isY": true}}}}}})",
          i, i);
    }
    return flips;
  }

  int ActiveChildren(std::string_view name) {
    int count = 0;
    // Reads each child's own flag, so an inactive parent would not change the count.
    for (const auto& child : Named(name).Children()) count += child->IsActiveSelf() ? 1 : 0;
    return count;
  }
};

TEST_F(SmallComponents, ARandomChildShowsByItsChanceAndAnEmptyListChangesNothing) {
  // By default every one shows a child; with all children taken, the list set in data is not.
  std::string many;
  // Thirty objects make it likely that a default chance below one would leave at least one of them
  // without a child. Each entry ends in a comma, so another object must follow.
  for (int i = 0; i < 30; ++i) {
    many += fmt::format(
        R"({{"name": "Default{}", "components": {{"GOBRandom": {{"GOBs": ["@D{}a", "@D{}b"]}}}},
       "children": [{{"name": "D{}a"}}, {{"name": "D{}b"}}]}},)",
        i, i, i, i, i);
  }
  // Sure starts with two of three children active and Never with both, so the expected 1 and 0
  // need the component to act. Empty has nothing to choose from, and its child must stay as it
  // was.
  Load(many + R"(
    {"name": "Outside"},
    {"name": "Sure", "components": {"GOBRandom": {"isAllChild": true, "GOBs": ["@Outside"]}},
     "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]},
    {"name": "Never", "components": {"GOBRandom": {"GOBs": ["@X", "@Y"], "procentShow_0_1": -1}},
     "children": [{"name": "X"}, {"name": "Y"}]},
    {"name": "Empty", "components": {"GOBRandom": {}}, "children": [{"name": "Z"}]})");
  Step();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(ActiveChildren(fmt::format("Default{}", i)), 1) << i;
  // It is named in Sure's list but is not its child, so choosing among all children must leave it
  // alone.
  EXPECT_TRUE(Named("Outside").IsActiveSelf());
  for (int i = 0; i < 3; ++i) {
    Step();
    EXPECT_EQ(ActiveChildren("Sure"), 1);
    EXPECT_EQ(ActiveChildren("Never"), 0);
    EXPECT_EQ(ActiveChildren("Empty"), 1);
    // The comma operator puts both calls under the if: the first two rounds end by swapping in a
    // fresh world, which makes new draws, and the last round ends without a reload.
    if (i < 2)
      DropWorld(), Load(R"({"name": "Sure", "components": {"GOBRandom": {"isAllChild": true}},
       "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
      {"name": "Never", "components": {"GOBRandom": {"GOBs": ["@X"], "procentShow_0_1": -1}},
       "children": [{"name": "X"}]}, {"name": "Empty", "children": [{"name": "Z"}]})");
  }
}

TEST_F(SmallComponents, OneShotRandomisersActOnceAndRemoveThemselves) {
  Load(R"(
    {"name": "Still", "scale": 2, "components": {"RandomScale": {}, "RandomRot": {}}},
    {"name": "Grown", "components": {"RandomScale": {"isStoronRavni": true, "randMinMax": [3, 4]}}},
    {"name": "Yawed", "components": {"RandomRot": {"rotY": true}}},
    {"name": "Pitched", "components": {"RandomRot": {"rotX": true}}},
    {"name": "Tilted", "rotation": [90, 0, 0]},
    {"name": "TiltedYaw", "rotation": [90, 0, 0], "components": {"RandomRot": {"rotY": true}}},
    {"name": "Flipped", "children": [{"name": "Picture", "components": {"SpriteRenderer": {},
      "RandomSpritFlip": {"isX": true, "isY": true}}}]})" +
       Flips());
  Step(2);
  // With no options set, neither component may change the object, so the scale of 2 from the data
  // stays on all axes.
  EXPECT_EQ(Named("Still").LocalScale(), Vec3(2));
  EXPECT_EQ(Named("Still").LocalRotation(), kNoRotation);
  const Vec3 grown = Named("Grown").LocalScale();
  // Exact equality holds only if one drawn number is used for all three axes; separate draws from
  // 3 to 4 would differ.
  EXPECT_EQ(grown.x, grown.y);
  EXPECT_EQ(grown.x, grown.z);
  EXPECT_GE(grown.x, 3);
  EXPECT_LE(grown.x, 4);
  const Vec3 yawed = Named("Yawed").Forward();
  EXPECT_NEAR(yawed.y, 0, 1e-5);                     // turned about y only
  EXPECT_NEAR(Named("Pitched").Right().x, 1, 1e-5);  // turned about x only
  EXPECT_LT(Named("Pitched").Forward().z, 0.999f);
  // By default about the world's axes: a tilted object's own up swings round the world's y.
  const Vec3 up = Named("TiltedYaw").Up();
  // The quarter turn about x lays the object's up flat, with y at 0. Turning about the world's y
  // keeps it flat but swings it round, while a turn about its own up would not move it at all,
  // which the next check rules out.
  EXPECT_NEAR(up.y, 0, 1e-5);
  EXPECT_GT(glm::distance(up, Named("Tilted").Up()), 0.01f);
  // Each flip is drawn only where asked for, and comes out either way.
  int flippedX = 0;
  int flippedY = 0;
  for (int i = 0; i < kFlips; ++i) {
    const auto& onlyX = Named(fmt::format("FlipX{}", i)).Require<Engine::SpriteRenderer>();
    const auto& onlyY = Named(fmt::format("FlipY{}", i)).Require<Engine::SpriteRenderer>();
    EXPECT_FALSE(onlyX.flipY);
    EXPECT_FALSE(onlyY.flipX);
    flippedX += onlyX.flipX ? 1 : 0;
    flippedY += onlyY.flipY ? 1 : 0;
  }
  // Both bounds matter: the lower one fails if nothing ever flips, the upper one if everything
  // does.
  EXPECT_GT(flippedX, 0);
  EXPECT_LT(flippedX, kFlips);
  EXPECT_GT(flippedY, 0);
  EXPECT_LT(flippedY, kFlips);
  for (const char* name : {"Still", "Grown", "Yawed", "Flipped/Picture"}) {
    EXPECT_EQ(Named(name).Get<RandomScale>(), nullptr) << name;
    EXPECT_EQ(Named(name).Get<RandomRot>(), nullptr) << name;
    EXPECT_EQ(Named(name).Get<RandomSpritFlip>(), nullptr) << name;
  }
}

TEST_F(SmallComponents, RandomMeshesAndMaterialsComeFromTheirListsAndABadSlotNamesTheObject) {
  // Box has red in both slots, so a blue second slot beside a red first shows that nMaterial
  // counts from zero and touches one slot. Odd asks for slot 2 of a renderer with no materials
  // set, and Bare has no sprite renderer to flip; each must report an error.
  Load(R"(
    {"name": "Box", "components": {
      "MeshFilter": {}, "MeshRenderer": {"materials": ["materials/sample_red.json",
                                                        "materials/sample_red.json"]},
      "MeshRand": {"MeshS": ["meshes/rounded_cube.json"]},
      "MaterialRand": {"nMaterial": 1, "otherMaterials": ["materials/sample_blue.json"]}}},
    {"name": "Odd", "components": {"MeshFilter": {}, "MeshRenderer": {},
      "MaterialRand": {"nMaterial": 2, "otherMaterials": ["materials/sample_blue.json"]}}},
    {"name": "Bare", "components": {"RandomSpritFlip": {"isX": true}}})");
  Step();
  // The filter is given no mesh in the data, so any vertices come from MeshRand's list.
  EXPECT_GT(Named("Box").Require<Engine::MeshFilter>().SharedMesh()->VertexCount(), 0);
  const auto materials = Named("Box").Require<Engine::MeshRenderer>().SharedMaterials();
  Assets& assets = GetWorld().GetAssets();
  EXPECT_EQ(materials[0]->GetColor("_Color"),
            assets.Load<Engine::Material>("materials/sample_red.json")->GetColor("_Color"));
  EXPECT_EQ(materials[1], assets.Load<Engine::Material>("materials/sample_blue.json"));
  const auto errors = TakeErrors();
  // An assertion rather than an expectation, because the lines below index both errors.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Odd"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Bare"), std::string::npos) << errors[1];
}

TEST_F(SmallComponents, AwakeComponentsHideShowAndReparent) {
  Load(R"(
    {"name": "Hidden", "components": {"MeshRenderer": {}}},
    {"name": "Later", "active": false},
    {"name": "Home", "position": [10, 0, 0], "scale": 2},
    {"name": "Kept", "position": [1, 0, 0],
     "components": {"ReparentOnAwake": {"NewParent": "@Home", "KeepTransform": true}}},
    {"name": "Moved", "position": [1, 0, 0], "components": {"ReparentOnAwake": {"NewParent": "@Home"}}},
    {"name": "Tidy", "components": {"HideRendererS": {"renderer_hide": ["@Hidden"]},
                                    "ShowOnAwake": {"GOB_Show": ["@Later"]}}})");
  Step();
  EXPECT_FALSE(Named("Hidden").Require<Engine::MeshRenderer>().IsEnabled());
  EXPECT_TRUE(Named("Later").IsActive());
  // Kept holds its world position under the new parent, whereas Moved keeps its local one: Home at
  // 10 plus its scale of 2 times 1 gives 12.
  EXPECT_EQ(Named("Home/Kept").Position(), Vec3(1, 0, 0));
  EXPECT_EQ(Named("Home/Moved").Position(), Vec3(12, 0, 0));
}

TEST_F(SmallComponents, RotatorsTurnInUnscaledTimeAndLookersFaceTheCamera) {
  Load(R"(
    {"name": "Spinner", "components": {"DvigRot": {"plusRot": [0, 90, 0]}}},
    {"name": "TiltedSpinner", "rotation": [90, 0, 0], "components": {"DvigRot": {"plusRot": [0, 90, 0]}}},
    {"name": "Face", "position": [0, 0, 5], "components": {"LookToCamera": {}}},
    {"name": "Back", "position": [0, 0, 5], "components": {"LookToCamera": {"isInverst": true}}})");
  Step();
  GetWorld().GetTime().SetScale(0);
  // Read after time is stopped, so the turn made in the first step is left out and the 90 degrees
  // measured next can only come from unscaled time.
  const float before = Named("Spinner").LocalEuler().y;
  const Vec3 tiltedUp = Named("TiltedSpinner").Up();
  Step(60);
  EXPECT_NEAR(Named("Spinner").LocalEuler().y - before, 90, 0.5f);
  // By default about its own axes: a tilted spinner turns about its own up, which stays.
  EXPECT_LT(glm::distance(Named("TiltedSpinner").Up(), tiltedUp), 1e-4f);
  // Right starts close to the world's x, and a quarter turn about the object's own up brings it
  // square to that, so the dot product falls to about 0.
  EXPECT_LT(glm::dot(Named("TiltedSpinner").Right(), kRight), 0.1f);
  // The camera is at z -10 and both objects at z 5, so facing it means looking along -z, and the
  // inverted one looks along +z.
  EXPECT_NEAR(Named("Face").Forward().z, -1, 1e-4);
  EXPECT_NEAR(Named("Back").Forward().z, 1, 1e-4);
}

TEST_F(SmallComponents, TheSliderMovesThreeUnitsPerScreenHeightOfSidewaysDrag) {
  Load(R"({"name": "Touch", "components": {"TouchManager": {}}},
          {"name": "Rig", "scale": 2, "children": [
            {"name": "Pad", "position": [1, 2, 3], "components": {"DvigPL": {}}}]})");
  Step();
  auto& pad = The<DvigPL>("Pad");
  pad.Do(On<IOnTouchCurrentHorizontal>(), 1);
  pad.Do(On<IOnTouchCurrentHorizontal>(), -0.25f);
  // The drags of 1 and -0.25 add 3 and -0.75 to the starting 1, giving 3.25. The parent's scale of
  // 2 does not enter, because the move is made in local units.
  EXPECT_NEAR(Named("Pad").LocalPosition().x, 1 + 3 - 0.75f, 1e-5);
  EXPECT_EQ(Named("Pad").LocalPosition().y, 2);
}

}  // namespace
}  // namespace Tests
