#include "framework/core/thumbnail.h"

#include "engine/data/assets.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class ThumbnailAsset : public WorldTest {};

TEST_F(ThumbnailAsset, LoadsWithItsDefaultsAndTheValuesItSets) {
  Assets& assets = GetWorld().GetAssets();
  assets.Provide("thumbnails/plain.json", "{}");
  assets.Provide("thumbnails/crate.json", R"({"Template": "templates/crate.json", "iconSize": 256,
    "iconPreviewOffset": [0, 1, -3], "iconBackgroundColor": "#ffffff"})");
  const auto plain = assets.Load<Corvane::Thumbnail>("thumbnails/plain.json");
  EXPECT_EQ(plain->iconSize, 512);
  EXPECT_EQ(plain->iconPreviewOffset, Vec3(0, 0, -2));
  EXPECT_EQ(plain->iconPreviewScale, Vec3(1));
  EXPECT_FLOAT_EQ(plain->iconBackgroundColor.r, 0.2f);
  EXPECT_FLOAT_EQ(plain->iconBackgroundColor.a, 1);
  EXPECT_EQ(plain->Icon, nullptr);
  const auto crate = assets.Load<Corvane::Thumbnail>("thumbnails/crate.json");
  EXPECT_EQ(crate->Template, "templates/crate.json");
  EXPECT_EQ(crate->iconSize, 256);
  EXPECT_EQ(crate->iconPreviewOffset, Vec3(0, 1, -3));
  EXPECT_FLOAT_EQ(crate->iconBackgroundColor.g, 1);
  assets.Provide("thumbnails/bad.json", R"({"iconSize": "big"})");
  EXPECT_THROW(assets.Load<Corvane::Thumbnail>("thumbnails/bad.json"), std::exception);
}

}  // namespace
}  // namespace Tests
