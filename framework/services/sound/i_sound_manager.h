#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "framework/core/engine_names.h"
#include "framework/services/sound/data_sound_peremen.h"

namespace Engine {
class AudioSource;
}

namespace Corvane {

/// Plays sounds by kind, each on a source of the service's own. A kind without clips plays nothing
/// and the loops then return an empty handle. Positions are in world space; the forms without one
/// play where the listener is at the time of the call, and do not follow it.
class ISoundManager {
 public:
  /// How far a sound at the listener carries, in units.
  static constexpr float kListenerDistance = 10;

  virtual ~ISoundManager() = default;

  virtual void MakeSound(DataSoundPeremen k) = 0;
  virtual void MakeSound(DataSoundPeremen k, float volume) = 0;
  virtual void MakeSound(DataSoundPeremen k, Vec3 posMir, float maxDistance) = 0;

  /// Fades in from silence to `volume` over `during` seconds.
  virtual Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, float volume, float during) = 0;
  virtual Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance) = 0;
  virtual Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                            float volume) = 0;
  virtual Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                            float volume, float during) = 0;

  /// Stops a loop at once, and ends its fade. The source may then go to another sound: forget it.
  /// An empty handle does nothing.
  virtual void StopSoundLoop(const Handle<AudioSource>& audioSource) = 0;
  /// Fades a loop from its volume to silence over `dur` seconds, then stops it.
  virtual void StopSoundLoop(const Handle<AudioSource>& audioSource, float dur) = 0;
};

}  // namespace Corvane
