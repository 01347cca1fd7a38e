/*
 * Drives scene changes through the loading screen and checks the alpha of its image, whether it
 * takes touches, and which scene runs at each moment. The fixture builds small application and
 * boot scenes from JSON, and Tap and Run move input and time forward. The last test repeats the
 * check on the shipped scenes in a world of its own.
 */
#include "framework/services/scene/loading_screen.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/core/observer_handle_manager.h"
#include "framework/services/scene/scene_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class Unloads final : public Tracked, public IOnCurrentSceneUnload {
 public:
  void Do(On<IOnCurrentSceneUnload>) override { ++count; }
  int count = 0;
};

/// The application scene holds the scene service and the loading screen over a 540 by 960 screen;
/// the boot scene has a button in its middle that loads level 2 by its index, and one above it that
/// loads level 1 by its name.
class LoadingScreenTest : public WorldTest {
 protected:
  void SetUp() override {
    withApplication = true;
    Assets& assets = GetWorld().GetAssets();
    assets.Provide("scenes/application.json", R"({"objects": [
      {"name": "Scenes", "components": {"SceneManager": {}}},
      {"name": "Loading", "components": {"Canvas": {"sortingOrder": 100}}, "children": [
        {"name": "Image", "components": {
          "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "Image": {"color": [0, 0, 0, 0], "raycastTarget": false},
          "LoadingScreen": {"image": "@."}}}]}]})");
    assets.Provide("scenes/boot.json", R"({"objects": [
      {"name": "Menu", "components": {"Canvas": {}}, "children": [
        {"name": "Play", "components": {"RectTransform": {"sizeDelta": [200, 100]}, "Image": {},
                                        "Button": {}, "SceneLoadButton_int": {"n_SceneName": 2}}},
        {"name": "Named", "components": {
          "RectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [200, 100]}, "Image": {},
          "Button": {},
                        "SceneLoadButton": {"SceneName": "level_01"}}}]}]})");
    assets.Provide("scenes/level_01.json", R"({"objects": []})");
    assets.Provide("scenes/level_02.json", R"({"objects": []})");
    GetWorld().LoadScene("boot");

    // The indices follow the order of the objects in application.json. Both pointers outlast the
    // scene changes in these tests, because their objects belong to the application scene and not
    // to the one being replaced.
    const auto& roots = GetWorld().ApplicationScene().Roots();
    scenes = &roots[0]->Require<SceneManager>();
    image = &roots[1]->Find("Image")->Require<Image>();
    handles.Observe<IOnCurrentSceneUnload>(scenes->OnCurrentSceneUnload, unloads);
    Step();
  }

  // Press and release fall in separate frames, so a tap takes two steps. On the 540 by 960 screen
  // the middle button is at (270, 480), and the one anchored 300 higher at (270, 780).
  void Tap(Vec2 pixels) {
    GetWorld().Get<Input>().PointerDown(Pointer::Mouse(), pixels);
    Step();
    GetWorld().Get<Input>().PointerUp(Pointer::Mouse(), pixels);
    Step();
  }

  std::string Running() { return GetWorld().CurrentScene().Name(); }

  ISceneManager* scenes = nullptr;
  Image* image = nullptr;
  Unloads unloads;
  // Declared after unloads, so it is destroyed first, while the observer still exists.
  ObserverHandleManager handles;
};

TEST_F(LoadingScreenTest, BothButtonsLoadBehindAFadeInAndOut) {
  for (const auto& [button, scene] :
       {std::pair{Vec2(270, 480), "level_02"}, {{270, 780}, "level_01"}}) {
    SCOPED_TRACE(scene);
    // Loads directly, without a fade, so that each round starts from the menu that holds both
    // buttons.
    GetWorld().LoadScene("boot");
    Step();
    // Each fade takes one second.
    Tap(button);
    Run(0.5f);
    EXPECT_GT(image->GetColor().a, 0.3f);
    EXPECT_LT(image->GetColor().a, 1);
    Run(0.45f);
    EXPECT_LT(image->GetColor().a, 1);
    EXPECT_EQ(Running(), "boot") << "the engine loads only behind the full fade";
    Run(0.05f);
    EXPECT_EQ(image->GetColor().a, 1);
    EXPECT_EQ(Running(), scene);
    // The three runs from here add up to 1.05 s, just past the end of the fade out. Until then the
    // image still takes touches, however faint it is.
    Run(0.5f);
    EXPECT_GT(image->GetColor().a, 0);
    EXPECT_LT(image->GetColor().a, 0.7f);
    Run(0.4f);
    EXPECT_GT(image->GetColor().a, 0);
    EXPECT_TRUE(image->IsRaycastTarget());
    Run(0.15f);
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_FALSE(image->IsRaycastTarget()) << "the game takes touches again";
  }
}

TEST_F(LoadingScreenTest, ADoubleTapStartsOneLoad) {
  Tap({270, 480});
  Run(0.2f);
  Tap({270, 480});
  // One load takes two seconds. A second one started by the later tap would unload a scene after
  // about 1.2 s, so three seconds are enough to show it in the count.
  Run(3);
  EXPECT_EQ(unloads.count, 1);
  EXPECT_EQ(Running(), "level_02");
}

TEST_F(LoadingScreenTest, AMissingSceneIsReportedAndTheScreenFadesBack) {
  scenes->LoadSceneAsync("nowhere");
  // Just past both fades of one second each: the screen must come back even though no scene was
  // loaded.
  Run(2.1f);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no scene \"nowhere\"")));
  EXPECT_EQ(Running(), "boot");
  EXPECT_EQ(image->GetColor().a, 0);
  Tap({270, 480});
  Run(1.1f);
  EXPECT_EQ(Running(), "level_02") << "the button takes touches again";
}

TEST(ShippedLoadingScreenTest, CoversTheScreenOverAChangeOfScene) {
  World world(ShippedWorldOptions());
  world.LoadScene("boot");
  Object& cover = *world.ApplicationScene().Roots()[1]->Find("Cover");
  const auto& image = cover.Require<Image>();
  EXPECT_EQ(image.GetColor().a, 0);
  EXPECT_FALSE(image.IsRaycastTarget());

  world.CurrentScene().GetContainer().Resolve<ISceneManager>()->LoadSceneAsync("boot");
  // 30 frames are half a second, the middle of the fade in. The 100 frames after them bring the
  // total to about 2.17 s, past the end of the fade out.
  for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60);
  EXPECT_GT(image.GetColor().a, 0.5f);
  EXPECT_LT(image.GetColor().a, 1);
  EXPECT_TRUE(image.IsRaycastTarget());
  for (int frame = 0; frame < 100; ++frame) world.Step(1.0f / 60);
  EXPECT_EQ(image.GetColor().a, 0);
  EXPECT_FALSE(image.IsRaycastTarget());
}

}  // namespace
}  // namespace Tests
