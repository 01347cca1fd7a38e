/*
 * Loads a scene state manager and one state from JSON and expects the state's object to be active
 * after ten steps.
 */
#include "framework/core/scene_state_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class Smoke : public WorldTest {};

TEST_F(Smoke, LoadsAndSteps) {
  LoadObjects(R"([{"name": "States", "components": {"SceneStateManager": {}}},
                  {"name": "Menu", "components": {"ObjectContext": {}, "SceneState": {}}}])");
  Step(10);
  EXPECT_TRUE(Named("Menu").IsActive());
}

}  // namespace
}  // namespace Tests
