#include "framework/services/haptics/vibro_manager.h"

#include <tuple>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::IVibroManager;

/// A rumble as the device was asked for it: strength of the slow motor, of the quick one, and
/// seconds.
using Pulse = std::tuple<float, float, float>;

/// A haptic device that writes down every rumble it is asked to play.
class RecordingHaptics final : public HapticDevice {
 public:
  explicit RecordingHaptics(std::vector<Pulse>& played) : played_(played) {}
  void Rumble(float low, float high, float seconds) override {
    played_.emplace_back(low, high, seconds);
  }

 private:
  std::vector<Pulse>& played_;
};

class VibroManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Vibro", "components": {"VibroManager": {}}}])");
    GetWorld().Get<Haptics>().SetDevice(std::make_unique<RecordingHaptics>(played));
    vibro = &The<Corvane::VibroManager>("Vibro");
  }

  std::vector<Pulse> played;
  IVibroManager* vibro = nullptr;
};

TEST_F(VibroManagerTest, PlaysThePresetOfEveryCallHoweverCloseTogether) {
  const auto pulses = [](HapticPreset preset) {
    std::vector<Pulse> rumbles;
    for (const HapticPulse& pulse : Haptics::Pattern(preset)) {
      rumbles.emplace_back(pulse.low, pulse.high, pulse.duration);
    }
    return rumbles;
  };
  // The presets the game plays: 5 when a vehicle is picked or let go, 8 at an explosion and 1 at
  // a win.
  const std::vector<Pulse> medium = pulses(HapticPreset::MediumImpact);
  const std::vector<Pulse> soft = pulses(HapticPreset::SoftImpact);
  const std::vector<Pulse> success = pulses(HapticPreset::Success);
  ASSERT_EQ(medium.size(), 1u);
  ASSERT_EQ(soft.size(), 1u);
  ASSERT_EQ(success.size(), 2u);
  ASSERT_NE(medium, soft);

  vibro->Vibro(static_cast<HapticPreset>(5));
  vibro->Vibro(static_cast<HapticPreset>(5));
  vibro->Vibro(static_cast<HapticPreset>(8));
  vibro->Vibro(static_cast<HapticPreset>(1));
  Run(2);
  // The second pulse of the success comes a little later than the rest.
  EXPECT_EQ(played, std::vector<Pulse>({medium[0], medium[0], soft[0], success[0], success[1]}));
}

TEST_F(VibroManagerTest, StaysSilentOnceDisabledEvenIfEnabledAgain) {
  Component& service = The<Corvane::VibroManager>("Vibro");
  service.SetEnabled(false);
  service.SetEnabled(true);
  vibro->Vibro(HapticPreset::Success);
  Run(2);
  EXPECT_EQ(played, std::vector<Pulse>());
}

}  // namespace
}  // namespace Tests
