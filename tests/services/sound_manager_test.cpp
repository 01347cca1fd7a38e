/*
 * Checks how the sound service chooses a clip, takes a source from its pool, sets position, range,
 * volume and looping, and fades loops in and out. Clips are silent WAVE data built in memory with
 * known lengths, so a test can run the world just short of or just past the end of a sound or
 * fade. The fixture loads a listener and a service with one template source, and the tests inspect
 * the service's child sources to see what is playing. The last test turns to the shipped template
 * instead.
 */
#include "framework/services/sound/sound_manager.h"

#include <functional>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "framework/core/rand.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::DataSoundPeremen;

/// A silent 8-bit mono RIFF WAVE of that many seconds at 1000 frames a second.
std::string Wav(float seconds) {
  // At one byte per frame, the frame count is also the size of the data in bytes: 0.5 s gives 500.
  const auto frames = static_cast<std::uint32_t>(seconds * 1000);
  std::string bytes = "RIFF";
  // Writes the lowest byte first, as RIFF requires, whatever the byte order of the host: 1000 in
  // four bytes becomes E8 03 00 00.
  const auto put = [&bytes](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  // The RIFF size leaves out its own eight-byte header: 4 bytes for "WAVE", 24 for the format
  // chunk and 8 for the data header make 36, plus the samples. A clip of 0.5 s stores 536.
  put(36 + frames, 4);
  bytes += "WAVEfmt ";
  // Value and width of each format field in file order: chunk size, PCM, channels, frame rate,
  // bytes per second, bytes per frame and bits per sample. The two rates are equal because a frame
  // is one byte.
  for (const auto& [value, count] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {1000u, 4}, {1000u, 4}, {1u, 2}, {8u, 2}}) {
    put(value, count);
  }
  bytes += "data";
  put(frames, 4);
  // Eight-bit WAVE samples are unsigned, so silence is the midpoint 0x80, not zero.
  return bytes + std::string(frames, '\x80');
}

class SoundManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) {
      GetWorld().GetAssets().Provide(fmt::format("sounds/test_shot{}.wav", i), Wav(0.5f));
    }
    GetWorld().GetAssets().Provide("sounds/test_forest.wav", Wav(2));
    GetWorld().GetAssets().Provide("sounds/test_win.wav", Wav(5));
    // The entries cover the cases the tests need: shootTank is split over two entries, bul has an
    // empty list, and boomTank is not listed at all. The child is the template whose settings the
    // pooled sources take over.
    LoadObjects(R"([{"name": "Ears", "position": [3, 4, 5], "components": {"AudioListener": {}}},
      {"name": "Sound", "components": {"SoundManager": {"SoundOneS": [
        {"dataSoundPeremen": "shootTank", "audioClip": ["sounds/test_shot0.wav", "sounds/test_shot1.wav"]},
        {"dataSoundPeremen": "forest", "audioClip": ["sounds/test_forest.wav"]},
        {"dataSoundPeremen": "shootTank",
         "audioClip": ["sounds/test_shot2.wav", "sounds/test_shot3.wav", "sounds/test_shot4.wav"]},
        {"dataSoundPeremen": "win", "audioClip": ["sounds/test_win.wav"]},
        {"dataSoundPeremen": "bul", "audioClip": []}]}},
       "children": [{"name": "Source", "components": {"AudioSource": {"playOnAwake": false,
                                                                       "spatialBlend": 1}}}]}])");
    sound = &The<Corvane::SoundManager>("Sound");
  }

  /// The sources that play the clip, in the order of the service's children.
  std::vector<AudioSource*> Playing(const std::string& clip) {
    std::vector<AudioSource*> found;
    for (const auto& child : Named("Sound").Children()) {
      auto& source = child->Require<AudioSource>();
      // The clip is read only for a playing source, since an idle one, such as the template, may
      // have none.
      if (source.IsPlaying() && source.clip->Name() == clip) found.push_back(&source);
    }
    return found;
  }

  // Leaves out the template, which is a child of the service but is not used for playing.
  int Sources() { return Named("Sound").ChildCount() - 1; }

  Corvane::SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, PicksAmongAllClipsOfAKindFromEveryEntry) {
  std::set<std::string> heard;
  for (int i = 0; i < 100; ++i) {
    sound->MakeSound(DataSoundPeremen::shootTank, 0.1f);
    for (int n = 0; n < 5; ++n) {
      if (!Playing(fmt::format("sounds/test_shot{}.wav", n)).empty()) {
        heard.insert(fmt::format("shot{}", n));
      }
    }
    // Outlasts the 0.5 s clip, so a round does not hear the shot of the round before.
    Run(0.6f);
  }
  EXPECT_EQ(heard, std::set<std::string>({"shot0", "shot1", "shot2", "shot3", "shot4"}));

  // A kind of one clip draws no number.
  PlayRandom::Shared().Seed(5);
  // Remembers the first number after seeding. If MakeSound drew one of its own after the same
  // seed, the later draw would be the second number and would differ, barring a rare coincidence
  // in so wide a range.
  const int next = Corvane::Rand::Int(1 << 30);
  PlayRandom::Shared().Seed(5);
  sound->MakeSound(DataSoundPeremen::win);
  EXPECT_EQ(Corvane::Rand::Int(1 << 30), next);
}

