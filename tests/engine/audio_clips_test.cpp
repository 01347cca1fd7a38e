/*
 * Measures the shipped sound files themselves, loaded through the world's assets as the game would
 * load them. Kinds() is the table that both the format test and the battle mix read, so a clip's
 * name and volume are changed in one place; the seam and gun tests name their files directly.
 * Peak, Rms and Brightness turn raw samples into single numbers that the tests compare with
 * limits. The limits depend on each other: the battle mix stays under full scale only while single
 * clips and their volumes stay low.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// The shipped clips of each kind of sound, with the volume the game plays them at.
struct Kind {
  std::string name;
  std::vector<std::string> clips;
  float volume;
};

// The table is built on the first call and lives until the program ends, so the battle test may
// keep pointers to its entries.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"shootTank", {"sounds/shoot_tank_1.wav", "sounds/shoot_tank_2.wav"}, 0.1f},
      {"shootArt", {"sounds/shoot_art_1.wav", "sounds/shoot_art_2.wav"}, 0.15f},
      {"shootCar", {"sounds/shoot_car_1.wav", "sounds/shoot_car_2.wav"}, 0.15f},
      {"forest", {"sounds/forest.wav"}, 0.15f},
      {"boomTank", {"sounds/boom_tank_1.wav", "sounds/boom_tank_2.wav"}, 0.1f},
      {"boomEmpty", {"sounds/boom_empty_1.wav", "sounds/boom_empty_2.wav"}, 0.1f},
      {"bul", {"sounds/bubble.wav"}, 0.8f},
      {"win", {"sounds/win.wav"}, 1},
  };
  return kinds;
}

// Takes the size without the sign, so a dip to -0.6 counts as 0.6. No samples give 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The range must hold at least one sample, since the sum is divided by its length.
float Rms(std::vector<float>::const_iterator from, std::vector<float>::const_iterator to) {
  double sum = 0;
  for (auto at = from; at != to; ++at) sum += *at * *at;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

/// How often the signal crosses zero, per second: a rough measure of how bright it sounds.
float Brightness(const AudioClip& clip) {
  const std::vector<float>& samples = clip.Samples();
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Zero counts as positive: -0.1, 0, 0.1 is one crossing, and 0.1, 0, 0.1 is none.
    crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  }
  return static_cast<float>(crossings) / clip.Length();
}

class ShippedSoundsTest : public WorldTest {
 protected:
  std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return GetWorld().GetAssets().Load<AudioClip>(name);
  }
};

TEST_F(ShippedSoundsTest, EveryKindHasShortMonoClipsWellBelowFullScale) {
  for (const Kind& kind : Kinds()) {
    for (const std::string& name : kind.clips) {
      SCOPED_TRACE(name);
      const auto clip = Clip(name);
      EXPECT_EQ(clip->Channels(), 1);
      EXPECT_EQ(clip->SampleRate(), 22050);
      EXPECT_GT(clip->Length(), 0.1f);
      EXPECT_LE(clip->Length(), kind.name == "forest" ? 10.0f : 2.0f);
      EXPECT_LE(Peak(clip->Samples()), 0.5f + 1e-4f);
      EXPECT_GT(Rms(clip->Samples().begin(), clip->Samples().end()), 0.02f) << "too quiet to hear";
    }
  }
}

TEST_F(ShippedSoundsTest, ForestLoopHasNoSeam) {
  const auto clip = Clip("sounds/forest.wav");
  const std::vector<float>& samples = clip->Samples();
  std::vector<float> steps;
  for (std::size_t i = 1; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - 1]));
  std::sort(steps.begin(), steps.end());
  // The step that 99.9% of the others do not exceed: of 10000 sorted steps this is number 9990,
  // with nine after it. A few sharp clicks inside the clip therefore cannot loosen the limit.
  const float usual = steps[steps.size() * 999 / 1000];
  // Going round, the last sample is followed by the first, a step that the loop above never
  // measured.
  EXPECT_LE(std::abs(samples.front() - samples.back()), usual);

  // A quarter of a second, 5512 samples at 22050 a second, signed because it is subtracted from an
  // iterator.
  const auto quarter = static_cast<std::ptrdiff_t>(clip->SampleRate() / 4);
  const float end = Rms(samples.end() - quarter, samples.end());
  const float start = Rms(samples.begin(), samples.begin() + quarter);
  EXPECT_NEAR(end / start, 1, 0.25f) << "the level jumps where the loop goes round";
}

TEST_F(ShippedSoundsTest, ThreeGunsSoundDistinct) {
  std::vector<float> brightness;
  for (const char* name :
       {"sounds/shoot_tank_1.wav", "sounds/shoot_art_1.wav", "sounds/shoot_car_1.wav"}) {
    brightness.push_back(Brightness(*Clip(name)));
  }
  // Sorting means that no gun has to be the brightest; only the gaps between neighbours count.
  std::sort(brightness.begin(), brightness.end());
  EXPECT_GT(brightness[1], 1.3f * brightness[0]);
  EXPECT_GT(brightness[2], 1.3f * brightness[1]);
}

TEST_F(ShippedSoundsTest, FullBattleDoesNotClip) {
  // Thirty vehicles firing about once a second for four seconds, ten vehicles blowing up, two
  // gates, the forest all along and the fanfare at the end, at the volumes the game uses.
  constexpr int kRate = 22050;
  constexpr float kSeconds = 6;
  std::vector<float> mix(static_cast<std::size_t>(kSeconds * kRate));
  // A fixed seed repeats the same battle on each run. Adding or reordering draws changes every
  // later one.
  std::mt19937 random(7);
  // Adds one clip to the mix from the given second on, so 4.0 begins at sample 88200. What would
  // run past the end of the mix is dropped.
  const auto add = [&](const Kind& kind, float at, bool loops = false) {
    const auto clip = Clip(kind.clips[random() % kind.clips.size()]);
    const auto start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = start, j = 0; i < mix.size(); ++i, ++j) {
      if (j == clip->Samples().size()) {
        if (!loops) break;
        j = 0;
      }
      mix[i] += kind.volume * clip->Samples()[j];
    }
  };
  // Looking up a name that Kinds() lacks would give a null pointer, so the names used below must
  // match the table.
  std::map<std::string, const Kind*> kinds;
  for (const Kind& kind : Kinds()) kinds[kind.name] = &kind;
  std::uniform_real_distribution<float> during(0, 4);

  add(*kinds["forest"], 0, true);
  for (int shot = 0; shot < 120; ++shot) {
    // The remainder deals the shots out evenly, 40 to each gun.
    add(*kinds[std::vector<std::string>{"shootTank", "shootArt", "shootCar"}[shot % 3]],
        during(random));
  }
  for (int boom = 0; boom < 10; ++boom)
    add(*kinds[boom % 2 ? "boomTank" : "boomEmpty"], during(random));
  add(*kinds["bul"], 1.0f);
  add(*kinds["bul"], 2.5f);
  add(*kinds["win"], 4.0f);
  EXPECT_LT(Peak(mix), 0.95f);
}

}  // namespace
}  // namespace Tests
