#include "framework/destruction/components.h"

#include "engine/scene/component_registry.h"
#include "framework/destruction/break/break_ob_manager.h"

namespace Corvane {

void RegisterDestructionComponents(Engine::ComponentRegistry& registry) {
  registry.Add<BreakObTarget, BreakOb_std, BreakOb_goZ, BreakObFactory, BreakObManager,
               BreakObManager_ZY>();
}

}  // namespace Corvane
