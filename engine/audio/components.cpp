/*
 * Adds the source and listener components to a registry in a single call.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource, AudioListener>();
}

}  // namespace Engine
