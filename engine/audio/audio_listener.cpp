/*
 * Enters a listener in its world's Audio when it joins and removes it when it leaves.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace Engine {

void AudioListener::HandleJoined() { GetWorld().Get<Audio>().Join(*this); }

void AudioListener::HandleLeft() { GetWorld().Get<Audio>().Leave(*this); }

}  // namespace Engine
