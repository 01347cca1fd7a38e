/*
 * Hands the samples' component types to the registry that the caller passes in, and keeps nothing
 * itself.
 */
#include "samples/components.h"

#include "engine/scene/component_registry.h"
#include "samples/click_counter.h"
#include "samples/coin_shower.h"
#include "samples/crowd_blaster.h"
#include "samples/cube_thrower.h"
#include "samples/destruction_show.h"
#include "samples/effects_show.h"
#include "samples/grid_box.h"
#include "samples/hand_show.h"
#include "samples/range_lane.h"
#include "samples/scene_loader.h"
#include "samples/surface_rider.h"
#include "samples/timer_show.h"

namespace Samples {

// A new sample joins by having its header included above and its type named in one of these lists.
void RegisterSampleComponents(Engine::ComponentRegistry& registry) {
  registry.Add<ClickCounter, SceneLoader>();
  registry.Add<RangeLane, EffectsShow>();
  registry.Add<SurfaceRider, TimerShow, CoinShower>();
  registry.Add<GridBox, DestructionShow>();
  // ViewSweep has no header of its own; it is declared beside CrowdBlaster.
  registry.Add<CrowdBlaster, ViewSweep>();
  registry.Add<CubeThrower>();
  registry.Add<HandShow>();
}

}  // namespace Samples
