/*
 * Checks that one random draw per scene picks the same material variant for the renderers
 * registered with the colour manager. A test builds its scene from JSON text, runs a frame so that
 * the draw takes place, and reads back which variant the second material slot shows. The materials
 * are provided before a scene loads, since the scenes name them by path. Registration closes with
 * the draw: a renderer switched on later keeps what it has.
 */
#include "framework/services/color/color_manager.h"

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/core/rand.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// Renderers "A", "B" and "C" with two materials each; the second takes part in the scene's look.
/// Each has variants of its own, "materials/test_<renderer><variant>.json".
class ColorManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    for (const char* renderer : {"A", "B", "C", "base"}) {
      for (int i = 0; i < 4; ++i) {
        GetWorld().GetAssets().Provide(fmt::format("materials/test_{}{}.json", renderer, i),
                                       R"({"shader": "unlit"})");
      }
    }
  }

  // Doubled braces are literal ones for fmt. The slot counts from 0, so 1 is the second of the two
  // base materials and 2 is past the end.
  static std::string Renderer(std::string_view name, int slot, int variants, bool isActive = true) {
    std::string list;
    for (int i = 0; i < variants; ++i) {
      list += fmt::format("{}\"materials/test_{}{}.json\"", i == 0 ? "" : ", ", name, i);
    }
    return fmt::format(R"({{"name": "{}", "active": {}, "components": {{
        "MeshRenderer": {{"materials": ["materials/test_base0.json", "materials/test_base1.json"]}},
        "AddColor": {{"nMaterial": {}, "otherMaterials": [{}]}}}}}})",
                       name, isActive, slot, list);
  }

  /// Which of its variants the renderer shows in its second slot, or -1.
  int VariantOf(std::string_view name) {
    const auto& materials = The<MeshRenderer>(name).SharedMaterials();
    // The first slot must still hold its base material: the manager may touch only the slot it was
    // given.
    EXPECT_EQ(materials[0], GetWorld().GetAssets().Load<Material>("materials/test_base0.json"));
    for (int i = 0; i < 4; ++i) {
      // Materials are compared by identity, so loading a path again has to give the object the
      // renderer holds.
      const std::string file = fmt::format("materials/test_{}{}.json", name, i);
      if (materials[1] == GetWorld().GetAssets().Load<Material>(file)) return i;
    }
    return -1;
  }
};

TEST_F(ColorManagerTest, EveryRegisteredSlotShowsTheSameVariant) {
  std::set<int> drawn;
  for (int run = 0; run < 12; ++run) {
    LoadObjects(fmt::format(R"([{{"name": "Colors", "components": {{"ColorManager": {{}}}}}},
                                {}, {}, {}])",
                            Renderer("A", 1, 4), Renderer("B", 1, 4), Renderer("C", 1, 4)));
    Step();
    const int variant = VariantOf("A");
    ASSERT_NE(variant, -1);
    EXPECT_EQ(VariantOf("B"), variant);
    EXPECT_EQ(VariantOf("C"), variant);
    drawn.insert(variant);
  }
  EXPECT_EQ(drawn, std::set<int>({0, 1, 2, 3})) << "the variant is drawn afresh for each scene";
}

TEST_F(ColorManagerTest, OnlyWhatIsThereBeforeTheFirstFrameTakesPartAndNothingDrawsNothing) {
  PlayRandom::Shared().Seed(5);
  // The first number after seeding with 5 is noted, the seed set again, and the scene run. If the
  // manager had drawn, the sequence would be a step further on and the number would differ.
  const int next = Corvane::Rand::Int(1 << 30);
  PlayRandom::Shared().Seed(5);
  LoadObjects(fmt::format(R"([{{"name": "Colors", "components": {{"ColorManager": {{}}}}}}, {}])",
                          Renderer("A", 1, 4, false)));
  Step();
  EXPECT_EQ(Corvane::Rand::Int(1 << 30), next) << "with no renderer registered";

  Named("A").SetActive(true);
  Step();
  EXPECT_EQ(VariantOf("A"), -1) << "created after the draw: it keeps its own materials";
}

TEST_F(ColorManagerTest, AMissingSlotOrTooFewVariantsIsAClearError) {
  // B has materials 0 and 1 only, so slot 2 is missing; C brings 3 variants where 4 are wanted.
  // Each gives its own error, and A must still be given a variant.
  LoadObjects(fmt::format(R"([{{"name": "Colors", "components": {{"ColorManager": {{}}}}}},
                              {}, {}, {}])",
                          Renderer("A", 1, 4), Renderer("B", 2, 4), Renderer("C", 1, 3)));
  Step();
  EXPECT_THAT(TakeErrors(),
              testing::UnorderedElementsAre(
                  testing::HasSubstr("B (MeshRenderer) has no material slot 2"),
                  testing::HasSubstr("C (MeshRenderer) has 3 material variants, and the scene's "
                                     "look has 4")));
  EXPECT_EQ(VariantOf("B"), -1);
  EXPECT_EQ(VariantOf("C"), -1);
  EXPECT_NE(VariantOf("A"), -1) << "the slots that were right take part";
}

}  // namespace
}  // namespace Tests
