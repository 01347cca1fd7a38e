/*
 * Checks how Haptics turns a preset into timed rumbles on a device. A fake device writes each
 * rumble, with its unscaled time, into a list owned by the fixture, and tests compare that list
 * with the preset's Pattern. The first pulse goes out inside Play, while later ones need the world
 * to step.
 */
#include "engine/haptics/haptics.h"

#include "tests/support/world_test.h"

namespace Tests {
namespace {

struct Pulse {
  double at;
  float low, high, seconds;
};

class FakeDevice : public HapticDevice {
 public:
  FakeDevice(World& world, std::vector<Pulse>& rumbles) : world_(world), rumbles_(rumbles) {}
  void Rumble(float low, float high, float seconds) override {
    rumbles_.push_back({world_.GetTime().Now(Clock::Unscaled), low, high, seconds});
  }

 private:
  World& world_;
  std::vector<Pulse>& rumbles_;
};

class HapticsTest : public WorldTest {
 protected:
  // Installs the fake device on first use, so a test that wants no device must fetch Haptics from
  // the world itself.
  Haptics& Haptic() {
    Haptics& haptics = GetWorld().Get<Haptics>();
    if (!haptics.HasDevice()) haptics.SetDevice(std::make_unique<FakeDevice>(GetWorld(), rumbles));
    return haptics;
  }
  std::vector<Pulse> rumbles;
};

TEST_F(HapticsTest, EveryPresetHasAPatternThatADeviceCanPlay) {
  // None must lie outside 0 to 8, as its pattern is empty. An unknown value such as 42 gives an
  // empty pattern too.
  for (int preset = 0; preset <= 8; ++preset) {
    const auto pattern = Haptics::Pattern(static_cast<HapticPreset>(preset));
    ASSERT_FALSE(pattern.empty()) << preset;
    for (const HapticPulse& pulse : pattern) {
      EXPECT_GT(pulse.duration, 0) << preset;
      EXPECT_TRUE(pulse.low >= 0 && pulse.low <= 1 && pulse.high >= 0 && pulse.high <= 1);
    }
  }
  EXPECT_TRUE(Haptics::Pattern(HapticPreset::None).empty());
  EXPECT_TRUE(Haptics::Pattern(static_cast<HapticPreset>(42)).empty());
}

TEST_F(HapticsTest, RepeatedCallsEachPlayAtOnce) {
  Step();
  Haptic().Play(HapticPreset::MediumImpact);
  Haptic().Play(HapticPreset::MediumImpact);
  Haptic().Play(HapticPreset::None);
  // No step comes between Play and this check, so both pulses were sent by the calls themselves;
  // None adds nothing.
  ASSERT_EQ(rumbles.size(), 2u);
  EXPECT_EQ(rumbles[0].seconds, Haptics::Pattern(HapticPreset::MediumImpact)[0].duration);
}

TEST_F(HapticsTest, LaterPulsesFollowTheUnscaledClock) {
  const auto pattern = Haptics::Pattern(HapticPreset::Success);
  ASSERT_EQ(pattern.size(), 2u);
  // With scaled time standing still, the second pulse can arrive only if its delay counts unscaled
  // time.
  GetWorld().GetTime().SetScale(0);
  Step();
  Haptic().Play(HapticPreset::Success);
  const double start = GetWorld().GetTime().Now(Clock::Unscaled);
  EXPECT_EQ(rumbles.size(), 1u);
  // A pulse can go out only on a frame, up to one frame after its delay, so two spare frames are
  // run.
  Run(pattern[1].delay + 2 * kFrame);
  ASSERT_EQ(rumbles.size(), 2u);
  EXPECT_NEAR(rumbles[1].at - start, pattern[1].delay, kFrame + 1e-6);
  EXPECT_EQ(rumbles[1].high, pattern[1].high);
}

TEST_F(HapticsTest, WithoutADeviceNothingPlays) {
  Haptics& haptics = GetWorld().Get<Haptics>();
  haptics.Play(HapticPreset::HeavyImpact);
  Step(30);
  EXPECT_FALSE(haptics.HasDevice());
  haptics.SetDevice(std::make_unique<FakeDevice>(GetWorld(), rumbles));
  // Time enough for a pulse held back from the earlier Play to show itself.
  Step(30);
  EXPECT_TRUE(rumbles.empty()) << "nothing was kept for a device to come";
}

}  // namespace
}  // namespace Tests
