/*
 * Checks how materials and meshes are shared between renderers and when one gets a copy of its
 * own. SharedMaterial and SharedMesh return the asset that all users see, while GetMaterial and
 * GetMesh make a private copy on first use and return it from then on. The tests change one side
 * and look at the other, and tweens run on a copy to show that the asset keeps its values. Named
 * values, blending and global shader values are covered too.
 */
#include "engine/graphics/graphics.h"
#include "engine/graphics/material_tweens.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/tween/tweener.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class Materials : public WorldTest {
 protected:
  // Reads through SharedMaterial, since GetMaterial would give "B" a copy and hide a change to the
  // asset.
  Color SharedColorOfB() { return The<MeshRenderer>("B").SharedMaterial()->Color(); }
  void LoadTwoCrates() {
    // Provided before the objects load, because both renderers name this file. The vector
    // "_MainTex_ST" packs the texture's scale into its first two numbers and the offset into the
    // last two: scale (2, 1), offset (0.5, 0).
    GetWorld().GetAssets().Provide("materials/test_paint.json", R"({
        "shader": "lit", "colors": {"_Color": "#ff8000"}, "floats": {"_Wind": 2},
        "vectors": {"_MainTex_ST": [2, 1, 0.5, 0]}})");
    LoadObjects(R"([
      {"name": "A", "components": {"MeshFilter": {"mesh": "meshes/cube.json"},
                                   "MeshRenderer": {"materials": ["materials/test_paint.json"]}}},
      {"name": "B", "components": {"MeshFilter": {"mesh": "meshes/cube.json"},
                                   "MeshRenderer": {"materials": ["materials/test_paint.json"]}}}])");
  }
};

TEST_F(Materials, ReadNamedValuesFromTheirFile) {
  LoadTwoCrates();
  const Material& paint = *The<MeshRenderer>("A").SharedMaterial();
  // "#ff8000" has 80 in hexadecimal for green, which is 128 of 255. With no alpha given, it is 1.
  EXPECT_EQ(paint.Color(), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(paint.GetFloat("_Wind"), 2);
  EXPECT_EQ(paint.GetTextureScale("_MainTex"), Vec2(2, 1));
  EXPECT_EQ(paint.GetTextureOffset("_MainTex"), Vec2(0.5f, 0));
  EXPECT_EQ(paint.GetColor("_Unset"), Color{}) << "an unset colour is white";
  EXPECT_EQ(paint.GetFloat("_Unset"), 0);
  EXPECT_FALSE(paint.IsTransparent());
}

TEST_F(Materials, AreSharedUntilARendererAsksForItsOwn) {
  LoadTwoCrates();
  MeshRenderer& a = The<MeshRenderer>("A");
  MeshRenderer& b = The<MeshRenderer>("B");
  const std::shared_ptr<Material> shared = b.SharedMaterial();
  ASSERT_EQ(a.SharedMaterial(), shared);

  const std::shared_ptr<Material> own = a.GetMaterial();
  own->SetColor({0, 0, 1, 1});
  // Scale and offset share one vector, so setting the offset has to keep the first two numbers;
  // the scale is checked below.
  own->SetTextureOffset("_MainTex", {-2.4f, 0});
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.SharedMaterial(), own) << "the copy is what it draws from now on";
  EXPECT_EQ(a.GetMaterial(), own) << "one copy, made once";
  EXPECT_EQ(shared->Color(), (Color{1, 128 / 255.0f, 0, 1})) << "the asset is untouched";
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vec2(0.5f, 0));
  EXPECT_EQ(own->GetTextureScale("_MainTex"), Vec2(2, 1)) << "the copy keeps the other values";

  // The copy was made before this change, so it keeps its 2.
  shared->SetFloat("_Wind", 0);
  EXPECT_EQ(b.SharedMaterial()->GetFloat("_Wind"), 0) << "a shared change shows everywhere";
  EXPECT_EQ(own->GetFloat("_Wind"), 2);

  // Assigning a material ends the use of the earlier copy; the next GetMaterial copies the
  // assigned one afresh.
  a.SetSharedMaterial(shared);
  EXPECT_NE(a.GetMaterial(), shared) << "a material assigned again is copied again";
  // The renderer has one material, at index 0, so index 1 throws.
  EXPECT_THROW(a.GetMaterial(1), Error);
}

