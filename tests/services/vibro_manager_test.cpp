#include "framework/services/haptics/vibro_manager.h"

#include "tests/support/counting_haptics.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::IVibroManager;

class VibroManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Vibro", "components": {"VibroManager": {}}}])");
    GetWorld().Get<Haptics>().SetDevice(std::make_unique<CountingHaptics>(rumbles));
    vibro = &The<Corvane::VibroManager>("Vibro");
  }

  /// The pulses that one play of the preset gives.
  static int PulsesOf(HapticPreset preset) {
    return static_cast<int>(Haptics::Pattern(preset).size());
  }

  int rumbles = 0;
  IVibroManager* vibro = nullptr;
};

TEST_F(VibroManagerTest, PlaysEveryCallHoweverCloseTogether) {
  ASSERT_GT(PulsesOf(HapticPreset::MediumImpact), 0);
  vibro->Vibro(HapticPreset::MediumImpact);
  vibro->Vibro(HapticPreset::MediumImpact);
  vibro->Vibro(HapticPreset::Success);
  Run(2);
  EXPECT_EQ(rumbles, 2 * PulsesOf(HapticPreset::MediumImpact) + PulsesOf(HapticPreset::Success));
}

TEST_F(VibroManagerTest, StaysSilentOnceDisabledEvenIfEnabledAgain) {
  Component& service = The<Corvane::VibroManager>("Vibro");
  service.SetEnabled(false);
  service.SetEnabled(true);
  vibro->Vibro(HapticPreset::Success);
  Run(2);
  EXPECT_EQ(rumbles, 0);
}

}  // namespace
}  // namespace Tests
