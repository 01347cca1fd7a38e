/*
 * Checks that the configuration service turns layer names into numbers when it is loaded and is
 * found in the scene's container under its own class. Layers belong to the project, so a test that
 * wants other ones replaces them before it loads the scene. The last test loads the shipped
 * template instead and asks the container for the service contracts.
 */
#include "framework/services/haptics/config_manager.h"

#include "engine/physics/physic_material.h"
#include "framework/services/haptics/i_vibro_manager.h"
#include "framework/services/sound/i_sound_manager.h"
#include "framework/services/touch/i_touch_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::ConfigManager;

class ConfigManagerTest : public WorldTest {
 protected:
  const ConfigManager& Load() {
    LoadObjects(R"([{"name": "Config", "components": {"ConfigManager": {
        "physicMaterial_ice": {"friction": 0.05}, "physicMaterial_norm": {"friction": 1}}}}])");
    const auto* config = GetWorld().CurrentScene().GetContainer().Resolve<ConfigManager>();
    EXPECT_NE(config, nullptr) << "bound under its own class";
    return *config;
  }
};

TEST_F(ConfigManagerTest, TurnsTheProjectsLayerNamesIntoNumbersAndAMask) {
  const ConfigManager& config = Load();
  // The mask holds one bit per layer: layer 7 gives 1 << 7 = 128.
  EXPECT_EQ(config.Mask_DefaultStopRaketa, LayerMask{1} << 7);
  EXPECT_EQ(config.Layer_TechnicPL, 8);
  EXPECT_EQ(config.Layer_TechnicEnemy, 9);
  EXPECT_FLOAT_EQ(config.physicMaterial_ice->friction, 0.05f);
  EXPECT_FLOAT_EQ(config.physicMaterial_norm->friction, 1);
}

TEST_F(ConfigManagerTest, ANameTheProjectLacksIsLayerMinusOneAndAddsNoMaskBit) {
  // The layers are cleared before Load, and only number 8 is named again. The missing names then
  // give -1 for a layer and a mask of 0; -1 must not reach a shift, where it would be undefined.
  GetWorld().GetProject().layers = Layers();
  GetWorld().GetProject().layers.Define(8, "TechnicPL");
  const ConfigManager& config = Load();
  EXPECT_EQ(config.Mask_DefaultStopRaketa, 0u);
  EXPECT_EQ(config.Layer_TechnicPL, 8);
  EXPECT_EQ(config.Layer_TechnicEnemy, -1);
}

TEST_F(ConfigManagerTest, TheShippedLevelServicesServeEveryContract) {
  LoadObjects(R"([{"template": "templates/services/level_services.json"}])");
  const Container& container = GetWorld().CurrentScene().GetContainer();
  EXPECT_NE(container.Resolve<Corvane::ITouchManager>(), nullptr);
  EXPECT_NE(container.Resolve<Corvane::IVibroManager>(), nullptr);
  EXPECT_NE(container.Resolve<Corvane::ISoundManager>(), nullptr);
  const auto* config = container.Resolve<ConfigManager>();
  ASSERT_NE(config, nullptr);
  EXPECT_LT(config->physicMaterial_ice->friction, config->physicMaterial_norm->friction)
      << "vehicles slide while they drive and stop when they do not";
  Step();
}

}  // namespace
}  // namespace Tests
