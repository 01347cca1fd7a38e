#include "framework/core/components.h"

#include "engine/scene/component_registry.h"
#include "framework/core/scene_state_manager.h"

namespace Corvane {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  // Scene states.
  registry.Add<SceneState, SceneStateManager>();
}

}  // namespace Corvane
