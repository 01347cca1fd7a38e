#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/handle.h"
#include "engine/scene/system.h"

namespace Engine {

class AudioListener;
class AudioSource;
class World;

/// The world's sound: it moves every source's time on at the end of each frame and tells the
/// device. Until a device is given, and when there is none, the world plays in silence, with
/// sources that still start and finish on time.
///
///     world.Get<Engine::Audio>().SetDevice(Backends::OpenAudioDevice());  // null means silence
class Audio final : public System {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  /// Takes over the device; null sets the silent one. Whatever plays starts again on the new one.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Device() const { return *device_; }
  bool IsSilent() const { return isSilent_; }

  /// The ears as the last frame left them.
  const ListenerPose& Listener() const { return listenerPose_; }
  /// The listener that hears, or null.
  AudioListener* ActiveListener() const;

  void EndFrame() override;

  /// For sources and listeners: they take part while they are enabled on an active object.
  void Join(AudioSource& source);
  void Leave(AudioSource& source);
  void Join(AudioListener& listener);
  void Leave(AudioListener& listener);
  /// A number for a new voice.
  VoiceId NewVoice() { return ++lastVoice_; }

 private:
  World& world_;
  std::unique_ptr<AudioDevice> device_;
  bool isSilent_ = true;
  VoiceId lastVoice_ = 0;
  ListenerPose listenerPose_;
  std::vector<Handle<AudioSource>> sources_;
  /// The sources as each frame began to advance them.
  std::vector<Handle<AudioSource>> sourcesNow_;
  std::vector<Handle<AudioListener>> listeners_;
};

}  // namespace Engine
