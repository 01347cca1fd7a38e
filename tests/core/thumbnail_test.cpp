/*
 * Loads thumbnail settings from JSON text that the test itself provides and compares the loaded
 * fields with it. An empty object shows the defaults, a full one shows that the text replaces
 * them, and one with a value of the wrong type shows that the load throws.
 */
#include "framework/core/thumbnail.h"

#include "engine/data/assets.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class ThumbnailAsset : public WorldTest {};

TEST_F(ThumbnailAsset, LoadsWithItsDefaultsAndTheValuesItSets) {
  Assets& assets = GetWorld().GetAssets();
  assets.Provide("thumbnails/plain.json", "{}");
  // The scale is given as the single number 2 and expected back as Vec3(2): one number fills all
  // three axes.
  assets.Provide("thumbnails/crate.json", R"({"Template": "templates/crate.json", "iconSize": 256,
    "iconPreviewBrightness": 1.5, "iconPreviewOffset": [0, 1, -3], "iconPreviewAngles": [10, 0, 0],
    "iconPreviewPosition": [1, 2, 3], "iconPreviewRotation": [0, 45, 0], "iconPreviewScale": 2,
    "iconBackgroundColor": "#ffffff"})");
  const auto plain = assets.Load<Corvane::Thumbnail>("thumbnails/plain.json");
  EXPECT_EQ(plain->iconSize, 512);
  EXPECT_EQ(plain->iconPreviewBrightness, 1);
  EXPECT_EQ(plain->iconPreviewOffset, Vec3(0, 0, -2));
  EXPECT_EQ(plain->iconPreviewAngles, Vec3(0));
  EXPECT_EQ(plain->iconPreviewPosition, Vec3(0));
  EXPECT_EQ(plain->iconPreviewRotation, Vec3(0));
  EXPECT_EQ(plain->iconPreviewScale, Vec3(1));
  EXPECT_EQ(plain->iconBackgroundColor.ToVec4(), Vec4(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(plain->Icon, nullptr);
  const auto crate = assets.Load<Corvane::Thumbnail>("thumbnails/crate.json");
  EXPECT_EQ(crate->Template, "templates/crate.json");
  EXPECT_EQ(crate->iconSize, 256);
  EXPECT_EQ(crate->iconPreviewBrightness, 1.5f);
  EXPECT_EQ(crate->iconPreviewOffset, Vec3(0, 1, -3));
  EXPECT_EQ(crate->iconPreviewAngles, Vec3(10, 0, 0));
  EXPECT_EQ(crate->iconPreviewPosition, Vec3(1, 2, 3));
  EXPECT_EQ(crate->iconPreviewRotation, Vec3(0, 45, 0));
  EXPECT_EQ(crate->iconPreviewScale, Vec3(2));
  EXPECT_EQ(crate->iconBackgroundColor.ToVec4(), Vec4(1));
  // A string where iconSize needs a number must fail the load, not fall back to the default of
  // 512.
  assets.Provide("thumbnails/bad.json", R"({"iconSize": "big"})");
  EXPECT_THROW(assets.Load<Corvane::Thumbnail>("thumbnails/bad.json"), std::exception);
}

}  // namespace
}  // namespace Tests
