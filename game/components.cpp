/*
 * Hands the game's component types to the engine's registry in one function, grouped by subsystem
 * from level state to prompt overlays. The types are template arguments of Add, so the headers
 * that define them are included here. The function keeps no state of its own and works only on the
 * registry it is given.
 */
#include "game/components.h"

#include "engine/scene/component_registry.h"
#include "game/combat/agent_fire.h"
#include "game/combat/fire_mm.h"
#include "game/dressing/show_gob.h"
#include "game/environment/ag_global.h"
#include "game/environment/tsp_wind_controller.h"
#include "game/environment/wind_ui.h"
#include "game/flow/during_mm.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_begin_c.h"
#include "game/gates/zona_one.h"
#include "game/generation/genegation.h"
#include "game/presentation/camera_fit.h"
#include "game/presentation/result_screens.h"
#include "game/presentation/tutorial.h"
#include "game/presentation/ui_indicator_health_1.h"
#include "game/presentation/ui_indicator_health_mm.h"
#include "game/prompts/choice_ui_manager.h"
#include "game/prompts/move_prompts.h"
#include "game/prompts/tap_prompts.h"
#include "game/route/controll_mm.h"
#include "game/route/curve_mm.h"
#include "game/units/agent_enemy.h"
#include "game/units/agent_mm.h"
#include "game/units/agent_move_std.h"
#include "game/units/agent_pl.h"
#include "game/units/agent_turn.h"
#include "game/units/bots.h"
#include "game/units/technic.h"
#include "game/units/technic_piece_die.h"
#include "game/units/technic_turret.h"
#include "game/units/type_arm_mm.h"

namespace Battle {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  // The level's state.
  registry.Add<GameManager>();
  // Units, the registry and the arms tables.
  registry.Add<AgentPL, AgentEnemy, AgentMM, TypeArmMM>();
  // The parts of a unit.
  registry.Add<AgentMove_std, AgentTurn_physics, AgentTurn_std, Technic, TechnicPiece_die>();
  // Turrets and the fire components in the next row come in the same four variants: Tank, Art, Car
  // and not. A new variant needs an entry in both rows.
  registry.Add<TechnicTurret_Tank, TechnicTurret_Art, TechnicTurret_Car, TechnicTurret_not>();
  registry.Add<AgentFire_Tank, AgentFire_Art, AgentFire_Car, AgentFire_not>();
  // Bots follow a different split, with Stand in place of Art and not.
  registry.Add<Bot_Car, Bot_Tank, Bot_Stand>();
  // Shots.
  registry.Add<FireMM>();
  // Boot and the mission's course.
  registry.Add<SceneBegin_C, DuringMM>();
  // Route drawing.
  registry.Add<ControllMM, CurveMM>();
  // Gates and generated levels.
  registry.Add<ZonaOne_X, ZonaOne_UP, ZonaOne_REPAIR, ZonaOne_Change, Genegation>();
  // Health bars, the tutorial hand and the result screens.
  registry.Add<UIIndicatorHealth1, UIIndicatorHealthMM, TutorialHand, CameraFit>();
  // The win and lost screens have two types each, with and without the _C ending; they are
  // separate classes, and both are listed.
  registry.Add<SalutWin, UI_stateWin_C, UI_stateLost_C, UIStateWin, UIStateLost, UI_stateSmile,
               UI_nLevel>();
  // Scene dressing and the environment's shader values.
  registry.Add<ShowGOB, Wall_4, UI_WhoKillWhos>();
  // Only the concrete feeders are listed. Their common base AGGlobalBase is abstract, because
  // IsSameKind is pure virtual there, so no object could be made from it.
  registry.Add<AGGlobalSettings, AGGlobalSnowGrass, AGGlobalSnowProps, AGGlobalSnowTree>();
  registry.Add<AGGlobalWind, TSP_WindController, Wind_UI>();
  // Tutorial prompt overlays.
  registry.Add<ChoiceUIManager, MoveTargetUIManager, Move8UIManager, MoveUIManager>();
  registry.Add<OneTapUIManager, TwoTapUIManager, TapTargetUIManager, TapUIManager>();
}

}  // namespace Battle
