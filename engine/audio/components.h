/*
 * Declares the function that adds the audio components to a registry.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Engine
