/*
 * Hands the kit's component classes to the engine's registry in one function, with the types given
 * as template arguments and grouped roughly by feature. The function keeps no state and touches
 * nothing but the registry it is given. A new kit component needs its header included above and
 * its name in one of the lists, or this function will not register it.
 */
#include "framework/kit/components.h"

#include "engine/scene/component_registry.h"
#include "framework/kit/coins/win_coin_manager.h"
#include "framework/kit/cubes/cube.h"
#include "framework/kit/cubes/cube_manager.h"
#include "framework/kit/cubes/figur.h"
#include "framework/kit/eee/eee_manager.h"
#include "framework/kit/effects/effect_factory.h"
#include "framework/kit/effects/effect_manager.h"
#include "framework/kit/elements/element_manager.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/followers/do_matt_manager.h"
#include "framework/kit/hand_hints/hand_canvas.h"
#include "framework/kit/hand_hints/hand_manager.h"
#include "framework/kit/kljksa/kljksa_manager.h"
#include "framework/kit/passers/passer_look.h"
#include "framework/kit/passers/passer_manager.h"
#include "framework/kit/passers/zona_passer.h"
#include "framework/kit/projectiles/bullet_variants.h"
#include "framework/kit/projectiles/target_bullet.h"
#include "framework/kit/registries/enemy_manager.h"
#include "framework/kit/registries/figur_manager.h"
#include "framework/kit/simple_projectiles/bullet2_manager.h"
#include "framework/kit/small/movers.h"
#include "framework/kit/small/on_awake.h"
#include "framework/kit/small/randomizers.h"
#include "framework/kit/texts/text_manager.h"
#include "framework/kit/timers/clock_timer_manager.h"
#include "framework/kit/waves/cen_wave.h"

namespace Corvane {

void RegisterKitComponents(Engine::ComponentRegistry& registry) {
  // The usual group is the thing itself, the factory that lends it and the manager that uses the
  // factory.
  registry.Add<EEE, EEEFactory, EEEManager>();
  registry.Add<FireBoom, FireBoomFactory, FireBoomManager, FireStand, FireStandFactory,
               FireStandManager>();
  registry.Add<Kljksa, KljksaFactory, KljksaManager>();
  registry.Add<BulletFactory, BulletManager, TargetBullet, TargetBullet_fly>();
  // The bullet variants are listed apart from the factory and manager that the line above
  // registers.
  registry
      .Add<Bullet_granatomet, Bullet_moreMat, Bullet_moreMat_iskra, Bullet_oneMat, Bullet_strela>();
  registry.Add<Bullet2_std, Bullet2Factory, Bullet2Manager>();
  registry.Add<DoMattManager>();
  // The effect variants share a single factory and manager.
  registry.Add<Effect_std, Effect_balloon, Effect_balloonUp, Effect_magic, Effect_Pulj,
               Effect_CanEat, EffectFactory, EffectManager>();
  registry.Add<ElementPartic8, MaterialElement, OneElement, ElementManager>();
  registry.Add<TextStd, TextFactory, TextManager>();
  registry.Add<SandManager, SeaManager, SandCenWave, SeaCenWave>();
  registry.Add<ClockTimer, ClockTimerFactory, ClockTimerManager>();
  // These depend on one another: the manager injects the factory, and each coin injects the
  // manager for its timings and target.
  registry.Add<WinCoin, WinCoinFactory, WinCoinManager>();
  // The figure service stands here and not with the cubes, although `Cube` and `CubeManager` both
  // inject it.
  registry.Add<EnemyManager, FigurManager>();
  // Two families in one call: `Passer` and `Dead` each have their own factory and manager.
  registry.Add<Passer, PasserFactory, PasserManager, Passer_look, ZonaPasser, ZonaPasserWalk, Dead,
               DeadFactory, DeadManager>();
  // `Cube` is named and not `AbstractCube`, whose pure virtual methods keep it from being created.
  // `CubeManager` looks objects up by the abstract class.
  registry.Add<Cube, CubeFactory, CubeManager, Figur>();
  registry.Add<HandManager, HandAnimation, HandCanvas, HandInfinity, HandHoriz, HandJoystick,
               HandJoystick2, HandFollow, HandPingPong, HandSwipe, HandSlider>();
  // Small helpers, with no factory or manager among them.
  registry.Add<DvigPL, DvigRot, LookToCamera, GOBRandom, MaterialRand, MeshRand, RandomRot,
               RandomScale, RandomSpritFlip, HideRendererS, ShowOnAwake, ReparentOnAwake>();
}

}  // namespace Corvane
