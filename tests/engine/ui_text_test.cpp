/*
 * Checks rich text from markup to placed glyphs. ParseRichText turns a tagged string into styled
 * items, which the first tests flatten or index directly. The layout tests pass the same kind of
 * items through LayOutText with one shared set of font metrics, then compare line counts, bounds
 * and pen positions. Expected positions are mostly derived from the metrics or from an earlier
 * layout, so few glyph sizes are written out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace Tests {
namespace {

using namespace Engine;  // NOLINT(google-build-using-namespace)

// Size 40 is the base for the worked numbers below: a size of 50% gives 20, and a sprite's side is
// 40 times the font's height.
const TextStyle kBase{{1, 1, 1, 1}, 40, false};
const Color kRed{1, 0, 0, 1};

/// The characters, with each sprite written as "[N]".
std::u32string Plain(const std::vector<TextItem>& items) {
  std::u32string text;
  for (const TextItem& item : items) {
    if (item.IsSprite()) {
      text += U'[';
      for (char digit : std::to_string(item.sprite)) text += static_cast<char32_t>(digit);
      text += U']';
    } else {
      text += item.code;
    }
  }
  return text;
}

TEST(RichText, KnownTagsStyleAndUnknownOnesStayAsWritten) {
  struct Case {
    const char* text;
    std::u32string plain;
  };
  // Malformed or unknown tags must come back letter for letter, including a negative sprite number
  // and a tag that is never closed. CR LF becomes one newline, a stray byte one U+FFFD, and a
  // sequence cut short also a single U+FFFD.
  for (const Case& c : std::initializer_list<Case>{
           {"<sprite=10>", U"[10]"},
           {"Epic! <sprite=0> ok", U"Epic! [0] ok"},
           {"<b>bold</b>", U"bold"},
           {"a <wave>b</wave>", U"a <wave>b</wave>"},
           {"<color=#zz0000>x</color>", U"<color=#zz0000>x</color>"},
           {"<sprite=-1><sprite=x>", U"<sprite=-1><sprite=x>"},
           {"1 < 2 and <b", U"1 < 2 and <b"},
           {"line\r\nnext", U"line\nnext"},
           {"caf\xC3\xA9 \xFF!", U"caf\u00E9 \uFFFD!"},
           {"\xE2\x82", U"\uFFFD"},
       }) {
    EXPECT_EQ(Plain(ParseRichText(c.text, kBase, true)), c.plain) << c.text;
  }
  // With the last argument false, even known tags are plain text.
  EXPECT_EQ(Plain(ParseRichText("<b>x</b>", kBase, false)), U"<b>x</b>");
}

TEST(RichText, StylesNestAndCloseInOrder) {
  const auto items = ParseRichText(
      "a<color=#ff0000>b<size=50%>c<b>d</b></size>e</color>f<size=\"60\">g", kBase, true);
  // Stops here unless there are exactly seven items, since the checks below index them by letter,
  // a at 0 to g at 6.
  ASSERT_EQ(Plain(items), U"abcdefg");
  EXPECT_EQ(items[0].style.color, kBase.color);
  EXPECT_EQ(items[1].style.color, kRed);
  EXPECT_EQ(items[2].style.size, 20);
  EXPECT_EQ(items[2].style.color, kRed);
  EXPECT_TRUE(items[3].style.isBold);
  EXPECT_EQ(items[3].style.size, 20);
  EXPECT_FALSE(items[4].style.isBold);
  EXPECT_EQ(items[4].style.size, 40);
  EXPECT_EQ(items[4].style.color, kRed);
  EXPECT_EQ(items[5].style.color, kBase.color);
  // A quoted size without a percent sign is absolute: 60, not a share of 40.
  EXPECT_EQ(items[6].style.size, 60);
  // Closing a colour opened before a size keeps the size.
  const auto crossed = ParseRichText("<color=#ff0000><size=20>a</color>b", kBase, true);
  EXPECT_EQ(crossed[1].style.size, 20);
  EXPECT_EQ(crossed[1].style.color, kBase.color);
}

class TextLayoutTest : public testing::Test {
 protected:
  // The rectangle runs from the origin to (width, 200); the default width of 1000 leaves short
  // texts on one line.
  TextLayout Lay(const char* text, TextAlign align, float width = 1000, bool wraps = true) {
    return LayOutText(ParseRichText(text, kBase, true), *metrics_,
                      {{{0, 0}, {width, 200}}, align, wraps, 1});
  }

  std::shared_ptr<const FontMetrics> metrics_ = ApproximateFontMetrics();
};

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
  const TextLayout one = Lay("Pretty Close!", TextAlign::Left);
  EXPECT_EQ(one.lineCount, 1);
  const float width = one.bounds.Size().x;
  // Seven tenths of the measured width cannot hold both words, so the break must fall at the
  // space.
  const TextLayout two = Lay("Pretty Close!", TextAlign::Left, width * 0.7f);
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_LE(two.bounds.Size().x, width * 0.7f);
  // The letters of "Pretty" are glyphs 0 to 5 and the space gets none, so index 6 is the "C".
  EXPECT_EQ(two.glyphs.front().pen.x, two.glyphs[6].pen.x);  // "C" starts the second line
  // Y grows upwards, so a later line has a smaller pen.y.
  EXPECT_LT(two.glyphs[6].pen.y, two.glyphs[0].pen.y);
  // A word wider than the line stays whole rather than being cut.
  EXPECT_EQ(Lay("Incredible!", TextAlign::Left, 10).lineCount, 1);
  EXPECT_EQ(Lay("Incredible!", TextAlign::Left, 10, false).lineCount, 1);
  // The empty line between the two newlines counts too.
  EXPECT_EQ(Lay("a\n\nb", TextAlign::Left).lineCount, 3);
}

TEST_F(TextLayoutTest, AlignsTheBlockInsideTheRectangle) {
  struct Case {
    TextAlign align;
    Vec2 at;  ///< The same fraction of the text's bounds and of the rectangle meet.
  };
  for (const Case& c : std::initializer_list<Case>{{TextAlign::Center, {0.5f, 0.5f}},
                                                   {TextAlign::TopLeft, {0, 1}},
                                                   {TextAlign::Right, {1, 0.5f}},
                                                   {TextAlign::Bottom, {0.5f, 0}},
                                                   {TextAlign::BottomRight, {1, 0}}}) {
    const TextLayout layout = Lay("7 Level\nWin", c.align);
    const Vec2 point = layout.bounds.PointAt(c.at);
    // For Center both points are (500, 100); for TopLeft, (0, 200), as the top is the high y.
    EXPECT_NEAR(point.x, 1000 * c.at.x, 1e-3f) << static_cast<int>(c.align);
    EXPECT_NEAR(point.y, 200 * c.at.y, 1e-3f) << static_cast<int>(c.align);
  }
}

TEST_F(TextLayoutTest, InlineSpritesTakeRoomInTheLine) {
  const TextLayout layout = Lay("a<sprite=3>b", TextAlign::Left);
  ASSERT_EQ(layout.sprites.size(), 1u);
  // The sprite is not among the glyphs, so glyphs[1] is the "b" after it.
  ASSERT_EQ(layout.glyphs.size(), 2u);
  const PlacedSprite& sprite = layout.sprites[0];
  EXPECT_EQ(sprite.index, 3);
  const float side = 40 * (metrics_->Ascender() - metrics_->Descender());
  EXPECT_NEAR(sprite.place.Size().x, side, 1e-3f);
  EXPECT_NEAR(sprite.place.Size().y, side, 1e-3f);
  EXPECT_GE(sprite.place.min.x, layout.glyphs[0].pen.x);
  EXPECT_GE(layout.glyphs[1].pen.x, sprite.place.max.x);
  // It stands on the line: from the descender to the ascender.
  EXPECT_NEAR(sprite.place.min.y, layout.glyphs[0].pen.y + 40 * metrics_->Descender(), 1e-3f);
}

}  // namespace
}  // namespace Tests
