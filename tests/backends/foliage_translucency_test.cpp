// Leaves let the sun through by the global translucency values.
#include "engine/graphics/material.h"
#include "tests/backends/drawn_world.h"

namespace Tests {
namespace {

class FoliageLight : public DrawnWorld {
 protected:
  /// A round tree and a crate, with the sun low behind them as the camera sees them.
  void Load() {
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 6, -14], "rotation": [15, 0, 0],
       "components": {"Camera": {"fieldOfView": 40, "clearColor": "#9fd0f0"}}},
      {"name": "Sun", "rotation": [25, 180, 0], "components": {"Light": {}}},
      {"name": "Oak", "scale": 2, "components": {"MeshFilter": {"mesh": "meshes/tree_round.json"},
       "MeshRenderer": {"materials": ["materials/foliage.json"]}}},
      {"name": "Crate", "position": [5, 0, 0], "scale": 2,
       "components": {"MeshFilter": {"mesh": "meshes/crate.json"},
                      "MeshRenderer": {"materials": ["materials/prop.json"]}}}])");
    Step();
  }
};

TEST_F(FoliageLight, LeavesSeenAgainstTheSunGlowAndPropsDoNot) {
  Load();
  const Vec3 crown{0, 4.2f, -2}, crate{5, 1, -1};
  const std::vector<std::uint8_t> plain = Draw();
  GetGraphics().SetGlobalFloat("AG_TranslucencyIntensity", 1);
  GetGraphics().SetGlobalFloat("AG_TranslucencyDistance", 200);
  const std::vector<std::uint8_t> lit = Draw();
  EXPECT_GT(At(lit, crown).g, At(plain, crown).g + 0.05f);
  EXPECT_NEAR(At(lit, crate).r, At(plain, crate).r, 0.01) << "a crate is not translucent";

  // Beyond the distance the glow has faded out.
  GetGraphics().SetGlobalFloat("AG_TranslucencyDistance", 5);
  EXPECT_NEAR(At(Draw(), crown).g, At(plain, crown).g, 0.01);
}

TEST_F(FoliageLight, TheMaterialShapesTheLightThatComesThrough) {
  Load();
  const Vec3 crown{0, 4.2f, -2};
  const std::vector<std::uint8_t> plain = Draw();
  GetGraphics().SetGlobalFloat("AG_TranslucencyIntensity", 1);
  GetGraphics().SetGlobalFloat("AG_TranslucencyDistance", 200);
  auto& leaves = *GetWorld().GetAssets().Load<Material>("materials/foliage.json");
  const auto glowWith = [&](const char* value, float amount) {
    const float before = leaves.GetFloat(value);
    leaves.SetFloat(value, amount);
    const float glow = At(Draw(), crown).g - At(plain, crown).g;
    leaves.SetFloat(value, before);
    return glow;
  };
  const float usual = At(Draw(), crown).g - At(plain, crown).g;
  EXPECT_NEAR(glowWith("_TransStrength", 0), 0, 0.01) << "no strength, no light through";
  EXPECT_GT(glowWith("_TransStrength", 2), usual + 0.03f);
  EXPECT_GT(glowWith("_TransAmbient", 1), usual + 0.03f) << "light through whatever the angle";
  // A wider glow around the sun reaches more of the crown than a tight one.
  EXPECT_GT(glowWith("_TransScattering", 1), glowWith("_TransScattering", 16) + 0.01f);
}

}  // namespace
}  // namespace Tests
