#include "framework/core/canvas_controller.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/scene_state_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class StateCanvas : public WorldTest {
 protected:
  /// "Plain" shows at once and has a design camera that it does not draw through; "Faded" fades
  /// in over half a second and out over a quarter, and was designed through its design camera.
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Stack", "components": {"SceneStateManager": {"InitialStates": ["@Plain"]}}},
      {"name": "Plain", "components": {"ObjectContext": {}, "SceneState": {}}, "children": [
        {"name": "Lens", "components": {"Camera": {}}},
        {"name": "Sketch", "components": {"Camera": {}, "RectTransform": {}}},
        {"name": "Board", "components": {"Camera": {},
          "Canvas": {"renderMode": "World", "camera": "@."}, "CanvasGroup": {},
          "CanvasController": {"Canvas": "@.", "CanvasGroup": "@.", "EditorCamera": "@."}}},
        {"name": "PlainScreen", "components": {
          "Canvas": {"sortingOrder": 5, "renderMode": "ScreenCamera", "camera": "@Lens"},
          "CanvasGroup": {"interactable": false},
          "CanvasController": {"Canvas": "@.", "CanvasGroup": "@.", "EditorCamera": "@Sketch"}},
         "children": [
          {"name": "Open", "components": {"RectTransform": {}, "Button": {},
                                          "PushStateButton": {"State": "@Faded"}}}]}]},
      {"name": "Faded", "components": {"ObjectContext": {}, "SceneState": {},
        "FadeCanvasAnimator": {"AppearDuration": 0.5, "DisappearDuration": 0.25}}, "children": [
        {"name": "Preview", "components": {"Camera": {}}, "children": [{"name": "Frame"}]},
        {"name": "FadedScreen", "components": {
          "Canvas": {"renderMode": "ScreenCamera", "camera": "@Preview"},
          "CanvasGroup": {"interactable": false},
          "CanvasController": {"Canvas": "@.", "CanvasGroup": "@.", "EditorCamera": "@Preview"}},
         "children": [
          {"name": "Close", "components": {"RectTransform": {}, "Button": {},
                                           "PopCurrentStateButton": {}}}]}]}])");
  }

  CanvasGroup& Group(const char* name) { return The<CanvasGroup>(name); }
  SceneStateManager& Stack() { return The<SceneStateManager>("Stack"); }
};

TEST_F(StateCanvas, ACanvasStartsHiddenAndFollowsItsState) {
  EXPECT_EQ(Group("PlainScreen").Alpha(), 0);
  EXPECT_FALSE(Group("PlainScreen").BlocksRaycasts());

  Step();  // The first frame pushes the plain state, and its walks settle it on top at order 0.
  EXPECT_EQ(Group("PlainScreen").Alpha(), 1);
  EXPECT_TRUE(Group("PlainScreen").BlocksRaycasts());
  EXPECT_TRUE(Group("PlainScreen").IsInteractable());
  EXPECT_EQ(The<Canvas>("PlainScreen").SortingOrder(), 5);  // Order 0 is announced to nobody.

  The<Button>("Open").Click();
  Step();
  EXPECT_EQ(The<Canvas>("FadedScreen").SortingOrder(), 1);
  EXPECT_TRUE(Group("FadedScreen").IsInteractable());
  EXPECT_TRUE(Group("PlainScreen").IsInteractable());  // Being covered takes nothing away.

  Stack().Pop(The<SceneState>("Plain"));
  EXPECT_EQ(Group("PlainScreen").Alpha(), 0);
  EXPECT_FALSE(Group("PlainScreen").BlocksRaycasts());
}

TEST_F(StateCanvas, AnAnimatorFadesAndTouchesFollowAtOnce) {
  Step();
  Stack().Push(The<SceneState>("Faded"));
  EXPECT_TRUE(Group("FadedScreen").BlocksRaycasts());
  Run(0.25f);
  EXPECT_GT(Group("FadedScreen").Alpha(), 0.2f);
  EXPECT_LT(Group("FadedScreen").Alpha(), 1);
  Run(0.3f);
  EXPECT_EQ(Group("FadedScreen").Alpha(), 1);

  // The close button takes off its own state, also when another is on top.
  Stack().GoTop(The<SceneState>("Plain"));
  Step();
  The<Button>("Close").Click();
  EXPECT_TRUE(The<SceneState>("Plain").IsVisible());
  EXPECT_FALSE(Group("FadedScreen").BlocksRaycasts());
  EXPECT_EQ(Group("FadedScreen").Alpha(), 1);
  Run(0.15f);
  EXPECT_GT(Group("FadedScreen").Alpha(), 0);
  EXPECT_LT(Group("FadedScreen").Alpha(), 0.6f);
  Run(0.15f);
  EXPECT_EQ(Group("FadedScreen").Alpha(), 0);
}

TEST_F(StateCanvas, APushAndPopBetweenWalksNeverMakesTheCanvasInteractable) {
  Step();
  Stack().Push(The<SceneState>("Faded"));
  Stack().Pop(The<SceneState>("Faded"));
  Run(1);
  EXPECT_FALSE(Group("FadedScreen").IsInteractable());
  EXPECT_FALSE(Group("FadedScreen").BlocksRaycasts());
  EXPECT_EQ(The<Canvas>("FadedScreen").SortingOrder(), 0);
  // The fade out takes over from the longer fade in: a popped screen is not left drawn.
  EXPECT_EQ(Group("FadedScreen").Alpha(), 0);

  // And a push during the fade out shows the screen again.
  Stack().Push(The<SceneState>("Faded"));
  Run(0.6f);
  Stack().Pop(The<SceneState>("Faded"));
  Run(0.1f);
  Stack().Push(The<SceneState>("Faded"));
  Run(0.6f);
  EXPECT_EQ(Group("FadedScreen").Alpha(), 1);
}

TEST_F(StateCanvas, TheDesignCameraIsRemovedAndItsObjectStays) {
  Step();
  EXPECT_EQ(The<Canvas>("FadedScreen").GetRenderMode(), RenderMode::ScreenOverlay);
  EXPECT_EQ(Named("Preview").Get<Camera>(), nullptr);
  EXPECT_EQ(Named("Frame").Parent(), &Named("Preview"));
  // A canvas drawn through another camera keeps it, and loses its design camera all the same.
  EXPECT_EQ(The<Canvas>("PlainScreen").GetRenderMode(), RenderMode::ScreenCamera);
  EXPECT_EQ(The<Canvas>("PlainScreen").GetCamera(), &Named("Lens"));
  EXPECT_NE(Named("Lens").Get<Camera>(), nullptr);
  EXPECT_EQ(Named("Sketch").Get<Camera>(), nullptr);
  EXPECT_NE(Named("Sketch").Get<RectTransform>(), nullptr);
  // A canvas in the world stays there, whatever camera it names.
  EXPECT_EQ(The<Canvas>("Board").GetRenderMode(), RenderMode::World);
  EXPECT_EQ(Named("Board").Get<Camera>(), nullptr);
}

}  // namespace
}  // namespace Tests
