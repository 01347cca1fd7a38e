#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

namespace Engine {

class Audio;
class AudioClip;

/// How a spatial sound fades between its minimum and maximum distance.
enum class AudioRolloff {
  logarithmic,  ///< As min / distance: quick near, long tail; held at its value at max.
  linear,       ///< From full at min to silence at max.
};

constexpr auto EnumNames(AudioRolloff) {
  return std::to_array<EnumName<AudioRolloff>>(
      {{"logarithmic", AudioRolloff::logarithmic}, {"linear", AudioRolloff::linear}});
}

/// The loudness, 0..1, of a spatial sound at `distance` from the listener.
float DistanceGain(AudioRolloff rolloff, float minDistance, float maxDistance, float distance);

/// Plays clips from its object's place. Time runs in unscaled seconds times the pitch, so a clip
/// starts and ends on time with or without a sound device; what starts in a frame starts at the
/// end of it. Disabling the source or its object stops it.
class AudioSource final : public Component {
 public:
  /// What `Play` plays.
  std::shared_ptr<const AudioClip> clip;
  /// Linear, 0..1.
  float volume = 1;
  /// Playback rate, above 0.
  float pitch = 1;
  bool loop = false;
  /// Plays `clip` as soon as the source is enabled on an active object.
  bool playOnAwake = true;
  /// Silences the source while its time runs on.
  bool mute = false;
  /// 0 plays the sound flat at the listener, 1 from the object's place, fading with distance.
  float spatialBlend = 0;
  /// In world units: full loudness up to `minDistance`, the fade ends at `maxDistance`.
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloff rolloff = AudioRolloff::logarithmic;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// Plays `clip` from its start, and stops the one-shots. Without a clip nothing plays.
  void Play();
  /// Stops everything the source plays and rewinds it.
  void Stop();
  /// Holds everything the source plays where it is; `UnPause` goes on from there.
  void Pause();
  void UnPause();
  /// Plays a clip once over whatever plays, with the source's settings and `volumeScale` times its
  /// volume. `Stop` and `Play` end it.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  /// True while `clip` or a one-shot plays, paused or not.
  bool IsPlaying() const;
  bool IsPaused() const { return isPaused_; }
  /// Where `clip` has got to, in seconds of the clip; 0 when it is not playing.
  float Time() const { return main_.time; }
  /// Moves `clip` that plays or is paused to that place; at or past its end, a clip that does not
  /// loop stops, and one that loops goes round. `Play` always starts from the start.
  void SetTime(float seconds);

  /// For the audio system: moves time on by `seconds` of unscaled time and tells the device.
  void Advance(float seconds, const ListenerPose& listener, AudioDevice& device);
  /// For the audio system: a new device hears of everything that plays at the next frame's end.
  void Resend();

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceId id = 0;
    float time = 0;
    float volumeScale = 1;
    bool isPlaying = false;
    bool isDue = false;   ///< Started in this frame: the device hears of it at its end.
    bool isHeld = false;  ///< Paused on the device.
  };

  VoiceSettings SettingsFor(const Voice& voice, const ListenerPose& listener) const;
  void StopVoice(Voice& voice);
  /// Advances one voice; false once it has reached its end.
  bool AdvanceVoice(Voice& voice, float seconds, const VoiceSettings& settings,
                    AudioDevice& device);

  Audio& System() const;

  Voice main_;
  std::vector<Voice> oneShots_;
  bool isPaused_ = false;
};

}  // namespace Engine
