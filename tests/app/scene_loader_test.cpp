/*
 * Checks that asking for a scene that does not exist leaves the current one running, and that the
 * same loader can then load a real one. `Load` makes the request, and the outcome is looked at
 * after the world has stepped.
 */
#include "samples/scene_loader.h"

#include "tests/support/world_test.h"

namespace Tests {
namespace {

class SceneLoaderTest : public WorldTest {};

TEST_F(SceneLoaderTest, AFailedLoadDuringPlayIsLoggedAndTheSceneGoesOn) {
  LoadObjects(R"([{"name": "Stays", "components": {"SceneLoader": {"scene": "missing"}}}])");
  Step();
  Samples::SceneLoader& loader = The<Samples::SceneLoader>("Stays");
  const std::string scene = GetWorld().CurrentScene().Name();

  loader.Load();
  Step(3);
  const std::vector<std::string> errors = TakeErrors();
  // One error after three steps also shows that the failed load is not tried again each frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("there is no scene \"missing\""), std::string::npos) << errors[0];
  EXPECT_EQ(GetWorld().CurrentScene().Name(), scene);
  EXPECT_TRUE(Named("Stays").IsActive());

  // The same loader still works: the scene it asks for next comes.
  loader.scene = "sample";
  loader.Load();
  Step();
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "sample");
}

}  // namespace
}  // namespace Tests
