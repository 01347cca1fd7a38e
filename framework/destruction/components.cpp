/*
 * Adds the break and split components to the engine's component registry, one call for each
 * family.
 */
#include "framework/destruction/components.h"

#include "engine/scene/component_registry.h"
#include "framework/destruction/break/break_ob_manager.h"
#include "framework/destruction/split/split_manager.h"
#include "framework/destruction/split/split_manager_earthquake3d.h"
#include "framework/destruction/split/test111.h"

namespace Corvane {

void RegisterDestructionComponents(Engine::ComponentRegistry& registry) {
  // The base AbstractBreakOb is left out; its two fragment kinds are registered instead.
  registry.Add<BreakObTarget, BreakOb_std, BreakOb_goZ, BreakObFactory, BreakObManager,
               BreakObManager_ZY>();
  registry.Add<SplitTarget, SplitManager, SplitManager_Earthquake3d, TEST111>();
}

}  // namespace Corvane
