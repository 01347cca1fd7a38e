/*
 * Plays the engine's voices through OpenAL, on the default sound card or on a loopback device that
 * renders into memory. State owns the device, the context, one buffer for each clip and all the
 * sources. A source moves between three places: voices while the engine controls it, finishing
 * after Release, and free once it can be used again. Start takes a source from SourceFor and the
 * other calls find it by voice id, doing nothing for an unknown voice. OpenAL calls act on the
 * current context, so methods make theirs current first.
 */
#include "backends/openal/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Backends {
namespace {

using Engine::Vec3;

/// Sources the context is asked for: what a full battle needs, with room to spare.
constexpr ALCint kMonoSources = 256;
constexpr ALCint kStereoSources = 16;

/// OpenAL's space is right-handed, the world's left-handed: z turns round on the way.
Vec3 ToAl(const Vec3& point) { return {point.x, point.y, -point.z}; }

// Without the clamp a sample beyond full scale would not fit 16 bits: 1.5 becomes 32767, and -1
// becomes -32767.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

/// Keeps the sound libraries' own complaints about a missing card off the terminal while a device
/// opens: the one warning that follows says all that a player needs. Setting ALSOFT_LOGLEVEL
/// lets them speak again.
class QuietErrors {
 public:
  QuietErrors() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
    // Text written so far is flushed to the real stderr before the descriptor is redirected. The
    // redirection holds for the whole process, not just this thread.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      dup2(nowhere, STDERR_FILENO);
      close(nowhere);
    }
  }
  ~QuietErrors() {
    // Still -1 when nothing was redirected, as when the variable is set.
    if (saved_ < 0) return;
    // Whatever was buffered meanwhile has to leave before the descriptor points at the terminal
    // again.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same descriptor a second time.
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

// Everything that belongs to one open device. Each source should be in exactly one of voices, free
// and finishing, because the destructor deletes what it finds in all three and SourceCount adds
// them up.
struct OpenAlDevice::State {
  struct Buffer {
    std::shared_ptr<const Engine::AudioClip> clip;  ///< Kept, so that its address stays its own.
    ALuint name = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::map<const Engine::AudioClip*, Buffer> buffers;
  std::map<Engine::VoiceId, ALuint> voices;
  std::vector<ALuint> free;
  /// Sources whose voices the engine has done with, still playing out their last samples.
  std::vector<ALuint> finishing;
  bool hasWarnedOfSources = false;

  ~State() {
    // Reached when opening the device or making the context failed, before any source or buffer
    // existed.
    if (context == nullptr) {
      if (device != nullptr) alcCloseDevice(device);
      return;
    }
    MakeCurrent();
    std::vector<ALuint> sources = free;
    for (const auto& [voice, source] : voices) sources.push_back(source);
    sources.insert(sources.end(), finishing.begin(), finishing.end());
    for (ALuint source : sources) {
      alSourceStop(source);
      alDeleteSources(1, &source);
    }
    // Buffers go after the sources, since OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    // A context should not be current when it is destroyed, and a device can be closed only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  /// Two devices may live at once, as a test's loopback beside the program's.
  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  void SetUp(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    // The device is left to the destructor of State, which runs as the caller unwinds.
    if (context == nullptr) throw Engine::Error("OpenAL cannot make a context");
    MakeCurrent();
    // The engine fades by distance itself, the same with or without a device.
    alDistanceModel(AL_NONE);
  }

  ALuint BufferOf(const std::shared_ptr<const Engine::AudioClip>& clip) {
    // A clip seen for the first time gets an entry with name 0 here and is converted and uploaded
    // below. Later voices share that buffer, which stays until the device goes.
    Buffer& buffer = buffers[clip.get()];
    if (buffer.name != 0) return buffer.name;
    buffer.clip = clip;
    alGenBuffers(1, &buffer.name);
    const std::vector<std::int16_t> pcm = ToPcm16(clip->Samples());
    // OpenAL copies the samples, so pcm may go out of scope. Any channel count other than 2 is
    // passed as mono.
    alBufferData(buffer.name, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    return buffer.name;
  }

  /// The source that plays the voice, or 0 when the context has none left.
  ALuint SourceFor(Engine::VoiceId voice) {
    if (const auto found = voices.find(voice); found != voices.end()) return found->second;
    // Sources that have played out are collected first, so they are reused before a new one is
    // asked for.
    ReapFinished();
    ALuint source = 0;
    if (!free.empty()) {
      source = free.back();
      free.pop_back();
    } else {
      // Clears any older error, so that the check below speaks for alGenSources alone.
      alGetError();
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) {
        if (!hasWarnedOfSources)
          Engine::Log::Warning("OpenAL has no more sources; some sounds are not heard");
        hasWarnedOfSources = true;
        // The voice is not recorded, so later calls for it find nothing and a new Start tries
        // again.
        return 0;
      }
    }
    voices[voice] = source;
    return source;
  }

  ALuint Find(Engine::VoiceId voice) const {
    const auto found = voices.find(voice);
    return found == voices.end() ? 0 : found->second;
  }

  void ReapFinished() {
    // Expects the context to be current. Paused sources are kept along with playing ones; the rest
    // drop their buffer and become free.
    std::erase_if(finishing, [&](ALuint source) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING || state == AL_PAUSED) return false;
      alSourcei(source, AL_BUFFER, 0);
      free.push_back(source);
      return true;
    });
  }

  static void Apply(ALuint source, const Engine::VoiceSettings& settings) {
    // OpenAL rejects a negative gain and would leave the old one in force.
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.isLooping ? AL_TRUE : AL_FALSE);
    // A centred voice is placed relative to the listener at zero, so it stays with the listener
    // wherever that moves.
    alSourcei(source, AL_SOURCE_RELATIVE, settings.isCentred ? AL_TRUE : AL_FALSE);
    const Vec3 place = settings.isCentred ? Engine::kZero : ToAl(settings.position);
    alSource3f(source, AL_POSITION, place.x, place.y, place.z);
  }
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
  auto state = std::make_unique<State>();
  {
    // The inner scope ends the silence before the warning below is logged.
    const QuietErrors quiet;
    state->device = alcOpenDevice(nullptr);
  }
  if (state->device == nullptr) {
    Engine::Log::Warning("There is no sound device: the game plays in silence");
    return nullptr;
  }
  // Pairs of attribute and value, ended by a zero.
  const ALCint attributes[] = {ALC_MONO_SOURCES, kMonoSources, ALC_STEREO_SOURCES, kStereoSources,
                               0};
  try {
    state->SetUp(attributes);
  } catch (const std::exception& error) {
    Engine::Log::Warning("{}: the game plays in silence", error.what());
    // Dropping state closes the device that was opened.
    return nullptr;
  }
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state)));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate) {
  // Unlike OpenDefault, failures here throw instead of returning null.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
    throw Engine::Error("OpenAL cannot render into memory");
  }
  const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto state = std::make_unique<State>();
  state->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  state->device = open(nullptr);
  if (state->device == nullptr) throw Engine::Error("OpenAL cannot open a loopback device");
  // Render relies on this format: two float channels for each frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_MONO_SOURCES,
                               kMonoSources,
                               ALC_STEREO_SOURCES,
                               kStereoSources,
                               0};
  state->SetUp(attributes);
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state)));
}

