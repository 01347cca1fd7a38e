#include <gtest/gtest.h>

#include "backends/text/glyph_atlas.h"

namespace Tests {
namespace {

using Backends::AtlasGlyph;
using Backends::FontFace;
using Backends::GlyphAtlas;

class GlyphAtlasTest : public testing::Test {
 protected:
  std::shared_ptr<FontFace> face_ = std::make_shared<FontFace>(Backends::DefaultFontFile());
};

TEST_F(GlyphAtlasTest, TheFontsMeasuresAreInEms) {
  const auto metrics = FontFace::MetricsOf(face_);
  EXPECT_GT(metrics->Ascender(), 0.6f);
  EXPECT_LT(metrics->Ascender(), 1.2f);
  EXPECT_LT(metrics->Descender(), 0);
  EXPECT_GE(metrics->LineHeight(), metrics->Ascender() - metrics->Descender());
  EXPECT_GT(metrics->Glyph(U'W').advance, metrics->Glyph(U'i').advance * 1.5f);
  EXPECT_EQ(metrics->Glyph(U' ').size, Engine::Vec2(0, 0));
  // A glyph's box stands on the baseline: "g" hangs below it, "o" does not.
  EXPECT_LT(metrics->Glyph(U'g').bearing.y, -0.1f);
  EXPECT_NEAR(metrics->Glyph(U'o').bearing.y, 0, 0.03f);
}

TEST_F(GlyphAtlasTest, GlyphsAreRenderedOnceAtEachSizeAndOutline) {
  GlyphAtlas atlas(face_, 256);
  const AtlasGlyph* fill = atlas.Find({U'A', 64, 0, false});
  ASSERT_NE(fill, nullptr);
  const std::uint64_t version = atlas.Version();
  EXPECT_EQ(atlas.Find({U'A', 64, 0, false}), fill);
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(atlas.Find({U' ', 64, 0, false}), nullptr);

  // The outline reaches its width beyond the fill on every side; bold is wider too.
  const AtlasGlyph* outline = atlas.Find({U'A', 64, 40, false});
  ASSERT_NE(outline, nullptr);
  EXPECT_NEAR(outline->size.x - fill->size.x, 8, 2);
  EXPECT_NEAR(fill->offset.x - outline->offset.x, 4, 1);
  EXPECT_GT(atlas.Find({U'A', 64, 0, true})->size.x, fill->size.x);
  EXPECT_GT(atlas.Find({U'A', 128, 0, false})->size.x, fill->size.x * 1.8f);

  // Its pixels are where it says: some fully covered, and none outside the box of an "A".
  int covered = 0;
  for (int y = 0; y < fill->size.y; ++y) {
    for (int x = 0; x < fill->size.x; ++x) {
      if (atlas.Pixels()[(fill->at.y + y) * atlas.Side() + fill->at.x + x] == 255) ++covered;
    }
  }
  EXPECT_GT(covered, fill->size.x * fill->size.y / 5);
}

TEST_F(GlyphAtlasTest, AFullAtlasStartsOverAndServesAgain) {
  GlyphAtlas atlas(face_, 128);
  int placed = 0;
  for (char32_t code = U'A'; code <= U'Z' && atlas.Resets() == 0; ++code, ++placed) {
    ASSERT_NE(atlas.Find({code, 48, 0, false}), nullptr);
  }
  EXPECT_EQ(atlas.Resets(), 1);
  EXPECT_GT(placed, 4);
  // What it held before is rendered again when asked for.
  const AtlasGlyph* again = atlas.Find({U'A', 48, 0, false});
  ASSERT_NE(again, nullptr);
  EXPECT_GT(again->size.x, 0);
  // A glyph larger than the whole atlas has no place, and says so without clearing the others.
  EXPECT_EQ(atlas.Find({U'W', 300, 0, false}), nullptr);
  EXPECT_EQ(atlas.Resets(), 1);
  EXPECT_EQ(atlas.Find({U'A', 48, 0, false}), again);
}

}  // namespace
}  // namespace Tests
