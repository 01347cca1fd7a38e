/*
 * Keeps the clock of each voice a source plays and passes changes on to the device. Play,
 * PlayOneShot and SetTime only mark a voice as due; the next Advance starts it, and later ones
 * move its time on until it ends. The current device has not heard of a due voice, so stopping one
 * sends nothing. Pausing also waits for Advance, while stopping a started voice reaches the device
 * at once.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The slowest playback: a pitch of 0 would hold the clip for ever.
constexpr float kMinPitch = 0.01f;
/// The nearest a minimum distance comes to 0, which the logarithmic fade divides by.
constexpr float kMinDistance = 0.001f;

}  // namespace

// With a minimum of 1 and a maximum of 5, distance 3 gives 0.5 linear and 1/3 logarithmic;
// distance 10 is clamped to 5 and gives 0 and 0.2.
float DistanceGain(AudioRolloff rolloff, float minDistance, float maxDistance, float distance) {
  const float near = std::max(minDistance, kMinDistance);
  const float far = std::max(maxDistance, near);
  const float clamped = std::clamp(distance, near, far);
  switch (rolloff) {
    case AudioRolloff::linear:
      // With no span between near and far there is nothing to divide by, so the fade becomes a
      // step.
      return far > near ? 1 - (clamped - near) / (far - near) : (distance <= near ? 1.0f : 0.0f);
    case AudioRolloff::logarithmic:
      break;
  }
  return near / clamped;
}

void AudioSource::DeclareFields(Fields& fields) {
  fields.Data("clip", clip);
  fields.Data("volume", volume);
  fields.Data("pitch", pitch);
  fields.Data("loop", loop);
  fields.Data("playOnAwake", playOnAwake);
  fields.Data("mute", mute);
  fields.Data("spatialBlend", spatialBlend);
  fields.Data("minDistance", minDistance);
  fields.Data("maxDistance", maxDistance);
  fields.Data("rolloff", rolloff);
}

void AudioSource::Validate() {
  if (volume < 0) throw Error("\"volume\" cannot be below 0");
  // Written as a negation so that NaN is refused too.
  if (!(pitch > 0)) throw Error("\"pitch\" must be above 0");
  if (spatialBlend < 0 || spatialBlend > 1) throw Error("\"spatialBlend\" must lie in 0..1");
  if (!(minDistance > 0)) throw Error("\"minDistance\" must be above 0");
  if (maxDistance < minDistance) throw Error("\"maxDistance\" cannot be below \"minDistance\"");
}

Audio& AudioSource::System() const { return GetWorld().Get<Audio>(); }

void AudioSource::HandleJoined() {
  System().Join(*this);
  if (playOnAwake) Play();
}

void AudioSource::HandleLeft() {
  Stop();
  System().Leave(*this);
}

void AudioSource::Play() {
  // Comes before the test, so a call that can play nothing still ends what was playing.
  Stop();
  if (!HasJoined() || clip == nullptr || clip->FrameCount() == 0) return;
  main_.clip = clip;
  main_.id = System().NewVoice();
  main_.isPlaying = true;
  main_.isDue = true;
}

void AudioSource::Stop() {
  StopVoice(main_);
  main_.time = 0;
  for (Voice& voice : oneShots_) StopVoice(voice);
  oneShots_.clear();
  isPaused_ = false;
}

// Pausing an idle source sets nothing, so a later one-shot does not start held.
void AudioSource::Pause() { isPaused_ = IsPlaying(); }

void AudioSource::UnPause() { isPaused_ = false; }

// On a paused source the new voice is started and paused at once by the next Advance.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!HasJoined() || oneShot == nullptr || oneShot->FrameCount() == 0) return;
  Voice& voice = oneShots_.emplace_back();
  voice.clip = std::move(oneShot);
  voice.id = System().NewVoice();
  voice.volumeScale = std::max(volumeScale, 0.0f);
  voice.isPlaying = true;
  voice.isDue = true;
}

bool AudioSource::IsPlaying() const { return main_.isPlaying || !oneShots_.empty(); }

void AudioSource::SetTime(float seconds) {
  if (!main_.isPlaying) return;
  const float length = main_.clip->Length();
  if (seconds >= length - static_cast<float>(Time::kTolerance)) {
    if (!loop) {
      // At the end there is nothing left to hear.
      StopVoice(main_);
      main_.time = 0;
      return;
    }
    // Goes round: 5 seconds into a 2-second clip is 1.
    seconds = std::fmod(seconds, length);
  }
  main_.time = std::max(seconds, 0.0f);
  // The device cannot seek a voice: it starts it again from the new place.
  if (!main_.isDue) System().Device().Stop(main_.id);
  // A stopped number is not used again, so the restart takes a new one.
  main_.id = System().NewVoice();
  main_.isDue = true;
  main_.isHeld = false;
}

// Numbers and times are kept, so the next Advance starts each voice where it had got to. Held
// flags are cleared because the new device has paused nothing yet.
void AudioSource::Resend() {
  main_.isDue = main_.isPlaying;
  main_.isHeld = false;
  for (Voice& voice : oneShots_) {
    voice.isDue = true;
    voice.isHeld = false;
  }
}

void AudioSource::StopVoice(Voice& voice) {
  if (voice.isPlaying && !voice.isDue) System().Device().Stop(voice.id);
  // Keeps the time; callers that rewind set it to 0 themselves.
  voice = Voice{.time = voice.time};
}

VoiceSettings AudioSource::SettingsFor(const Voice& voice, const ListenerPose& listener) const {
  const Vec3 place = GetObject().Position();
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float fade =
      DistanceGain(rolloff, minDistance, maxDistance, glm::length(place - listener.position));
  VoiceSettings settings;
  // Blend mixes flat and faded loudness: volume 0.8, scale 0.5, blend 0.5 and fade 0.2 give 0.4 *
  // (0.5 + 0.1) = 0.24.
  settings.gain =
      mute ? 0.0f : std::max(volume, 0.0f) * voice.volumeScale * (1 - blend + blend * fade);
  settings.pitch = std::max(pitch, kMinPitch);
  // Compares addresses, so the voice passed in must be the member itself, not a copy. One-shots do
  // not loop.
  settings.isLooping = &voice == &main_ && loop;
  settings.isCentred = blend <= 0;
  settings.position = place;
  return settings;
}

bool AudioSource::AdvanceVoice(Voice& voice, float seconds, const VoiceSettings& settings,
                               AudioDevice& device) {
  if (voice.isDue) {
    // Started in this frame: its time begins now, at the frame's end.
    device.Start(voice.id, voice.clip, voice.time, settings);
    voice.isDue = false;
    if (isPaused_) device.Pause(voice.id);
    voice.isHeld = isPaused_;
    return true;
  }
  if (isPaused_) {
    // The held flag makes Pause and Resume go out once per change, not every frame.
    if (!voice.isHeld) device.Pause(voice.id);
    voice.isHeld = true;
    return true;
  }
  if (voice.isHeld) device.Resume(voice.id);
  voice.isHeld = false;

  const float length = voice.clip->Length();
  voice.time += seconds * settings.pitch;
  if (voice.time >= length - static_cast<float>(Time::kTolerance)) {
    if (!settings.isLooping) {
      device.Release(voice.id);
      return false;
    }
    // Keeps the overshoot so that loops do not drift: 2.5 in a 2-second clip becomes 0.5. The
    // device loops by itself and needs no new Start.
    voice.time = std::fmod(std::max(voice.time, 0.0f), length);
  }
  device.Change(voice.id, settings);
  return true;
}

void AudioSource::Advance(float seconds, const ListenerPose& listener, AudioDevice& device) {
  if (main_.isPlaying && !AdvanceVoice(main_, seconds, SettingsFor(main_, listener), device)) {
    main_ = Voice{};
  }
  std::erase_if(oneShots_, [&](Voice& voice) {
    return !AdvanceVoice(voice, seconds, SettingsFor(voice, listener), device);
  });
  // SetTime can end a paused clip and leave the flag set; it is cleared here once nothing plays.
  if (!IsPlaying()) isPaused_ = false;
}

}  // namespace Engine
