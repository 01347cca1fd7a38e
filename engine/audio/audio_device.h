#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

namespace Engine {

class AudioClip;

/// One sound playing on the device. The engine numbers voices and never reuses a number.
using VoiceId = std::uint32_t;

/// What the device needs to mix a voice. Loudness over distance is already in `gain`: the device
/// only pans by direction.
struct VoiceSettings {
  /// Linear, 0 for silence.
  float gain = 1;
  /// Playback rate; 2 plays an octave higher and twice as fast.
  float pitch = 1;
  bool isLooping = false;
  /// True puts the voice at the listener, unpanned; otherwise it sounds from `position`.
  bool isCentred = true;
  /// In world space.
  Vec3 position = kZero;
};

/// Where the ears are, in world space.
struct ListenerPose {
  Vec3 position = kZero;
  Vec3 forward = kForward;
  Vec3 up = kUp;
};

/// A sound card, or anything that stands in for one. The engine keeps time itself, so a voice
/// starts and ends on time whether a device plays it or not; the device only makes it heard.
/// Every call comes at the end of a frame, after the world is as it will be drawn.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Plays the clip from `offset` seconds, in place of whatever the voice played.
  virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offset,
                     const VoiceSettings& settings) = 0;
  /// New settings for a voice that was started.
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  /// Silences the voice at once. The number is not used again.
  virtual void Stop(VoiceId voice) = 0;
  /// The engine is done with the voice, which has reached its end: let it finish what it plays.
  virtual void Release(VoiceId voice) = 0;
  virtual void SetListener(const ListenerPose& listener) = 0;
};

/// The device of a machine without sound: it hears everything and plays nothing.
class SilentAudioDevice final : public AudioDevice {
 public:
  void Start(VoiceId, const std::shared_ptr<const AudioClip>&, float,
             const VoiceSettings&) override {}
  void Change(VoiceId, const VoiceSettings&) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void Stop(VoiceId) override {}
  void Release(VoiceId) override {}
  void SetListener(const ListenerPose&) override {}
};

}  // namespace Engine
