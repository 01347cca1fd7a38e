/*
 * Enters the framework's service components in the engine's component registry, with one `Add`
 * call per area, from touch to widgets. Services stand beside the components that work with them,
 * such as `ColorManager` with `AddColor`. `Add` takes the classes as template arguments, so
 * registering a new component here needs both its header among the includes and its name in one of
 * the lists.
 */
#include "framework/services/components.h"

#include "engine/scene/component_registry.h"
#include "framework/services/color/color_manager.h"
#include "framework/services/data_main/data_main_manager.h"
#include "framework/services/haptics/config_manager.h"
#include "framework/services/haptics/vibro_manager.h"
#include "framework/services/pool/pool_elements.h"
#include "framework/services/pool/pool_manager.h"
#include "framework/services/pool/renderer_pool_elements.h"
#include "framework/services/scene/loading_screen.h"
#include "framework/services/scene/scene_load_buttons.h"
#include "framework/services/scene/scene_manager.h"
#include "framework/services/sound/sound_manager.h"
#include "framework/services/swipe/swipe_fast_manager.h"
#include "framework/services/swipe/swipe_manager.h"
#include "framework/services/touch/touch_manager.h"
#include "framework/services/widgets/ui_coin.h"
#include "framework/services/widgets/ui_line_levels.h"
#include "framework/services/widgets/ui_safe_zona.h"

namespace Corvane {

void RegisterServiceComponents(Engine::ComponentRegistry& registry) {
  // Touch and swipes.
  registry.Add<TouchManager, SwipeFastManager, SwipeManager>();
  // Haptics and physics settings.
  registry.Add<VibroManager, ConfigManager>();
  // Scene loading.
  registry.Add<SceneManager, LoadingScreen, SceneLoadButton, SceneLoadButton_int>();
  // Sound.
  registry.Add<SoundManager>();
  // Saved data.
  registry.Add<DataMainManager>();
  // The object pool.
  registry.Add<PoolManager, OnePoolElem, TimePoolElem, LinePoolElem, TrailPoolElem, PSPoolElem>();
  // Material variants.
  registry.Add<ColorManager, AddColor>();
  // Widgets.
  registry.Add<UI_LineLevels, UI_coin, UI_SafeZona>();
}

}  // namespace Corvane
