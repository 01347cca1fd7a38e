#include "samples/components.h"

#include "engine/scene/component_registry.h"
#include "samples/click_counter.h"
#include "samples/scene_loader.h"

namespace Samples {

void RegisterSampleComponents(Engine::ComponentRegistry& registry) {
  registry.Add<ClickCounter, SceneLoader>();
}

}  // namespace Samples
