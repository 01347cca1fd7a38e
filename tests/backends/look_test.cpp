/*
 * Draws small outdoor scenes and checks them by the colour at a world point or by how many pixels
 * changed between two pictures. Each test provides the ground's material, loads its objects
 * through LoadWith, and then sets global shader values by name between draws. Where motion is
 * tested, both pictures are taken under the same settings with only time passing between them, so
 * a difference can only come from movement.
 */
#include "engine/graphics/material.h"
#include "tests/backends/drawn_world.h"

namespace Tests {
namespace {

class Look : public DrawnWorld {
 protected:
  // `objects` is spliced into the JSON array right after the ground, so each piece has to begin
  // with a comma, as those from Thing do. The ground names materials/test_meadow.json, which the
  // tests provide before they call this.
  void LoadWith(const std::string& objects) {
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 21, -17], "rotation": [52, 0, 0],
       "components": {"Camera": {"fieldOfView": 42, "clearColor": "#9fd0f0"}}},
      {"name": "Sun", "rotation": [42, -35, 0], "components": {"Light": {}}},
      {"name": "Ground", "scale": [6, 1, 6],
       "components": {"MeshFilter": {"mesh": "meshes/plane.json"},
                      "MeshRenderer": {"materials": ["materials/test_meadow.json"]}}})" +
                objects + "]");
    Step();
  }

  // Counts the pixels whose red and green together differ by more than 6 steps of 255; blue and
  // alpha are not compared. A change of 3 in both makes 6 and is not counted, 4 and 3 make 7 and
  // are. `b` is read at the indices of `a`, so both pictures must have the same size.
  static int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
      if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) > 6) ++count;
    }
    return count;
  }
};

// One more object for LoadWith's array, leading comma included. The doubled braces come out of fmt
// as single ones, and `turn` fills only the middle rotation, so things stay upright.
std::string Thing(const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, float turn = 0, float scale = 1) {
  return fmt::format(R"(, {{"name": "{}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
      "scale": {}, "components": {{"MeshFilter": {{"mesh": "{}"}},
      "MeshRenderer": {{"materials": ["{}"]}}}}}})",
                     name, at.x, at.y, at.z, turn, scale, mesh, material);
}

// The body is centred at 0.55 and 0.7 high, so its top lies at 0.9. The last cylinder is turned by
// 90 about x, which lays its length of 2.0 along z as the barrel.
constexpr const char* kTank = R"({"parts": [
    {"shape": "box", "position": [0, 0.55, 0], "size": [2.6, 0.7, 3.6], "bevel": 0.18, "color": "#3d7be0"},
    {"shape": "box", "position": [-1.45, 0.4, 0], "size": [0.6, 0.8, 4.0], "bevel": 0.2, "color": "#3b4252"},
    {"shape": "box", "position": [1.45, 0.4, 0], "size": [0.6, 0.8, 4.0], "bevel": 0.2, "color": "#3b4252"},
    {"shape": "cylinder", "position": [0, 1.15, -0.2], "size": [1.6, 0.6, 1.6], "segments": 10, "taper": 0.85, "color": "#5a95ef"},
    {"shape": "cylinder", "position": [0, 1.2, 1.3], "rotation": [90, 0, 0], "size": [0.28, 2.0, 0.28], "segments": 8, "color": "#2f5fb0"}]})";

