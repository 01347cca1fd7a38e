/*
 * Fills the given registry with the engine's component types, adding ObjectContext itself and
 * leaving the rest to one function for each subsystem. It keeps no state, and a new subsystem
 * needs its own call here.
 */
#include "engine/components.h"

#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/graphics/components.h"
#include "engine/inject/installer.h"
#include "engine/physics/components.h"
#include "engine/scene/component_registry.h"
#include "engine/spline/components.h"
#include "engine/ui/components.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // Contexts.
  registry.Add<ObjectContext>();
  RegisterPhysicsComponents(registry);

  RegisterAnimationComponents(registry);
  RegisterAudioComponents(registry);
  RegisterGraphicsComponents(registry);
  RegisterSplineComponents(registry);
  RegisterUiComponents(registry);
}

}  // namespace Engine