std::vector<float> OpenAlDevice::Render(int frames) {
  if (state_->renderSamples == nullptr) throw Engine::Error("only a loopback device renders");
  // Samples are interleaved left and right, so 480 frames need 960 floats.
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  state_->renderSamples(state_->device, samples.data(), frames);
  return samples;
}

void OpenAlDevice::Start(Engine::VoiceId voice,
                         const std::shared_ptr<const Engine::AudioClip>& clip, float offset,
                         const Engine::VoiceSettings& settings) {
  state_->MakeCurrent();
  const ALuint source = state_->SourceFor(voice);
  if (source == 0) return;
  // A voice started again keeps its source, and OpenAL refuses to change the buffer of one that is
  // playing or paused.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(state_->BufferOf(clip)));
  State::Apply(source, settings);
  // An offset at or past the end would be refused, and the clip would start from the top.
  const float last =
      static_cast<float>(clip->FrameCount() - 1) / static_cast<float>(clip->SampleRate());
  // A clip of 100 frames at 100 a second allows at most 0.99 seconds. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp does not permit.
  alSourcef(source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, std::max(last, 0.0f)));
  alSourcePlay(source);
}

void OpenAlDevice::Change(Engine::VoiceId voice, const Engine::VoiceSettings& settings) {
  state_->MakeCurrent();
  if (const ALuint source = state_->Find(voice)) State::Apply(source, settings);
}

void OpenAlDevice::Pause(Engine::VoiceId voice) {
  state_->MakeCurrent();
  if (const ALuint source = state_->Find(voice)) alSourcePause(source);
}

void OpenAlDevice::Resume(Engine::VoiceId voice) {
  state_->MakeCurrent();
  // Meant for a paused voice: playing a source that already plays starts it again from the top.
  if (const ALuint source = state_->Find(voice)) alSourcePlay(source);
}

void OpenAlDevice::Stop(Engine::VoiceId voice) {
  state_->MakeCurrent();
  const ALuint source = state_->Find(voice);
  if (source == 0) return;
  alSourceStop(source);
  // The buffer is detached so that the source waits in the free list without one.
  alSourcei(source, AL_BUFFER, 0);
  state_->voices.erase(voice);
  state_->free.push_back(source);
}

// Unlike Stop, this lets the sound play to its end. The voice id is forgotten at once, so Change
// and Stop no longer reach the source, and ReapFinished later moves it to the free list. No OpenAL
// call is made, so the context need not be current.
void OpenAlDevice::Release(Engine::VoiceId voice) {
  const ALuint source = state_->Find(voice);
  if (source == 0) return;
  state_->voices.erase(voice);
  state_->finishing.push_back(source);
}

void OpenAlDevice::SetListener(const Engine::ListenerPose& listener) {
  state_->MakeCurrent();
  const Vec3 place = ToAl(listener.position);
  const Vec3 at = ToAl(listener.forward);
  const Vec3 up = ToAl(listener.up);
  // OpenAL takes the forward vector followed by the up vector. An engine forward of (0, 0, 1)
  // arrives as (0, 0, -1).
  const ALfloat orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, place.x, place.y, place.z);
  alListenerfv(AL_ORIENTATION, orientation);
  // Collecting here too frees finished sources even when no new voice starts.
  state_->ReapFinished();
}

int OpenAlDevice::SourceCount() const {
  return static_cast<int>(state_->voices.size() + state_->free.size() + state_->finishing.size());
}

int OpenAlDevice::BufferCount() const { return static_cast<int>(state_->buffers.size()); }

// The result is null when no sound device can be used, so callers must allow for that.
std::unique_ptr<Engine::AudioDevice> OpenAudioDevice() { return OpenAlDevice::OpenDefault(); }

}  // namespace Backends