TEST_F(Look, DioramaShowsBrightToysWithSoftShadows) {
  GetWorld().GetAssets().Provide("materials/test_meadow.json",
                                 R"({"colors": {"_Color": "#9fdc74"}})");
  GetWorld().GetAssets().Provide("meshes/test_tank.json", kTank);
  GetWorld().GetAssets().Provide("materials/test_gate.json",
                                 R"({"shader": "unlit", "blend": "additive",
                                     "colors": {"_Color": "#40c8ffc0"}})");
  GetWorld().GetAssets().Provide("materials/test_range.json",
                                 R"({"shader": "unlit", "blend": "transparent",
                                     "colors": {"_Color": "#ffffffa0"}})");
  std::string objects =
      Thing("Tank", "meshes/test_tank.json", "materials/prop.json", {0, 0, 0}, 20);
  objects += Thing("Pine", "meshes/tree_pine.json", "materials/foliage.json", {-6, 0, 4});
  objects +=
      Thing("Pine2", "meshes/tree_pine.json", "materials/foliage.json", {-8, 0, -1}, 40, 0.8f);
  objects += Thing("Oak", "meshes/tree_round.json", "materials/foliage.json", {6, 0, 6});
  objects += Thing("Rock", "meshes/rock.json", "materials/prop.json", {5, 0, -3}, 30);
  objects += Thing("Crate", "meshes/crate.json", "materials/prop.json", {-3, 0, -5}, 15, 1.2f);
  objects += Thing("Crate2", "meshes/crate.json", "materials/prop.json", {-2, 0, -6.3f}, 50, 1.0f);
  // The tufts run from x = -4 to 5.1 in steps of 1.3, while z cycles through 2.5, 3.2 and 3.9 and
  // each is turned 40 further than the last, so that they do not stand in a plain row.
  for (int i = 0; i < 8; ++i) {
    objects += Thing(fmt::format("Grass{}", i), "meshes/grass_tuft.json", "materials/grass.json",
                     {-4.0f + i * 1.3f, 0, 2.5f + (i % 3) * 0.7f}, i * 40.0f, 1.5f);
  }
  objects += Thing("Gate", "meshes/arch.json", "materials/test_gate.json", {4.5f, 0, 10}, -15);
  // The ring lies at 0.03 and the route above it, so that neither shares its depth with the ground
  // or with the other.
  objects +=
      Thing("Range", "meshes/soft_ring.json", "materials/test_range.json", {0, 0.03f, 0}, 0, 14);
  objects += R"(, {"name": "Route", "position": [0, 0.05, 0], "components": {"LineRenderer": {
      "materials": ["materials/route_dashes.json"],
      "positions": [[0, 0.05, 2.5], [1, 0.05, 5], [3, 0.05, 7], [5, 0.05, 8.5]],
      "style": {"startWidth": 0.7, "endWidth": 0.7, "alignment": "flat", "texture": "tile"}}}})";
  objects += R"(, {"name": "Smoke", "position": [4, 0.5, 1], "rotation": [-90, 0, 0],
      "components": {"ParticleSystem": {"rateOverTime": 14, "startSpeed": [0.6, 1.2],
        "startLifetime": [1.2, 2], "startSize": [0.6, 1.0], "angle": 15, "radius": 0.3,
        "startColor": "#606060c0", "sizeOverLifetime": [0.6, 1.6],
        "colorOverLifetime": ["#ffffff", "#ffffff00"]}}})";
  LoadWith(objects);
  // Smoke comes out over time, so a picture taken straight after loading would show hardly any.
  Run(1);
  const std::vector<std::uint8_t> picture = Draw();
  context_.Snapshot(picture, "diorama");

  // The body's #3d7be0 has 224 blue to 61 red, a lead of 0.64, which leaves the light room to
  // change it before the lead falls to 0.25.
  const Color hull = At(picture, {0, 0.9f, -0.6f});
  EXPECT_GT(hull.b, hull.r + 0.25f) << "a blue tank";
  // The meadow's own green is 220 of 255, or 0.86, between the two bounds.
  const Color meadow = At(picture, {0, 0, -6});
  EXPECT_GT(meadow.g, 0.7f) << "the open ground is bright";
  EXPECT_LT(meadow.g, 0.95f) << "and not washed out";
}

TEST_F(Look, TreesSwayWithTheGlobalWindAndStandStillWithout) {
  GetWorld().GetAssets().Provide("materials/test_meadow.json", R"({})");
  LoadWith(Thing("Pine", "meshes/tree_pine.json", "materials/foliage.json", {0, 0, 0}, 0, 2));
  Graphics& graphics = GetGraphics();
  // Everything about the wind is set except its toggle, so a still picture shows that the toggle
  // alone holds it back.
  graphics.SetGlobalVector("AGW_WindDirection", {1, 0, 0, 0});
  graphics.SetGlobalFloat("AGW_WindAmplitude", 0.6f);
  graphics.SetGlobalFloat("AGW_WindSpeed", 4);
  graphics.SetGlobalFloat("AGW_WindScale", 0.5f);
  const std::vector<std::uint8_t> calm = Draw();
  Run(0.4f);
  EXPECT_EQ(Differences(calm, Draw()), 0) << "the toggle is off";

  graphics.SetGlobalFloat("AGW_WindToggle", 1);
  // Drawn anew after the toggle: a comparison with `calm` could also pass on a crown that bends
  // once and then stays put.
  const std::vector<std::uint8_t> first = Draw();
  Run(0.4f);
  EXPECT_GT(Differences(first, Draw()), 40) << "the crown has moved";
}

