/*
 * Plays six seconds of battle through the sound service and checks that the mix is heard but does
 * not reach full scale. Each frame asks for its sounds, steps the world, then renders one frame's
 * worth of samples from a loopback device, which needs no sound card. Stepping and rendering go on
 * side by side, so sounds overlap much as they would in play.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "backends/openal/openal_device.h"
#include "engine/audio/audio.h"
#include "framework/services/sound/sound_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::DataSoundPeremen;

constexpr int kRate = 22050;

class AudioBattleTest : public WorldTest {};

TEST_F(AudioBattleTest, FullBattleThroughTheSoundServiceDoesNotClip) {
  auto loopback = Backends::OpenAlDevice::OpenLoopback(kRate);
  Backends::OpenAlDevice& device = *loopback;
  GetWorld().Get<Audio>().SetDevice(std::move(loopback));
  LoadObjects(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                  {"template": "templates/services/sound_manager.json"}])");
  auto& sound = The<Corvane::SoundManager>();

  // Thirty vehicles firing about once a second, ten of them blowing up, two gates, the forest all
  // along and the fanfare at the end, at the volumes the game plays them at.
  std::mt19937 random(11);
  // The generator's seed is fixed, so runs with the same standard library draw the same battle.
  std::uniform_real_distribution<float> chance(0, 1);
  sound.MakeSoundLoop(DataSoundPeremen::forest, 0.15f, 3);
  float peak = 0;
  double energy = 0;
  const int frames = 6 * 60;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame < 4 * 60) {
      for (int gun = 0; gun < 30; ++gun) {
        // A gun fires if its draw is below 1/60, so about once a second at 60 frames a second.
        if (chance(random) * 60 >= 1) continue;
        const auto [kind, volume] = std::vector<std::pair<DataSoundPeremen, float>>{
            {DataSoundPeremen::shootTank, 0.1f},
            {DataSoundPeremen::shootArt, 0.15f},
            {DataSoundPeremen::shootCar, 0.15f}}[gun % 3];
        sound.MakeSound(kind, volume);
      }
      // One chance in 24 a frame over 240 frames makes about ten explosions.
      if (chance(random) * 24 < 1) {
        sound.MakeSound(
            chance(random) < 0.5f ? DataSoundPeremen::boomTank : DataSoundPeremen::boomEmpty, 0.1f);
      }
    }
    if (frame == 60 || frame == 150) sound.MakeSound(DataSoundPeremen::bul, 0.8f);
    if (frame == 4 * 60) sound.MakeSound(DataSoundPeremen::win);
    Step();
    for (float sample : device.Render(kRate / 60)) {
      peak = std::max(peak, std::abs(sample));
      energy += sample * sample;
    }
  }
  // Without this, silence would pass the peak check.
  EXPECT_GT(energy, 10) << "the battle is heard";
  EXPECT_LT(peak, 0.9f);
}

}  // namespace
}  // namespace Tests
