/*
 * Fills the caller's registry with the component types of the framework's core, grouped as scene
 * states with their buttons, state canvases, and time scale. It keeps no reference to the registry
 * afterwards.
 */
#include "framework/core/components.h"

#include "engine/scene/component_registry.h"
#include "framework/core/canvas_controller.h"
#include "framework/core/scene_state_manager.h"
#include "framework/core/state_buttons.h"
#include "framework/core/time_scale_debug.h"

namespace Corvane {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  // Scene states.
  registry.Add<SceneState, SceneStateManager, PushStateButton, PopCurrentStateButton>();
  // State canvases.
  registry.Add<CanvasController, FadeCanvasAnimator>();
  // Time scale.
  registry.Add<TimeScaleManager, TimeScaleDebug, TimeScaleDebugIndicator>();
}

}  // namespace Corvane
