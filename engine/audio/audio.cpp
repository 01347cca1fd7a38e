/*
 * Connects the audio sources and listeners of a world to one output device. `EndFrame` sends the
 * listener's pose first, then moves every source on against that same pose. The constructor and
 * `SetDevice` put in a `SilentAudioDevice` when there is no other, so `device_` is used without a
 * null test.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class T>
void Remove(std::vector<Handle<T>>& list, T& item) {
  // Entries whose component has gone are swept out along the way.
  std::erase_if(list, [&](const Handle<T>& entry) { return !entry || entry.Get() == &item; });
}

}  // namespace

Audio::Audio(World& world) : world_(world), device_(std::make_unique<SilentAudioDevice>()) {}

Audio::~Audio() = default;

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Must be read before the move below, which leaves `device` null.
  isSilent_ = device == nullptr;
  device_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
  // The new device gets the last known pose before the sources resend, instead of waiting for the
  // next `EndFrame`.
  device_->SetListener(listenerPose_);
  for (const Handle<AudioSource>& source : sources_) {
    if (source) source->Resend();
  }
}

AudioListener* Audio::ActiveListener() const {
  // The earliest living listener to join wins; when it goes, the next in line takes over.
  for (const Handle<AudioListener>& listener : listeners_) {
    if (listener) return listener.Get();
  }
  return nullptr;
}

void Audio::EndFrame() {
  if (const AudioListener* listener = ActiveListener()) {
    const Object& ears = listener->GetObject();
    listenerPose_ = {ears.Position(), ears.Forward(), ears.Up()};
  } else {
    listenerPose_ = {};
  }
  device_->SetListener(listenerPose_);

  // Unscaled, so that sources move on at the same pace when game time is slowed or stopped.
  const float seconds = world_.GetTime().Delta(Clock::Unscaled);
  // A copy: a source that a device call could not reach still leaves the list intact. It is
  // kept, so that a frame allocates nothing.
  sourcesNow_ = sources_;
  for (const Handle<AudioSource>& source : sourcesNow_) {
    if (source) source->Advance(seconds, listenerPose_, *device_);
  }
}

void Audio::Join(AudioSource& source) { sources_.emplace_back(&source); }

void Audio::Leave(AudioSource& source) { Remove(sources_, source); }

void Audio::Join(AudioListener& listener) { listeners_.emplace_back(&listener); }

void Audio::Leave(AudioListener& listener) { Remove(listeners_, listener); }

}  // namespace Engine
