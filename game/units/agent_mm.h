#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "framework/core/abstract_service.h"
#include "framework/core/observer_list.h"
#include "framework/services/pool/i_pool_manager.h"
#include "game/game_names.h"
#include "game/units/type_arm.h"
#include "game/units/unit_grid.h"

namespace Battle {

class Agent;
class GameManager;

/// An enemy has left the registry.
struct IOnAgentEnemyDie : IObserver {
  virtual void Do(On<IOnAgentEnemyDie>) = 0;
};

/// The units on the field, by side in the order they joined; decides the level when one dies.
class AgentMM : public AbstractService<AgentMM> {
 public:
  void DeclareFields(Fields& fields) override;

  /// Lists and initialises the scene's units, in the engine's order; units of no side are skipped.
  void Init();
  /// Lists and initialises a unit made during play.
  void AddNewAgent(Agent& agent);
  /// Releases every player unit, then every enemy.
  void GoGoGo();
  /// A new player unit of `typeArm` at `posMir`, with the old one's rotation and health, set going
  /// at once; it pops in from nothing over 1 s, kinematic until then. Null unless `agentOld` is a
  /// living player unit. A type without a template is an error.
  Agent* CloneAgentPL(Agent& agentOld, TypeArm typeArm, Vec3 posMir);
  /// Takes the unit off its list; no player left loses the level, then no enemy left wins it.
  void Die_Agent(Agent& agent);

  /// Empties `list`, then adds every enemy and then every player unit.
  void Get_AllAgent(std::vector<Handle<Agent>>& list) const;
  /// Empties `list`, then adds every player unit.
  void Get_AgentsPL(std::vector<Handle<Agent>>& list) const;

  void ON_AllEnemyPodsvetRed();
  void OFF_AllEnemyPodsvetRed();

  // The nearest unit of a side (`isFind_PL`: the player's) within the SQUARED distance
  // `maxDisDis`, inclusive; of equals the later in the list wins. `agentFind` is left as it was
  // when nothing is found, and nothing is found at a distance that is not a number.

  /// Measured to ground points; the distance found, or the largest finite float.
  float Get_AGENTClose(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                       float maxDisDis) const;
  /// Measured to centres, where they stand at the call.
  bool Get_AGENTClose_bool(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                           float maxDisDis) const;
  /// Measured to centres as above, passing over units whose `healthFuture` is spent.
  bool Get_AGENTClose_bool_Future(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                                  float maxDisDis) const;

  ObserverList<IOnAgentEnemyDie> OnAgentEnemyDie;
  std::vector<Handle<Agent>> ListAgentEnemy;
  std::vector<Handle<Agent>> ListAgentPL;
  /// Player unit templates, one per vehicle type, for the copies that gates make.
  std::vector<Handle<Agent>> agentsPL;

 private:
  /// One side's units by their centres, for the searches that measure to centres. The centres
  /// are watched: a search after any of them has moved, by whatever means, files them again.
  struct SideGrid {
    UnitGrid grid;
    /// The centres as filed, by index in the side's list; not finite where a unit is gone.
    std::vector<Vec3> places;
    std::shared_ptr<PoseWatch> watch = std::make_shared<PoseWatch>();
    /// The watch's count when the centres were filed.
    std::uint64_t filedChanges = 0;
    bool isStale = true;
  };

  /// The side's grid, filled again if it may be out of date.
  const UnitGrid& GridOf(const std::vector<Handle<Agent>>& list, SideGrid& side) const;
  bool FindCentre(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL, float maxDisDis,
                  bool skipSpent) const;
  void MarkGridsStale();

  Handle<GameManager> gameManager;
  Handle<IPoolManager> poolManager;
  Handle<Container> diContainer;
  std::vector<Handle<Object>> GOB_AllEnemyPodsvetRed;
  mutable SideGrid gridPL;
  mutable SideGrid gridEnemy;
};

}  // namespace Battle
