// Floating texts: they rise under their parent, face the camera and go back.
#include "engine/ui/label.h"
#include "framework/kit/texts/text_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// The pool holds one copy, so a text asked for after the first has gone back must reuse it.
class Texts : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Eye", "tag": "MainCamera", "position": [0, 10, -10], "components": {"Camera": {}}},
      {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
      {"name": "Game", "components": {"SceneState": {}}},
      {"name": "Services", "components": {"TextManager": {}}},
      {"name": "Pool", "components": {"TextFactory": {"poolSize": 1, "sablon": "templates/kit/text.json"}}},
      {"name": "Cart", "position": [5, 0, 0]}
    ])");
    Step();
  }
  TextManager& Manager() { return The<TextManager>("Services"); }
  // The forward axis points from the text to the viewer; a dot product over 0.999 allows about 2.5
  // degrees of error.
  static bool Faces(const Object& text, Vec3 point) {
    return glm::dot(text.Forward(), glm::normalize(point - text.Position())) > 0.999f;
  }
};

TEST_F(Texts, ATextRisesUnderItsMovingParentFacingTheCameraAndGoesBack) {
  Object& cart = Named("Cart");
  // The position is in world space: (5, 1, 0) under a cart at (5, 0, 0) is local (0, 1, 0). So the
  // text later follows the cart to x = -5, and its local height ends at 1 + 2 = 3.
  AbstractText& text = Manager().Creat(&cart, Vec3(5, 1, 0), "+10");
  Object& object = text.GetObject();
  EXPECT_EQ(object.Parent(), &cart);
  EXPECT_TRUE(Faces(object, Named("Eye").Position()));  // From the start, before any frame.
  EXPECT_EQ(static_cast<TextStd&>(text).GetLabel().Text(), "+10");
  Run(1);
  cart.SetPosition(Vec3(-5, 0, 3));
  Named("Eye").SetPosition(Vec3(-5, 10, 10));
  Run(1.95f);
  EXPECT_NEAR(object.Position().x, -5, 1e-4f);
  EXPECT_NEAR(object.Position().z, 3, 1e-4f);
  // At 2.95 s of about 4, an even rise would have reached only 1 + 2 * 0.74 = 2.48; the out-quad
  // one is near 2.86, so the bound tells them apart.
  EXPECT_GT(object.LocalPosition().y, 2.5f);  // Out-quad: most of the 2 units in the first half.
  EXPECT_TRUE(Faces(object, Named("Eye").Position()));
  Run(1.1f);
  EXPECT_NEAR(object.LocalPosition().y, 3, 1e-3f);
  EXPECT_FALSE(object.IsActive());
  EXPECT_EQ(Manager().LiveCount(), 0);
}

TEST_F(Texts, AReusedCopyKeepsTheColourAndSizeThatEarlierUsesGaveIt) {
  const Color hitColour{1, 0, 0, 1};
  AbstractText& red = Manager().Creat(nullptr, kZero, "hit", hitColour);
  Run(4.1f);
  AbstractText& plain = Manager().Creat(nullptr, kZero, "again");
  ASSERT_EQ(&plain, &red);
  const Label& label = static_cast<TextStd&>(plain).GetLabel();
  EXPECT_EQ(label.GetColor(), hitColour);
  // Kept to show below that 72 is not a size the copy had already.
  const float size = label.FontSize();
  Run(4.1f);

  // The sized form with no rise stays put for the whole time, then goes back.
  AbstractText& sized = Manager().Creat(nullptr, Vec3(0, 1, 0), "big", 72, 0);
  EXPECT_EQ(static_cast<TextStd&>(sized).GetLabel().FontSize(), 72);
  EXPECT_NE(size, 72);
  Run(3.9f);
  EXPECT_TRUE(sized.GetObject().IsActive());
  EXPECT_NEAR(sized.GetObject().Position().y, 1, 1e-4f);
  Run(0.2f);
  EXPECT_FALSE(sized.GetObject().IsActive());
  // The text has already gone back by itself; handing it back again must leave the live count at
  // 0, not below.
  Manager().Del(sized);
  EXPECT_EQ(Manager().LiveCount(), 0);
}

}  // namespace
}  // namespace Tests
