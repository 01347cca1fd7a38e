#include "framework/services/components.h"

#include "engine/scene/component_registry.h"
#include "framework/services/pool/pool_elements.h"
#include "framework/services/pool/pool_manager.h"

namespace Corvane {

void RegisterServiceComponents(Engine::ComponentRegistry& registry) {
  // The object pool.
  registry.Add<PoolManager, OnePoolElem, TimePoolElem>();
}

}  // namespace Corvane