TEST_F(SoundManagerTest, PlaysAtTheListenerWithItsSettings) {
  sound->MakeSound(DataSoundPeremen::win, 0.8f);
  const std::vector<AudioSource*> win = Playing("sounds/test_win.wav");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_EQ(win[0]->GetObject().Position(), Vec3(3, 4, 5));
  EXPECT_EQ(win[0]->maxDistance, 10);
  EXPECT_EQ(win[0]->volume, 0.8f);
  EXPECT_FALSE(win[0]->loop);
  EXPECT_EQ(win[0]->spatialBlend, 1) << "the rest comes from the template source";

  // The first win lasts five seconds and is still playing, so two sources match now. Index 0
  // relies on the newer sound coming first among the children.
  sound->MakeSound(DataSoundPeremen::win, {7, 0, 7}, 30);
  EXPECT_EQ(Playing("sounds/test_win.wav")[0]->GetObject().Position(), Vec3(7, 0, 7));
}

TEST_F(SoundManagerTest, EveryFormPlaysWhereAndAsLoudAsItSays) {
  using Kind = DataSoundPeremen;
  const Vec3 ears(3, 4, 5);
  const Vec3 there(7, 0, 7);
  struct Case {
    std::string form;
    std::function<void()> play;
    Vec3 position;
    float maxDistance;
    bool loop;
    float volume;
    float fadeTime = 0;  ///< Over which it rises from silence to `volume`.
  };
  const std::vector<Case> cases = {
      {"k", [&] { sound->MakeSound(Kind::win); }, ears, 10, false, 1},
      {"k, volume", [&] { sound->MakeSound(Kind::win, 0.8f); }, ears, 10, false, 0.8f},
      {"k, at", [&] { sound->MakeSound(Kind::win, there, 30); }, there, 30, false, 1},
      {"k, at, volume", [&] { sound->MakeSound(Kind::win, there, 30, 0.3f); }, there, 30, false,
       0.3f},
      {"loop k, volume, fade", [&] { sound->MakeSoundLoop(Kind::forest, 0.15f, 3); }, ears, 10,
       true, 0.15f, 3},
      {"loop k, at", [&] { sound->MakeSoundLoop(Kind::forest, there, 25); }, there, 25, true, 1},
      {"loop k, at, volume", [&] { sound->MakeSoundLoop(Kind::forest, there, 25, 0.5f); }, there,
       25, true, 0.5f},
      {"loop k, at, volume, fade", [&] { sound->MakeSoundLoop(Kind::forest, there, 25, 0.5f, 2); },
       there, 25, true, 0.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // No time passes between the cases without a fade, so the previous sound would still be
    // playing and break the count of one.
    for (const auto& child : Named("Sound").Children()) child->Require<AudioSource>().Stop();
    c.play();
    const std::vector<AudioSource*> playing =
        Playing(c.loop ? "sounds/test_forest.wav" : "sounds/test_win.wav");
    ASSERT_EQ(playing.size(), 1u);
    const AudioSource& source = *playing[0];
    EXPECT_EQ(source.GetObject().Position(), c.position);
    EXPECT_EQ(source.maxDistance, c.maxDistance);
    EXPECT_EQ(source.loop, c.loop);
    if (c.fadeTime == 0) {
      EXPECT_EQ(source.volume, c.volume);
      continue;
    }
    // Checked before a frame runs, so a fade has to start silent within the call itself. For a
    // fade of 3 s the checks then fall at 1.5 s, 2.9 s and 3.05 s: rising, still short of the
    // target, and there.
    EXPECT_EQ(source.volume, 0);
    Run(c.fadeTime / 2);
    EXPECT_GT(source.volume, 0);
    EXPECT_LT(source.volume, c.volume);
    Run(c.fadeTime / 2 - 0.1f);
    EXPECT_LT(source.volume, c.volume);
    Run(0.15f);
    EXPECT_FLOAT_EQ(source.volume, c.volume);
  }
}

TEST_F(SoundManagerTest, AKindWithoutClipsPlaysNothingAndTakesNoSource) {
  EXPECT_FALSE(sound->MakeSoundLoop(DataSoundPeremen::bul, 1, 1));
  EXPECT_FALSE(sound->MakeSoundLoop(DataSoundPeremen::boomTank, kZero, 10));
  sound->MakeSound(DataSoundPeremen::not_);
  Step();
  EXPECT_EQ(Sources(), 20);
  // Includes the template, so this also checks that it stays silent after the scene has started.
  for (const auto& child : Named("Sound").Children()) {
    EXPECT_FALSE(child->Require<AudioSource>().IsPlaying());
  }
}

TEST_F(SoundManagerTest, GrowsWhenEverySourcePlaysAndReusesThemOnceFinished) {
  // No frame runs between the calls, so all twenty sounds overlap and use up the initial pool. The
  // next call has to add a source.
  for (int i = 0; i < 20; ++i) sound->MakeSound(DataSoundPeremen::win);
  EXPECT_EQ(Sources(), 20);
  sound->MakeSound(DataSoundPeremen::win);
  EXPECT_EQ(Sources(), 21);
  EXPECT_EQ(Playing("sounds/test_win.wav").size(), 21u);

  // Longer than the 5 s clip, so every source is free again. The pool keeps its grown size of 21.
  Run(5.1f);
  EXPECT_TRUE(Playing("sounds/test_win.wav").empty());
  sound->MakeSound(DataSoundPeremen::win);
  EXPECT_EQ(Sources(), 21);
}

TEST_F(SoundManagerTest, ALoopFadesInAndStopsAtOnce) {
  const Handle<AudioSource> forest = sound->MakeSoundLoop(DataSoundPeremen::forest, 0.15f, 3);
  ASSERT_TRUE(forest);
  EXPECT_EQ(forest->volume, 0);
  EXPECT_TRUE(forest->loop);
  Run(1.5f);
  EXPECT_GT(forest->volume, 0.05f);
  EXPECT_LT(forest->volume, 0.15f);
  // Brings the total to 3.1 s, past both the 3 s fade and the 2 s clip.
  Run(1.6f);
  EXPECT_FLOAT_EQ(forest->volume, 0.15f);
  EXPECT_TRUE(forest->IsPlaying()) << "a loop outlasts its clip";

  sound->StopSoundLoop(forest);
  EXPECT_FALSE(forest->IsPlaying());
  // Both forms accept an empty handle, which is what MakeSoundLoop returns for a kind without
  // clips, so callers need not test for it.
  sound->StopSoundLoop(nullptr);
  sound->StopSoundLoop(nullptr, 1);
}

TEST_F(SoundManagerTest, AStoppedLoopComesBackFromWhereverItWasHung) {
  const Handle<AudioSource> forest = sound->MakeSoundLoop(DataSoundPeremen::forest, kZero, 10);
  Object& vehicle = GetWorld().CreateObject("Vehicle");
  forest->GetObject().SetParent(&vehicle);
  // Has to come before the vehicle is destroyed: stopping moves the source back under the service,
  // and a source still hanging on the vehicle would go down with it.
  sound->StopSoundLoop(forest);
  vehicle.Destroy();
  Step();
  ASSERT_TRUE(forest);
  EXPECT_EQ(forest->GetObject().Parent(), &Named("Sound"));
}

TEST_F(SoundManagerTest, StoppingALoopEndsItsFadeSoTheNextSoundOnTheSourceKeepsItsVolume) {
  for (const bool isFadedOut : {false, true}) {
    SCOPED_TRACE(isFadedOut ? "faded out" : "stopped at once");
    const Handle<AudioSource> forest = sound->MakeSoundLoop(DataSoundPeremen::forest, 0.15f, 3);
    // Leaves two of the fade's three seconds to go, so a fade that survived the stop would still
    // be at work during the next sound.
    Run(1);
    if (isFadedOut) {
      sound->StopSoundLoop(forest, 0.5f);
      Run(0.25f);
      EXPECT_GT(forest->volume, 0);
      EXPECT_LT(forest->volume, 0.15f);
      Run(0.2f);
      EXPECT_TRUE(forest->IsPlaying()) << "the fade takes half a second";
      Run(0.1f);
    } else {
      sound->StopSoundLoop(forest);
    }
    EXPECT_FALSE(forest->IsPlaying());

    sound->MakeSound(DataSoundPeremen::win);
    // The volume check below proves something only if the new sound lands on the very source that
    // was fading.
    ASSERT_EQ(Playing("sounds/test_win.wav"), std::vector<AudioSource*>({forest.Get()}))
        << "the stopped source is the one that is free";
    // Long enough for the rest of the old fade-in to finish, which would have left the volume at
    // 0.15 instead of 1.
    Run(3);
    EXPECT_EQ(forest->volume, 1);
    // With the 3 s above this makes 5.1 s, so the win has ended before the second pass begins.
    Run(2.1f);
  }
}

TEST_F(SoundManagerTest, AFadeOutOfAStoppedSourceLeavesItsNextSoundAlone) {
  const Handle<AudioSource> forest =
      sound->MakeSoundLoop(DataSoundPeremen::forest, {0, 0, 0}, 20, 0.5f);
  sound->StopSoundLoop(forest, 1);
  // Stops the source while its fade-out is pending. Left running, that fade would silence and stop
  // the win within the 1.5 s that follow.
  sound->StopSoundLoop(forest);
  sound->MakeSound(DataSoundPeremen::win);
  Run(1.5f);
  EXPECT_EQ(Playing("sounds/test_win.wav"), std::vector<AudioSource*>({forest.Get()}));
  EXPECT_EQ(forest->volume, 1);
}

TEST_F(SoundManagerTest, TheShippedServiceHasClipsThatPlayForEveryKind) {
  LoadObjects(R"([{"template": "templates/services/sound_manager.json"}])");
  auto& shipped = The<Corvane::SoundManager>("Sound");
  // Walks the enum itself, so a kind added later without a clip in the shipped template fails
  // here. The loop form is used because it hands back the source, whose clip can then be
  // inspected.
  for (const auto& [name, kind] : EnumNames(DataSoundPeremen())) {
    if (kind == DataSoundPeremen::not_) continue;
    SCOPED_TRACE(name);
    const Handle<AudioSource> source = shipped.MakeSoundLoop(kind, kZero, 10);
    ASSERT_TRUE(source);
    EXPECT_GT(source->clip->Length(), 0.1f);
    shipped.StopSoundLoop(source);
  }
}

}  // namespace
}  // namespace Tests
