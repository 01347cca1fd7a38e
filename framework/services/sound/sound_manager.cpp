/*
 * Plays clips through a stock of audio sources copied from one template child. Each play goes
 * through Sound, which picks a clip, takes a waiting source and puts it on the work list; sources
 * that have stopped playing move back when the next sound asks for one. Loops hand their source to
 * the caller, and fades are tweens targeted at that source, so killing its tweens ends a fade.
 * Stopping a loop only halts the source, and the next sweep reclaims it.
 */
#include "framework/services/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "framework/core/collections.h"
#include "framework/core/rand.h"

namespace Corvane {

void SoundManager::SoundOne::DeclareFields(Fields& fields) {
  fields.Data("dataSoundPeremen", dataSoundPeremen);
  fields.Data("audioClip", audioClip);
}

void SoundManager::DeclareFields(Fields& fields) { fields.Data("SoundOneS", SoundOneS); }

void SoundManager::HandleCreated() { Init(); }

void SoundManager::Init() {
  // Sound calls this too, so a play that comes before the creation step still finds clips and
  // sources; the flag makes later calls return at once.
  if (std::exchange(isInit, true)) return;
  for (const SoundOne& entry : SoundOneS) {
    // Entries of the same kind add their clips together. A kind whose clips are all null keeps an
    // empty list, which Sound treats as nothing to play.
    auto& clips = dict_SoundOneS[entry.dataSoundPeremen];
    for (const auto& clip : entry.audioClip) {
      if (clip != nullptr) clips.push_back(clip);
    }
  }

  audioSource_main = GetObject().GetInChildren<AudioSource>(Among::All);
  if (!audioSource_main) throw Error("{} needs an audio source below it to copy", Describe());
  // Copying the service's own object would copy the service as well, with everything below it.
  if (&audioSource_main->GetObject() == &GetObject()) {
    throw Error("{}: the audio source to copy must stand on a child", Describe());
  }
  for (int i = 0; i < kFirstSources; ++i) MakeSource();
}

void SoundManager::MakeSource() {
  Object& copy = GetObject().GetContainer().Instantiate(
      audioSource_main->GetObject(),
      {.parent = &GetObject(), .position = kZero, .rotation = kNoRotation, .isActive = true});
  auto& source = copy.Require<AudioSource>();
  // The copy is made active, so one that starts playing by itself is silenced here.
  source.Stop();
  audioSource_wait.emplace_back(&source);
}

Vec3 SoundManager::ListenerPosition() const {
  const AudioListener* listener = GetWorld().Get<Audio>().ActiveListener();
  return listener != nullptr ? listener->GetObject().Position() : kZero;
}

void SoundManager::MakeSound(DataSoundPeremen k) { MakeSound(k, 1); }

void SoundManager::MakeSound(DataSoundPeremen k, float volume) {
  Sound(k, ListenerPosition(), kListenerDistance, false, volume);
}

void SoundManager::MakeSound(DataSoundPeremen k, Vec3 posMir, float maxDistance) {
  Sound(k, posMir, maxDistance, false, 1);
}

void SoundManager::MakeSound(DataSoundPeremen k, Vec3 posMir, float maxDistance, float volume) {
  Sound(k, posMir, maxDistance, false, volume);
}

Handle<AudioSource> SoundManager::MakeSoundLoop(DataSoundPeremen k, float volume, float during) {
  return FadeIn(Sound(k, ListenerPosition(), kListenerDistance, true, 0), volume, during);
}

Handle<AudioSource> SoundManager::MakeSoundLoop(DataSoundPeremen k, Vec3 posMir,
                                                float maxDistance) {
  return Sound(k, posMir, maxDistance, true, 1);
}

Handle<AudioSource> SoundManager::MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                                float volume) {
  return Sound(k, posMir, maxDistance, true, volume);
}

Handle<AudioSource> SoundManager::MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                                float volume, float during) {
  return FadeIn(Sound(k, posMir, maxDistance, true, 0), volume, during);
}

Handle<AudioSource> SoundManager::FadeIn(Handle<AudioSource> source, float volume, float during) {
  // Sound found no clip for the kind, so there is nothing to fade.
  if (!source) return source;
  // The source is the fade's target, so that stopping or reusing the source ends the fade.
  TweenProperty(
      *this, source.Get(), [source] { return source->volume; },
      [source](float value) { source->volume = value; }, volume, during);
  return source;
}

Handle<AudioSource> SoundManager::Sound(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                        bool isLoop, float volume) {
  Init();
  const auto clips = dict_SoundOneS.find(k);
  if (clips == dict_SoundOneS.end() || clips->second.empty()) return nullptr;

  // Leaves at least one live source waiting, which the back() below relies on.
  SetOrder();
  Handle<AudioSource> source = audioSource_wait.back();
  audioSource_wait.pop_back();
  audioSource_work.push_back(source);
  // A fade left over from the source's last sound must not reach this one.
  KillTweensOf(GetWorld(), *source);

  const auto& kind = clips->second;
  source->clip = kind.size() == 1 ? kind.front() : Rand::Pick(kind);
  // A lone clip is taken without drawing from Rand.
  source->loop = isLoop;
  source->volume = volume;
  source->GetObject().SetPosition(posMir);
  source->maxDistance = maxDistance;
  source->Play();
  return source;
}

void SoundManager::SetOrder() {
  // Goes backwards, so that a removal at i does not disturb the indices still to be visited.
  for (int i = static_cast<int>(audioSource_work.size()) - 1; i >= 0; --i) {
    const Handle<AudioSource> source = audioSource_work[i];
    if (source && source->IsPlaying()) continue;
    ListExtensions::RemoveAtOptimized(audioSource_work, i);
    // A source destroyed with whatever a caller hung it on is gone for good.
    if (source) audioSource_wait.push_back(source);
  }
  while (!audioSource_wait.empty() && !audioSource_wait.back()) audioSource_wait.pop_back();
  if (audioSource_wait.empty()) MakeSource();
}

void SoundManager::Retire(AudioSource& source) {
  // A caller may have hung the source on its own object; moved back here, it no longer goes down
  // with that object.
  source.GetObject().SetParent(&GetObject(), Keep::WorldPose);
  source.Stop();
}

void SoundManager::StopSoundLoop(const Handle<AudioSource>& audioSource) {
  if (!audioSource) return;
  KillTweensOf(GetWorld(), *audioSource);
  Retire(*audioSource);
}

void SoundManager::StopSoundLoop(const Handle<AudioSource>& audioSource, float dur) {
  if (!audioSource) return;
  // A fade-in still running would write the volume against this fade. The new one starts from the
  // volume reached so far: a loop stopped at 0.4 goes from 0.4 to 0.
  KillTweensOf(GetWorld(), *audioSource);
  // The callbacks outlast this call, so they keep a handle of their own instead of the caller's
  // reference.
  const Handle<AudioSource> source = audioSource;
  TweenProperty(
      *this, source.Get(), [source] { return source->volume; },
      [source](float value) { source->volume = value; }, 0.0f, dur)
      .OnComplete([this, source] {
        if (source) Retire(*source);
      });
}

}  // namespace Corvane
