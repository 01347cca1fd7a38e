#pragma once

#include <map>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/core/scene_state.h"
#include "game/flow/game_manager.h"
#include "game/game_names.h"

namespace Battle {

class Agent;
class AgentMM;
class UIIndicatorHealth1;

/// Gives every living unit a health bar from a pool of bars, takes back the bars of the dead,
/// refreshes them ten times a second and moves them with their units, all while the level plays.
class UIIndicatorHealthMM : public AbstractService<UIIndicatorHealthMM>,
                            public IOnUpdate,
                            public IOnLateUpdate,
                            public IOnFixedUpdate,
                            public IOnRareUpdate,
                            public IOnChangeStateGame {
 public:
  /// Bars made when the level starts.
  static constexpr int kStartBars = 20;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  /// Makes the first bars from the template, which then hides.
  void Init();
  void Add_UIInfoEnemyOne();
  /// Gives the registered units their bars and shows them.
  void Show();
  /// Takes every bar back.
  void Hide();

  void Do(On<IOnUpdate>, float timeDelta) override;
  void Do(On<IOnLateUpdate>, float timeDelta) override;
  void Do(On<IOnFixedUpdate>) override;
  void Do(On<IOnRareUpdate>, float timeRare) override;
  void Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame newStateGame) override;

  /// The bar of a unit, or null.
  UIIndicatorHealth1* BarOf(const Agent& agent) const;
  int FreeBars() const { return static_cast<int>(list_UIIndicatorEnemy1.size()); }
  int BarsInUse() const { return static_cast<int>(dict_Indicator.size()); }
  bool IsShown() const { return isShowIndicator; }

 private:
  /// Takes back the bars of units that died, and gives bars to units without one.
  void UpdatelistAgent();
  void UpdateLineLife();

  Handle<ISceneState> sceneState;
  Handle<GameManager> gameManager;
  Handle<AgentMM> agentMM;
  Handle<Object> GOB_UIIndicator;
  Handle<Object> TRF_parent;
  std::vector<Handle<UIIndicatorHealth1>> list_UIIndicatorEnemy1;
  /// In the order the units got their bars, so that the walks never follow addresses.
  std::vector<std::pair<Handle<Agent>, Handle<UIIndicatorHealth1>>> dict_Indicator;
  bool isShowIndicator = false;
  std::vector<Handle<Agent>> listAgent_buf;
};

}  // namespace Battle
