/*
 * Checks sound from the bytes of a WAV file up to what the sound card is told. Tone and Wav make
 * clips in memory, so expected times follow from simple numbers. AudioTest runs sources with no
 * device, where playing, pausing and ending must still keep time; AudioDeviceTest puts a
 * RecordingDevice in place and compares the calls it receives. A source begins to count time in
 * the frame after the one that starts it, so the tests take one Step after Play before they
 * measure.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

constexpr int kRate = 8000;

// The sample count is rounded, not cut, because a length such as 0.3 has no exact float value. The
// name "tone" is what the recorded calls show as "start tone".
std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
  std::vector<float> samples(frames * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.1f * i);
  return std::make_shared<AudioClip>("tone", kRate, channels, std::move(samples));
}

// Writes the lowest byte first, as WAV files need: 8000, which is 0x1F40, becomes 0x40 0x1F in two
// bytes.
void PutLe(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

/// A RIFF WAVE file around raw sample bytes.
std::string Wav(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                const std::string& data, std::uint32_t rate = kRate) {
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, and then come the samples.
  PutLe(bytes, static_cast<std::uint32_t>(36 + data.size()), 4);
  bytes += "WAVEfmt ";
  PutLe(bytes, 16, 4);
  PutLe(bytes, format, 2);
  PutLe(bytes, channels, 2);
  PutLe(bytes, rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 8000 gives 32000 and 4.
  PutLe(bytes, rate * channels * bits / 8, 4);
  PutLe(bytes, channels * bits / 8, 2);
  PutLe(bytes, bits, 2);
  bytes += "data";
  PutLe(bytes, static_cast<std::uint32_t>(data.size()), 4);
  return bytes + data;
}

// Takes ints so that values above 127, such as 0x80, can be written plainly; the cast keeps their
// bits.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

TEST(AudioClipTest, DecodesEverySampleFormat) {
  float half = 0.5f;
  std::string floatBytes(4, '\0');
  // Copies the float as it lies in memory, which matches the file's byte order on a little-endian
  // machine.
  std::memcpy(floatBytes.data(), &half, 4);
  struct Case {
    const char* what;
    std::string file;
    int channels;
    std::vector<float> samples;
  };
  // Whole-number samples are divided by half their range. 8-bit ones are unsigned with silence at
  // 0x80, so 0xC0 is (192 - 128) / 128 = 0.5. Wider ones are signed: 0x4000 is 16384 / 32768 =
  // 0.5, and 0x8000 is -1.
  const std::vector<Case> cases = {
      {"8-bit", Wav(1, 1, 8, Bytes({0x80, 0xC0, 0x00})), 1, {0.0f, 0.5f, -1.0f}},
      {"16-bit", Wav(1, 1, 16, Bytes({0x00, 0x40, 0x00, 0x80})), 1, {0.5f, -1.0f}},
      {"24-bit stereo", Wav(1, 2, 24, Bytes({0, 0, 0x40, 0, 0, 0xC0})), 2, {0.5f, -0.5f}},
      {"float", Wav(3, 1, 32, floatBytes), 1, {0.5f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const auto clip = AudioClip::FromWav("sounds/a.wav", test.file);
    EXPECT_EQ(clip->Channels(), test.channels);
    EXPECT_EQ(clip->SampleRate(), kRate);
    ASSERT_EQ(clip->Samples().size(), test.samples.size());
    for (std::size_t i = 0; i < test.samples.size(); ++i) {
      EXPECT_NEAR(clip->Samples()[i], test.samples[i], 1e-6);
    }
  }
}

TEST(AudioClipTest, LengthComesFromTheFileAlone) {
  // A 16-bit stereo frame takes 4 bytes, so this is 4000 frames, half a second at 8000 a second.
  const auto clip = AudioClip::FromWav("sounds/a.wav", Wav(1, 2, 16, std::string(4 * 4000, '\0')));
  EXPECT_EQ(clip->FrameCount(), 4000);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

TEST(AudioClipTest, RefusesWhatItCannotPlayAndNamesTheClip) {
  const std::string pcm = Wav(1, 1, 16, std::string(8, '\0'));
  // Each row pairs a file with a piece of the expected error. The second row's header promises 8
  // bytes of samples where 6 remain; the last is cut after 36 bytes, just before the data chunk.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"RIFF....AVI LIST", "not a RIFF WAVE"},
      {pcm.substr(0, pcm.size() - 2), "ends too soon"},
      {Wav(2, 1, 4, std::string(8, '\0')), "only PCM"},
      {Wav(1, 3, 16, std::string(12, '\0')), "mono and stereo"},
      {pcm.substr(0, 36), "no samples"},
  };
  for (const auto& entry : cases) {
    const std::string& file = entry.first;
    const std::string& why = entry.second;
    const std::string error = ErrorFrom([&] { AudioClip::FromWav("sounds/bad.wav", file); });
    EXPECT_NE(error.find("sounds/bad.wav"), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

TEST(AudioDistanceTest, FadesByRolloff) {
  struct Case {
    AudioRolloff rolloff;
    float distance;
    float gain;
  };
  // The fade runs from 2 to 10. Logarithmic gain is the minimum over the distance, 2 / 4 = 0.5,
  // and stops falling at the maximum, so 100 gives 2 / 10 = 0.2. Linear gain is the share of the
  // way left, (10 - 6) / (10 - 2) = 0.5, and reaches 0 at the maximum.
  for (const Case& test : std::vector<Case>{{AudioRolloff::logarithmic, 0.5f, 1},
                                            {AudioRolloff::logarithmic, 4, 0.5f},
                                            {AudioRolloff::logarithmic, 100, 0.2f},
                                            {AudioRolloff::linear, 2, 1},
                                            {AudioRolloff::linear, 6, 0.5f},
                                            {AudioRolloff::linear, 10, 0},
                                            {AudioRolloff::linear, 50, 0}}) {
    EXPECT_NEAR(DistanceGain(test.rolloff, 2, 10, test.distance), test.gain, 1e-6)
        << NameOf(test.rolloff) << " at " << test.distance;
  }
  // A maximum below the minimum is a point where the fade ends, not a division by zero.
  EXPECT_EQ(DistanceGain(AudioRolloff::linear, 5, 1, 5), 1);
  EXPECT_EQ(DistanceGain(AudioRolloff::linear, 5, 1, 6), 0);
}

/// Writes down what the engine tells the sound card.
class RecordingDevice final : public AudioDevice {
 public:
  struct Voice {
    std::string clip;
    float offset = 0;
    VoiceSettings settings;
    std::string state = "playing";
  };
  // Voices stay here after they end, with their last state, so Live has to pick by state.
  std::map<VoiceId, Voice> voices;
  ListenerPose listener;
  // Holds starts and changes of state in order. Change and SetListener add nothing, so the
  // expected lists need not allow for them.
  std::vector<std::string> calls;

  void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offset,
             const VoiceSettings& settings) override {
    // Leaves out the state, which therefore begins as "playing".
    voices[voice] = {clip->Name(), offset, settings};
    calls.push_back("start " + clip->Name());
  }
  void Change(VoiceId voice, const VoiceSettings& settings) override {
    // Throws if the voice was never started, and so does Mark, so a call for an unknown voice
    // cannot pass unnoticed.
    voices.at(voice).settings = settings;
  }
  void Pause(VoiceId voice) override { Mark(voice, "paused"); }
  void Resume(VoiceId voice) override { Mark(voice, "playing"); }
  void Stop(VoiceId voice) override { Mark(voice, "stopped"); }
  void Release(VoiceId voice) override { Mark(voice, "released"); }
  void SetListener(const ListenerPose& pose) override { listener = pose; }

  /// The one voice that is not over.
  const Voice& Live() const {
    const Voice* live = nullptr;
    for (const auto& [id, voice] : voices) {
      if (voice.state == "playing" || voice.state == "paused") {
        EXPECT_EQ(live, nullptr) << "two voices play";
        live = &voice;
      }
    }
    EXPECT_NE(live, nullptr) << "no voice plays";
    // Stands in when no voice is live, so the test fails by its expectation and goes on instead of
    // following a null pointer.
    static const Voice none;
    return live ? *live : none;
  }

 private:
  void Mark(VoiceId voice, const std::string& state) {
    voices.at(voice).state = state;
    calls.push_back(state);
  }
};

class AudioTest : public WorldTest {
 protected:
  // The extra text is pasted into the component's JSON after its first field, so it must begin
  // with a comma. Automatic play is off to let each test choose the moment of Play.
  AudioSource& Source(const std::string& extra = "") {
    LoadObjects(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                    {"name": "Speaker", "components": {"AudioSource": {"playOnAwake": false)" +
                extra + "}}}]");
    return The<AudioSource>("Speaker");
  }

  /// Frames of 1/60 s until the source falls silent; -1 if it plays on for 10 s.
  int FramesUntilSilent(AudioSource& source) {
    // Looks before it steps, so a source that is already silent gives 0.
    for (int frames = 0; frames < 600; ++frames) {
      if (!source.IsPlaying()) return frames;
      Step();
    }
    return -1;
  }
};

TEST_F(AudioTest, ClipStartsAndFinishesOnTimeWithNoDevice) {
  struct Case {
    float length;
    float pitch;
    float timeScale;
    int frames;
  };
  // The frames are length / pitch * 60: half a second gives 30, or 15 at double pitch. The last
  // row stops game time and still expects 60, since sound does not follow the time scale.
  for (const Case& test : std::vector<Case>{{0.5f, 1, 1, 30}, {0.5f, 2, 1, 15}, {1, 1, 0, 60}}) {
    SCOPED_TRACE(testing::Message() << test.length << " s at pitch " << test.pitch);
    AudioSource& source = Source();
    EXPECT_TRUE(GetWorld().Get<Audio>().IsSilent());
    GetWorld().GetTime().SetScale(test.timeScale);
    source.clip = Tone(test.length);
    source.pitch = test.pitch;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step();  // The frame in which it started.
    EXPECT_EQ(source.Time(), 0);
    EXPECT_EQ(FramesUntilSilent(source), test.frames);
    EXPECT_EQ(source.Time(), 0);
  }
}

TEST_F(AudioTest, LoopWrapsAndPlaysUntilStopped) {
  AudioSource& source = Source(R"(, "loop": true)");
  source.clip = Tone(0.5f);
  source.Play();
  Step();
  Run(0.75f);
  EXPECT_TRUE(source.IsPlaying());
  // 0.75 s into a clip of 0.5 s is 0.25 s into its second round.
  EXPECT_NEAR(source.Time(), 0.25f, 1e-4);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, PauseHoldsTheClipAndUnPauseGoesOn) {
  AudioSource& source = Source();
  source.clip = Tone(1);
  source.Play();
  Step();
  Run(0.25f);
  source.Pause();
  Run(2);
  // A paused source still counts as playing; IsPaused tells the two apart.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  EXPECT_NEAR(source.Time(), 0.25f, 1e-4);
  source.UnPause();
  // The 2 s of pause use up nothing: 0.75 s remain, which is 45 frames.
  EXPECT_EQ(FramesUntilSilent(source), 45);
}

TEST_F(AudioTest, OneShotKeepsTheSourceBusyUntilItEnds) {
  AudioSource& source = Source();
  source.PlayOneShot(Tone(0.25f));
  source.PlayOneShot(Tone(0.5f));
  Step();
  // One-shots sound together, so the longer one decides: 30 frames, not the 45 of one after the
  // other.
  EXPECT_EQ(FramesUntilSilent(source), 30);

  source.PlayOneShot(Tone(0.5f));
  Step();
  source.clip = Tone(0.1f);
  source.Play();  // Ends the one-shot.
  Step();
  EXPECT_EQ(FramesUntilSilent(source), 6);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObjectAndDeactivationStopsIt) {
  // Two bytes a sample make this one second of silence.
  GetWorld().GetAssets().Provide("sounds/tone.wav", Wav(1, 1, 16, std::string(2 * kRate, '\0')));
  LoadObjects(R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "sounds/tone.wav"}}},
                  {"name": "Off", "active": false,
                   "components": {"AudioSource": {"clip": "sounds/tone.wav"}}}])");
  AudioSource& source = The<AudioSource>("Speaker");
  AudioSource& off = The<AudioSource>("Off");
  EXPECT_FLOAT_EQ(source.clip->Length(), 1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(off.IsPlaying());

  // Stops halfway through the clip, so the silence checked next comes from deactivation and not
  // from the clip's end.
  Run(0.5f);
  Named("Speaker").SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  off.Play();  // An inactive source plays nothing.
  EXPECT_FALSE(off.IsPlaying());
  // Activation starts the clip by itself; the Play refused above is not needed for it.
  Named("Off").SetActive(true);
  EXPECT_TRUE(off.IsPlaying());
}

TEST_F(AudioTest, DataOutsideItsRangeIsRefused) {
  for (const char* field : {R"("pitch": 0)", R"("volume": -1)", R"("spatialBlend": 2)",
                            R"("minDistance": 5, "maxDistance": 4)", R"("rolloff": "cubic")"}) {
    // Only the start of the scene's name is compared, because its number changes with each load.
    const std::string error = ErrorFrom([&] { Source(std::string(", ") + field); });
    EXPECT_NE(error.find("scenes/test_"), std::string::npos) << field << ": " << error;
  }
}

class AudioDeviceTest : public AudioTest {
 protected:
  // Set while the fixture is built, before any test loads a source. Audio owns the recorder, so
  // this reference is good only as long as Audio keeps it.
  RecordingDevice& device = [this]() -> RecordingDevice& {
    auto recording = std::make_unique<RecordingDevice>();
    RecordingDevice& kept = *recording;
    GetWorld().Get<Audio>().SetDevice(std::move(recording));
    return kept;
  }();
};

TEST_F(AudioDeviceTest, DeviceHearsOfAStartAtTheFrameEndAndOfTheNaturalEnd) {
  AudioSource& source = Source(R"(, "volume": 0.5, "pitch": 1.5)");
  EXPECT_FALSE(GetWorld().Get<Audio>().IsSilent());
  source.clip = Tone(0.3f);
  source.Play();
  EXPECT_TRUE(device.calls.empty());
  Step();
  const auto& voice = device.Live();
  EXPECT_EQ(voice.offset, 0);
  EXPECT_FLOAT_EQ(voice.settings.gain, 0.5f);
  EXPECT_FLOAT_EQ(voice.settings.pitch, 1.5f);
  EXPECT_TRUE(voice.settings.isCentred);
  // A clip that runs out is released, not stopped; 0.3 s at pitch 1.5 takes 12 frames.
  FramesUntilSilent(source);
  EXPECT_EQ(device.calls, (std::vector<std::string>{"start tone", "released"}));
}

TEST_F(AudioDeviceTest, PauseStopAndRestartReachTheDevice) {
  AudioSource& source = Source();
  source.clip = Tone(2);
  source.Play();
  Step();
  source.Pause();
  // Three paused frames must add just one "paused" to the calls.
  Step(3);
  source.UnPause();
  Step();
  source.Play();  // From the start, on a new voice.
  Step();
  source.Stop();
  Step();
  EXPECT_EQ(device.calls, (std::vector<std::string>{"start tone", "paused", "playing", "stopped",
                                                    "start tone", "stopped"}));
}

TEST_F(AudioDeviceTest, SeekingStartsTheVoiceAgainAtTheNewPlace) {
  AudioSource& source = Source();
  source.clip = Tone(2);
  source.Play();
  Step();
  source.SetTime(1.5f);
  Step();
  EXPECT_FLOAT_EQ(device.Live().offset, 1.5f);
  // 1.5 s into a clip of 2 s leaves 0.5 s, which is 30 frames.
  EXPECT_EQ(FramesUntilSilent(source), 30);

  source.Play();
  Step();
  source.SetTime(2);  // The end.
  EXPECT_FALSE(source.IsPlaying());
  // No Step follows the seek to the end, so its "stopped" reaches the device at once, while a
  // start waits for the end of the frame.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"start tone", "stopped", "start tone",
                                                    "released", "start tone", "stopped"}));
}

TEST_F(AudioDeviceTest, SpatialSoundFadesWithTheListenersDistance) {
  AudioSource& source = Source(
      R"(, "spatialBlend": 1, "rolloff": "linear", "minDistance": 2, "maxDistance": 10, "loop": true)");
  source.clip = Tone(1);
  source.Play();
  // Six from the listener at the origin, halfway through the fade from 2 to 10, hence the gain of
  // 0.5.
  Named("Speaker").SetPosition({0, 0, 6});
  Step();
  EXPECT_FLOAT_EQ(device.Live().settings.gain, 0.5f);
  EXPECT_FALSE(device.Live().settings.isCentred);
  EXPECT_EQ(device.Live().settings.position, Vec3(0, 0, 6));

  Named("Ears").SetPosition({0, 0, 20});
  Named("Ears").SetEuler({0, 90, 0});
  Step();
  // The distance is now 14, beyond the maximum. The voice stays live at gain 0, ready to be heard
  // again.
  EXPECT_FLOAT_EQ(device.Live().settings.gain, 0);
  EXPECT_TRUE(NearlyEqual(device.listener.position, Vec3(0, 0, 20)));
  EXPECT_TRUE(NearlyEqual(device.listener.forward, kRight));

  // Half of the sound ignores distance at gain 1 and half is faded to 0, which together give 0.5.
  source.spatialBlend = 0.5f;
  source.mute = false;
  Step();
  EXPECT_FLOAT_EQ(device.Live().settings.gain, 0.5f);
  source.mute = true;
  Step();
  EXPECT_FLOAT_EQ(device.Live().settings.gain, 0);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioDeviceTest, NewDeviceTakesOverWhatPlaysWhereItIs) {
  AudioSource& source = Source(R"(, "loop": true)");
  source.clip = Tone(1);
  source.Play();
  Step();
  Run(0.5f);
  auto second = std::make_unique<RecordingDevice>();
  RecordingDevice& next = *second;
  GetWorld().Get<Audio>().SetDevice(std::move(second));
  Step();
  // The new device gets the clip at 0.5 s, not at its beginning; the Step that hands it over adds
  // no time.
  EXPECT_NEAR(next.Live().offset, 0.5f, 1e-4);
}

}  // namespace
}  // namespace Tests
