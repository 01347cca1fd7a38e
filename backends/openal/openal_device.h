#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Backends {

/// The engine's voices played through OpenAL. The engine works out loudness over distance; this
/// device only pans each voice by its direction from the listener.
class OpenAlDevice final : public Engine::AudioDevice {
 public:
  /// The machine's sound card, or null, after one line of warning, when it has none.
  static std::unique_ptr<OpenAlDevice> OpenDefault();
  /// A device that mixes into memory instead, in two float channels at `sampleRate`, so that a
  /// test can `Render` what would be heard. Throws if the library cannot do that.
  static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate);
  ~OpenAlDevice() override;

  /// Mixes the next `frames` frames of a loopback device: left and right, interleaved, in -1..1.
  std::vector<float> Render(int frames);

  void Start(Engine::VoiceId voice, const std::shared_ptr<const Engine::AudioClip>& clip,
             float offset, const Engine::VoiceSettings& settings) override;
  void Change(Engine::VoiceId voice, const Engine::VoiceSettings& settings) override;
  void Pause(Engine::VoiceId voice) override;
  void Resume(Engine::VoiceId voice) override;
  void Stop(Engine::VoiceId voice) override;
  void Release(Engine::VoiceId voice) override;
  void SetListener(const Engine::ListenerPose& listener) override;

  /// The sources made and not yet deleted: playing, playing out or free for the next voice.
  int SourceCount() const;
  /// The clips held on the device.
  int BufferCount() const;

 private:
  struct State;
  explicit OpenAlDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

/// What the program gives the world's sound, at start:
///
///     world.Get<Engine::Audio>().SetDevice(Backends::OpenAudioDevice());
///
/// Null, on a machine with no sound card, leaves the world silent.
std::unique_ptr<Engine::AudioDevice> OpenAudioDevice();

}  // namespace Backends
