/*
 * Checks the OpenAL device by its output: a loopback device renders into memory, and the tests
 * measure the energy there or search it for the clip that was played. `Speaker` sets up a listener
 * and a source, and `Hear` steps the world before it renders, so that calls on the source have
 * reached the device. The last test runs in a child process with the settings of a machine without
 * a sound card.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <vector>

#include "backends/openal/openal_device.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

constexpr int kRate = 22050;

/// Noise, which matches itself at one offset only.
std::shared_ptr<AudioClip> Noise(float seconds, std::uint32_t seed = 1) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (float& sample : samples) {
    // The product wraps at 32 bits, which unsigned arithmetic allows, so a seed gives the same
    // noise everywhere. The next line keeps the upper 24 bits, which a float holds exactly, and
    // maps them to 0..1, then -1..1, then -0.5..0.5.
    seed = seed * 1664525u + 1013904223u;
    sample = 0.5f * (static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1);
  }
  return std::make_shared<AudioClip>("noise", kRate, 1, std::move(samples));
}

/// The channel (0 left, 1 right) of interleaved stereo.
std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
  std::vector<float> samples;
  for (std::size_t i = channel; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
  return samples;
}

// The sum of squares, not their mean, so it grows with length: compare only stretches that last
// equally long.
float Energy(const std::vector<float>& samples) {
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
}

// All zeros means that no offset correlated above 0.
struct Match {
  std::size_t offset = 0;
  float correlation = 0;
  float gain = 0;
};

/// Where the clip lies in the output, how alike the two are there (1 is the same shape), and how
/// loud the output is against the clip.
Match FindClip(const std::vector<float>& output, const std::vector<float>& clip) {
  Match best;
  // The clip must fit whole into the output, and only the first 2048 offsets are tried. A clip
  // longer than the output is never compared.
  for (std::size_t offset = 0; offset + clip.size() <= output.size() && offset < 2048; ++offset) {
    float both = 0, heard = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
      both += output[offset + i] * clip[i];
      heard += output[offset + i] * output[offset + i];
    }
    // Divided by the size of both signals, so loudness does not count: an output of 0.3 times the
    // clip gives a correlation of 1 and a gain of 0.3. The small term keeps silence from dividing
    // by zero.
    const float correlation = both / std::sqrt(heard * Energy(clip) + 1e-12f);
    if (correlation > best.correlation) best = {offset, correlation, both / Energy(clip)};
  }
  return best;
}

class OpenAlTest : public WorldTest {
 protected:
  // Set up while the fixture is built, so the device is in place before a test loads its objects.
  // The reference is taken before the pointer is moved away, and it holds only while the world
  // keeps this device.
  Backends::OpenAlDevice& device = [this]() -> Backends::OpenAlDevice& {
    auto loopback = Backends::OpenAlDevice::OpenLoopback(kRate);
    Backends::OpenAlDevice& kept = *loopback;
    GetWorld().Get<Audio>().SetDevice(std::move(loopback));
    return kept;
  }();

  // `settings` is pasted in after "playOnAwake", so it must be empty or start with a comma.
  // Nothing plays on its own, which gives the test time to set a clip first.
  AudioSource& Speaker(const std::string& settings = "") {
    LoadObjects(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                    {"name": "Speaker", "components": {"AudioSource": {"playOnAwake": false)" +
                settings + "}}}]");
    return The<AudioSource>("Speaker");
  }

  /// Steps a frame, then renders what the card would play over the next `seconds`.
  std::vector<float> Hear(float seconds) {
    Step();
    return device.Render(static_cast<int>(seconds * kRate));
  }

  /// As `Hear`, after the mixer's glide from the old settings to the new, which lasts one mixing
  /// pass of up to 2048 frames.
  std::vector<float> HearSettled(float seconds) {
    // This output is thrown away. The second render follows without another step, so nothing
    // changes between the two.
    Hear(2048.0f / kRate);
    return device.Render(static_cast<int>(seconds * kRate));
  }
};

TEST_F(OpenAlTest, PlayedClipIsFoundInTheLoopbackOutput) {
  std::vector<std::vector<float>> runs;
  for (int run = 0; run < 2; ++run) {
    AudioSource& source = Speaker(R"(, "volume": 0.5)");
    source.clip = Noise(0.1f);
    source.Play();
    const std::vector<float> output = Hear(0.3f);
    for (int channel : {0, 1}) {
      const Match match = FindClip(Channel(output, channel), source.clip->Samples());
      EXPECT_GT(match.correlation, 0.999f);
      // Under 64 samples is less than 3 ms at this rate.
      EXPECT_LT(match.offset, 64u);
      // The volume of 0.5 caps the gain; the loose lower bound leaves room for the way a mono clip
      // is shared between two channels.
      EXPECT_GT(match.gain, 0.2f);
      EXPECT_LT(match.gain, 0.5f + 1e-3f);
      // Once the clip is over the card is quiet.
      const std::vector<float> left = Channel(output, channel);
      const std::vector<float> tail(left.begin() + match.offset + source.clip->Samples().size(),
                                    left.end());
      EXPECT_LT(Energy(tail), 1e-6f);
    }
    runs.push_back(output);
  }
  // Equal to the last bit, which holds since `Noise` starts from the same seed in both runs.
  EXPECT_EQ(runs[0], runs[1]) << "the same play renders the same samples";
}

TEST_F(OpenAlTest, SpatialSoundPansToItsSideAndFadesWithDistance) {
  AudioSource& source =
      Speaker(R"(, "spatialBlend": 1, "rolloff": "linear", "minDistance": 1, "maxDistance": 21,
              "loop": true)");
  source.clip = Noise(0.5f);
  source.Play();

  struct Case {
    Vec3 place;
    float yaw;
    bool isRight;
  };
  float nearRight = 0;
  // Unturned ears face +z with +x on their right. Turned by 90 they face +x, which puts +z on the
  // left; turned by 180 they have +x on the left.
  for (const Case& test : std::vector<Case>{{{1, 0, 0}, 0, true},
                                            {{-1, 0, 0}, 0, false},
                                            {{0, 0, 1}, 90, false},
                                            {{1, 0, 0}, 180, false}}) {
    SCOPED_TRACE(testing::Message() << "at x " << test.place.x << ", ears turned " << test.yaw);
    Named("Speaker").SetPosition(test.place);
    Named("Ears").SetEuler({0, test.yaw, 0});
    const std::vector<float> output = HearSettled(0.1f);
    const float left = Energy(Channel(output, 0)), right = Energy(Channel(output, 1));
    // Four times the energy is twice the amplitude.
    EXPECT_GT(test.isRight ? right : left, 4 * (test.isRight ? left : right));
    // Kept from distance 1, where the fade has not begun, as the measure for the far sound.
    if (test.isRight && nearRight == 0) nearRight = right;
  }

  // Halfway to the end of the fade, the amplitude is half and the energy a quarter.
  Named("Ears").SetEuler({0, 0, 0});
  // The fade runs from 1 to 21, and (11 - 1) / (21 - 1) = 0.5.
  Named("Speaker").SetPosition({11, 0, 0});
  const float farRight = Energy(Channel(HearSettled(0.1f), 1));
  EXPECT_NEAR(farRight / nearRight, 0.25f, 0.03f);
}

TEST_F(OpenAlTest, StopSilencesAndPauseHolds) {
  // Looped, so that silence below comes from the calls and not from the clip running out.
  AudioSource& source = Speaker(R"(, "loop": true)");
  source.clip = Noise(0.5f);
  source.Play();
  EXPECT_GT(Energy(Hear(0.05f)), 1);
  source.Pause();
  EXPECT_LT(Energy(Hear(0.05f)), 1e-6f);
  source.UnPause();
  EXPECT_GT(Energy(Hear(0.05f)), 1);
  source.Stop();
  EXPECT_LT(Energy(Hear(0.05f)), 1e-6f);
}

TEST_F(OpenAlTest, SeekingToTheEndPlaysNothingMore) {
  AudioSource& source = Speaker();
  source.clip = Noise(0.5f);
  source.Play();
  Hear(0.05f);
  // Exactly the clip's length, so no sample is left to play.
  source.SetTime(0.5f);
  EXPECT_LT(Energy(Hear(0.2f)), 1e-3f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(OpenAlTest, MoreVoicesThanSourcesWarnOnceAndFreedSourcesPlayAgain) {
  LoadObjects(R"([{"name": "Ears", "components": {"AudioListener": {}}}])");
  std::vector<Handle<AudioSource>> sources;
  // OpenAL Soft gives 256 sources by default, so 300 voices at once run out of them.
  for (int i = 0; i < 300; ++i) {
    sources.emplace_back(&GetWorld().CreateObject("Speaker").Add<AudioSource>([](auto& source) {
      source.playOnAwake = false;
      source.clip = Noise(0.05f, 7);
    }));
    sources.back()->Play();
  }
  Hear(0.1f);
  const auto warnings = std::count_if(messages.begin(), messages.end(), [](const auto& message) {
    return message.find("no more sources") != std::string::npos;
  });
  EXPECT_EQ(warnings, 1);
  // The world moves on by 0.2 s and the device by 0.1 s, both longer than the 0.05 s clips. Voices
  // that got no source must have ended too.
  Run(0.2f);
  device.Render(kRate / 10);
  EXPECT_TRUE(std::none_of(sources.begin(), sources.end(), [](auto& s) { return s->IsPlaying(); }));

  sources.front()->Play();
  // Shorter than the clip, so it is measured while still sounding.
  EXPECT_GT(Energy(Hear(0.04f)), 1);
}

TEST(OpenAlDefaultTest, NoSoundCardMeansSilenceAfterOneLineOfWarning) {
  // The library reads its settings once a process, so the child starts afresh.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child judges itself and answers by exit code: 0 for no device and a single line about
  // silence, 1 for anything else, 2 if standard error could not be redirected. It goes to a file
  // so that lines written by the libraries are counted too.
  EXPECT_EXIT(
      {
        // A card driver that finds no card, and complains of it, on every machine.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        unsetenv("ALSOFT_LOGLEVEL");
        const char* log = "audio_no_card.log";
        if (std::freopen(log, "w", stderr) == nullptr) std::exit(2);
        const bool isSilent = Backends::OpenAudioDevice() == nullptr;
        std::fflush(stderr);
        std::stringstream said;
        said << std::ifstream(log).rdbuf();
        std::remove(log);
        const std::string text = said.str();
        const bool saysOneLine = std::count(text.begin(), text.end(), '\n') == 1 &&
                                 text.find("silence") != std::string::npos;
        std::printf("%s", text.c_str());
        std::exit(isSilent && saysOneLine ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Tests