TEST_F(Look, LeavesShiverByTheirMaterialsLocalWindWhileTheWindIsOn) {
  GetWorld().GetAssets().Provide("materials/test_meadow.json", R"({})");
  // A material of the test's own, with local speed and scale but no intensity yet.
  GetWorld().GetAssets().Provide("materials/test_still.json",
                                 R"({"floats": {"_Wind": 1, "_LocalWindSpeed": 1,
                                     "_LocalWindScale": 0.5}})");
  LoadWith(Thing("Pine", "meshes/tree_pine.json", "materials/test_still.json", {0, 0, 0}, 0, 2));
  Graphics& graphics = GetGraphics();
  // The global wind is on but blows with no strength: only the material's own flutter can move.
  graphics.SetGlobalFloat("AGW_WindToggle", 1);
  const std::vector<std::uint8_t> still = Draw();
  Run(0.3f);
  EXPECT_EQ(Differences(still, Draw()), 0) << "no local intensity";

  // The pine is already drawn with this material, so the new value shows in the next picture
  // without loading again.
  auto& material = *GetWorld().GetAssets().Load<Material>("materials/test_still.json");
  material.SetFloat("_LocalWindIntensity", 1);
  const std::vector<std::uint8_t> first = Draw();
  Run(0.3f);
  EXPECT_GT(Differences(first, Draw()), 40) << "the crown shivers";

  // The local intensity stays at 1, so this shows that the global toggle stops the material's own
  // flutter too.
  graphics.SetGlobalFloat("AGW_WindToggle", 0);
  const std::vector<std::uint8_t> calm = Draw();
  Run(0.3f);
  EXPECT_EQ(Differences(calm, Draw()), 0) << "with the wind off, nothing flutters";
}

TEST_F(Look, TreesDarkenAtTheFootAndTakeTheNoiseTint) {
  GetWorld().GetAssets().Provide("materials/test_meadow.json", R"({})");
  LoadWith(Thing("Pine", "meshes/tree_pine.json", "materials/foliage.json", {0, 0, 0}, 0, 2));
  // Both points lie a little toward the camera from the tree's axis, to meet its near surface.
  const Vec3 foot{0, 0.3f, -0.36f}, crown{0, 4.6f, -0.7f};
  const std::vector<std::uint8_t> plain = Draw();
  GetGraphics().SetGlobalFloat("AG_TreesAO", 1);
  const std::vector<std::uint8_t> shaded = Draw();
  // The foot has to lose more than a tenth of its red: from 0.5 it must fall below 0.45.
  EXPECT_LT(At(shaded, foot).r, At(plain, foot).r * 0.9f);
  EXPECT_NEAR(At(shaded, crown).g, At(plain, crown).g, 0.02) << "high up, hardly any shade";

  // Black and white halves, a unit each at a tiling of 50.
  std::vector<std::uint8_t> halves;
  // Texels 0 and 2 are black with alpha 0, 1 and 3 are white and opaque, so both rows read black,
  // white.
  for (int i = 0; i < 4; ++i) {
    for (int channel = 0; channel < 4; ++channel) halves.push_back(i % 2 == 0 ? 0 : 255);
  }
  auto noise = Texture::FromPixels({2, 2}, std::move(halves));
  // Without smoothing the halves keep a hard edge, and with repeating the pattern goes on past the
  // first tile.
  noise->smooth = false;
  noise->repeat = true;
  GetGraphics().SetGlobalTexture("AG_TintNoiseTexture", noise);
  GetGraphics().SetGlobalFloat("AG_TintNoiseTile", 50);
  GetGraphics().SetGlobalFloat("AG_TintNoiseContrast", 1);
  // Compared with `shaded` and not `plain`, because the shade at the foot is still on.
  EXPECT_EQ(Differences(shaded, Draw()), 0) << "the tint is off";
  GetGraphics().SetGlobalFloat("AG_TintToggle", 1);
  EXPECT_GT(Differences(shaded, Draw()), 100);
}

TEST_F(Look, SnowSettlesOnWhatFacesUp) {
  GetWorld().GetAssets().Provide("materials/test_meadow.json", R"({})");
  // At a scale of 3 the crate's top is at y = 3 and its near side at z = -1.5, where the colours
  // below are read.
  LoadWith(Thing("Crate", "meshes/crate.json", "materials/prop.json", {0, 0, 0}, 0, 3));
  const Color bare = At(Draw(), {0, 3, 0});
  EXPECT_GT(bare.r, bare.b + 0.2f) << "wood";
  GetGraphics().SetGlobalFloat("AGP_SnowIntensity", 1);
  GetGraphics().SetGlobalFloat("AGP_SnowOffset", 1);
  GetGraphics().SetGlobalFloat("AGP_SnowContrast", 1);
  const std::vector<std::uint8_t> snowed = Draw();
  const Color top = At(snowed, {0, 3, 0});
  EXPECT_GT(top.b, 0.85f);
  EXPECT_GE(top.b, top.r) << "cool white on top";
  const Color side = At(snowed, {0, 1.5f, -1.5f});
  EXPECT_GT(side.r, side.b + 0.15f) << "the sides stay wood";
}

}  // namespace
}  // namespace Tests
