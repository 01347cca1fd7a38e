#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/services/sound/i_sound_manager.h"

namespace Engine {
class AudioClip;
}

namespace Corvane {

/// Plays sounds by kind on a pool of sources: copies of the first audio source below its object,
/// which must stand on a child. A play picks one of the kind's clips at random; a source is free
/// again once it has stopped, and the pool grows by one when a play finds none free.
class SoundManager : public AbstractService<ISoundManager>, public ISoundManager {
 public:
  /// The clips of one kind. A kind may have several entries: their clips are pooled.
  struct SoundOne {
    DataSoundPeremen dataSoundPeremen = DataSoundPeremen::not_;
    std::vector<std::shared_ptr<const AudioClip>> audioClip;

    void DeclareFields(Fields& fields);
  };

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  void MakeSound(DataSoundPeremen k) override;
  void MakeSound(DataSoundPeremen k, float volume) override;
  void MakeSound(DataSoundPeremen k, Vec3 posMir, float maxDistance) override;
  void MakeSound(DataSoundPeremen k, Vec3 posMir, float maxDistance, float volume);

  Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, float volume, float during) override;
  Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance) override;
  Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                    float volume) override;
  Handle<AudioSource> MakeSoundLoop(DataSoundPeremen k, Vec3 posMir, float maxDistance,
                                    float volume, float during) override;

  void StopSoundLoop(const Handle<AudioSource>& audioSource) override;
  void StopSoundLoop(const Handle<AudioSource>& audioSource, float dur) override;

 private:
  /// How many sources are made at the start.
  static constexpr int kFirstSources = 20;

  void Init();
  Handle<AudioSource> Sound(DataSoundPeremen k, Vec3 posMir, float maxDistance, bool isLoop,
                            float volume);
  /// Collects the sources that have stopped, and makes one if none is free.
  void SetOrder();
  void MakeSource();
  Handle<AudioSource> FadeIn(Handle<AudioSource> source, float volume, float during);
  /// Stopped sources belong to the service again, wherever a caller put them.
  void Retire(AudioSource& source);
  Vec3 ListenerPosition() const;

  std::vector<SoundOne> SoundOneS;
  std::map<DataSoundPeremen, std::vector<std::shared_ptr<const AudioClip>>> dict_SoundOneS;
  std::vector<Handle<AudioSource>> audioSource_wait;  ///< Free; the back goes out first.
  std::vector<Handle<AudioSource>> audioSource_work;  ///< Handed out, playing or finished.
  Handle<AudioSource> audioSource_main;
  bool isInit = false;
};

}  // namespace Corvane