TEST_F(Materials, CopiesOfATemplateMakeCopiesOfTheirOwn) {
  LoadTwoCrates();
  // Copied while "A" still draws from the asset; each of the two then asks for a material of its
  // own.
  const Object& copy = GetWorld().Instantiate(Named("A"));
  const std::shared_ptr<Material> original = The<MeshRenderer>("A").GetMaterial();
  EXPECT_NE(copy.Require<MeshRenderer>().GetMaterial(), original);
}

TEST_F(Materials, TransparentShadersBlend) {
  GetWorld().GetAssets().Provide("materials/test_glass.json", R"({"shader": "transparent"})");
  EXPECT_TRUE(GetWorld().GetAssets().Load<Material>("materials/test_glass.json")->IsTransparent());
  EXPECT_EQ(GetWorld().GetAssets().Load<Material>("materials/particle_additive.json")->blend,
            Blend::Additive);
}

TEST_F(Materials, GlobalValuesDefaultToNothing) {
  Graphics& graphics = GetWorld().Get<Graphics>();
  // A name that was never set reads as 0 instead of failing.
  EXPECT_EQ(graphics.GetGlobalFloat("AGW_WindAmplitude"), 0);
  graphics.SetGlobalFloat("AGW_WindAmplitude", 0.2f);
  graphics.SetGlobalVector("AGW_WindDirection", {0, 0, 1, 0});
  EXPECT_EQ(graphics.GetGlobalFloat("AGW_WindAmplitude"), 0.2f);
  EXPECT_EQ(graphics.GetGlobalVector("AGW_WindDirection"), Vec4(0, 0, 1, 0));
}

TEST_F(Materials, FadeAndFlashByTweensThatStopWithTheMaterial) {
  LoadTwoCrates();
  MeshRenderer& a = The<MeshRenderer>("A");
  const std::shared_ptr<Material> own = a.GetMaterial();
  TweenAlpha(a, own, 0, 1).Eased(Ease::Linear);
  // GetMaterial returns the same copy as own here, so all three tweens run on one material.
  TweenColor(a, a.GetMaterial(), {1, 1, 1, 0}, 1);
  TweenFloat(a, own, "_Wind", 4, 1).Eased(Ease::Linear);
  Run(0.5f);
  // From 2 toward 4 in one second, a linear tween stands at 3 after half of it.
  EXPECT_NEAR(own->GetFloat("_Wind"), 3, 0.05f);
  // Stops the tweens by what they change, the material's life, and not by the renderer that
  // started them.
  GetWorld().GetTweens().KillTargeting(own->GetLife());
  const Color stopped = own->Color();
  Run(0.5f);
  EXPECT_EQ(own->Color(), stopped) << "killed halfway";
  // Green began at 128 / 255, about 0.5, and heads for 1. The bound is loose because this tween
  // keeps its default easing.
  EXPECT_GT(stopped.g, 0.6f) << "toward white";
  EXPECT_EQ(SharedColorOfB(), (Color{1, 128 / 255.0f, 0, 1})) << "the shared asset is untouched";
}

class Meshes : public WorldTest {};

TEST_F(Meshes, AreSharedUntilAnObjectAsksForItsOwn) {
  LoadObjects(R"([{"name": "A", "components": {"MeshFilter": {"mesh": "meshes/cube.json"}}},
                  {"name": "B", "components": {"MeshFilter": {"mesh": "meshes/cube.json"}}}])");
  MeshFilter& a = The<MeshFilter>("A");
  const std::shared_ptr<Mesh> shared = a.SharedMesh();
  const std::shared_ptr<Mesh> own = a.GetMesh();
  // Emptying the private mesh must leave the shared cube its 24 vertices, 6 faces with 4 corners
  // each.
  own->SetVertices({});
  EXPECT_EQ(shared->VertexCount(), 24);
  EXPECT_EQ(The<MeshFilter>("B").SharedMesh()->VertexCount(), 24);
  EXPECT_EQ(a.GetMesh(), own);
}

}  // namespace
}  // namespace Tests
