/*
 * Checks the values that groups, images, labels and tweens compute from small scenes written as
 * JSON. A test loads a scene, finds a component by its object's name, and reads derived state such
 * as combined opacity, mesh area or text layout, often changing a property and reading again in
 * the same frame. Only the tween tests move time on, with Run and Step, because their values
 * depend on it.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_sheet.h"
#include "engine/ui/ui_tweens.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class UiComponents : public WorldTest {};

TEST_F(UiComponents, GroupsMultiplyOpacityAndAnyNoWins) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}, "CanvasGroup": {"alpha": 0.5}},
    "children": [{"name": "Panel", "components": {"CanvasGroup": {"alpha": 0.5,
        "interactable": false}},
      "children": [{"name": "Inner", "components": {"CanvasGroup": {"blocksRaycasts": false},
          "RectTransform": {}, "Image": {"color": [1, 1, 1, 0.8]}}}]}]}])");
  // Opacity multiplies down the parents: 0.5 from Screen, 0.5 from Panel and nothing taken off by
  // Inner give 0.25. The two flags are refused at different levels, one by Panel and one by Inner
  // itself, so both places have to be honoured.
  const GroupState inner = GroupStateOf(Named("Inner"));
  EXPECT_FLOAT_EQ(inner.alpha, 0.25f);
  EXPECT_FALSE(inner.interactable);
  EXPECT_FALSE(inner.blocksRaycasts);
  // The image's own 0.8 times the inherited 0.25.
  EXPECT_FLOAT_EQ(The<Image>("Inner").DrawColor().a, 0.2f);
  // A disabled group says nothing.
  The<CanvasGroup>("Panel").SetEnabled(false);
  // With Panel out of the chain, Screen's 0.5 is the only opacity left and nobody refuses
  // interaction.
  EXPECT_TRUE(GroupStateOf(Named("Inner")).interactable);
  EXPECT_FLOAT_EQ(GroupStateOf(Named("Inner")).alpha, 0.5f);
}

TEST_F(UiComponents, AnImageTakesItsSpritesBordersAndPlace) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Button", "components": {"RectTransform": {"sizeDelta": [300, 100]},
      "Image": {"sprite": "sprites/ui/button.json", "type": "Sliced"}}},
    {"name": "Clock", "components": {"RectTransform": {"sizeDelta": [100, 100]},
      "Image": {"sprite": "sprites/ui/ring.svg", "type": "Filled", "fillAmount": 0.25}}}]}])");
  const ImageShape sliced = The<Image>("Button").Shape();
  // Drawn at twice the density, its 80 pixel borders are 40 canvas units.
  EXPECT_EQ(sliced.borders, Vec4(40));
  // Texture coordinates are a share of the picture, 80 of its 192 pixels, so the density that
  // halves the canvas borders plays no part here.
  EXPECT_NEAR(sliced.uvBorders.x, 80.0f / 192, 1e-5f);
  // The slices must cover the whole 300 by 100 rectangle; a gap or an overlap between them would
  // change the sum.
  EXPECT_NEAR(The<Image>("Button").Mesh().Area(), 30000, 1e-2f);
  auto& clock = The<Image>("Clock");
  // A quarter of the 100 by 100 square.
  EXPECT_NEAR(clock.Mesh().Area(), 2500, 1e-2f);
  clock.SetFillAmount(3);
  EXPECT_EQ(clock.FillAmount(), 1);
}

TEST_F(UiComponents, ALabelLaysOutAgainWhenItChanges) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Word", "components": {"RectTransform": {"sizeDelta": [300, 80]},
      "Label": {"text": "<sprite=10>", "sprites": "sprites/ui/faces.json"}}}]}])");
  auto& label = The<Label>("Word");
  ASSERT_EQ(label.Layout().sprites.size(), 1u);
  EXPECT_NE(label.Sprites()->At(10), nullptr);
  // The sheet holds 16 sprites, so 16 is one past the last index and gives null instead of an
  // entry.
  EXPECT_EQ(label.Sprites()->At(16), nullptr);
  EXPECT_EQ(label.Sprites()->sprites.size(), 16u);

  label.SetText("7 Level");
  // Seven characters but six glyphs: the space takes up room without producing one.
  EXPECT_EQ(label.Layout().glyphs.size(), 6u);
  label.SetColor({1, 0, 0, 1});  // A coloured floating text reuses the copy of a plain one.
  EXPECT_EQ(label.Layout().glyphs[0].style.color, (Color{1, 0, 0, 1}));
  // Kept as a number, not a reference, since the next change lays the text out again.
  const float width = label.Layout().bounds.Size().x;
  label.SetFontSize(72);
  EXPECT_GT(label.Layout().bounds.Size().x, width * 1.9f);

  // A label with no rectangle of its own keeps its words on one line, centred on its object.
  Object& floating = GetWorld().CreateObject("Floating", &Named("Screen"));
  // The callback's parameter is the new component and hides the outer label of the same name.
  auto& plain = floating.Add<Label>([](Label& label) { label.SetText("+25 coins"); });
  EXPECT_EQ(plain.Layout().lineCount, 1);
  EXPECT_NEAR(plain.Layout().bounds.Center().x, 0, 1e-3f);
}

TEST_F(UiComponents, ALabelThatShrinksToFitStaysInsideItsRectangle) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Title", "components": {"RectTransform": {"sizeDelta": [200, 60]},
      "Label": {"text": "Incredible!", "fontSize": 80, "shrinkToFit": true}}},
    {"name": "Wide", "components": {"RectTransform": {"sizeDelta": [200, 60]},
      "Label": {"text": "Incredible!", "fontSize": 80}}}]}])");
  const Rect room = The<RectTransform>("Title").LocalRect();
  const Rect fitted = The<Label>("Title").Layout().bounds;
  EXPECT_GE(fitted.min.x, room.min.x - 1e-3f);
  EXPECT_LE(fitted.max.x, room.max.x + 1e-3f);
  EXPECT_LE(fitted.Size().y, room.Size().y + 1e-3f);
  // The same words at the same size overflow when not shrunk, which shows that the limits above
  // really had something to hold back.
  EXPECT_GT(The<Label>("Wide").Layout().bounds.Size().x, room.Size().x);
}

TEST_F(UiComponents, AnElementTweensFromAnOffsetBackToItsPlace) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Panel", "components": {"RectTransform": {"anchoredPosition": [0, 50]},
      "CanvasGroup": {"alpha": 0}}}]}])");
  auto& panel = The<RectTransform>("Panel");
  auto& group = The<CanvasGroup>("Panel");
  // Relative adds the offset to the resting place, (0, 50) + (0, 100), and From makes that sum the
  // start, so the panel travels from 150 down to 50 in two seconds.
  TweenAnchoredPosition(panel, panel, {0, 100}, 2).Relative().From().Eased(Ease::Linear);
  TweenAlpha(group, group, 1, 1).Eased(Ease::Linear);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, 150));  // A "from" tween jumps at once.
  Run(1);
  // Halfway through, 150 - 100 / 2 = 100. The wide tolerance allows for time advancing in whole
  // frames.
  EXPECT_NEAR(panel.AnchoredPosition().y, 100, 1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  // 2.1 seconds in total, just past the end, so the final place can be compared exactly.
  Run(1.1f);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, 50));

  // Killing the tweens of the object stops a move of its anchored position, as a pool does.
  TweenAnchoredPosition(panel, panel, {0, 0}, 1);
  Step();
  KillTweensOf(GetWorld(), Named("Panel"));
  const Vec2 stopped = panel.AnchoredPosition();
  // As long as the whole tween, so one that had survived would have reached the origin by now.
  Run(1);
  EXPECT_EQ(panel.AnchoredPosition(), stopped);
}

TEST_F(UiComponents, AClockRingFillsFromWhereItStands) {
  LoadObjects(R"([{"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Ring", "components": {"RectTransform": {}, "Image": {"type": "Filled"}}}]}])");
  auto& ring = The<Image>("Ring");
  ring.SetFillAmount(0.25f);
  TweenFillAmount(ring, ring, 1, 6).Eased(Ease::Linear);
  Run(3);
  // Starts from the 0.25 set above, not from zero: 0.25 + 0.75 * 3 / 6 = 0.625.
  EXPECT_NEAR(ring.FillAmount(), 0.625f, 0.01f);
  Run(3.1f);
  EXPECT_EQ(ring.FillAmount(), 1);
}

}  // namespace
}  // namespace Tests
