#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "framework/core/abstract_service.h"
#include "framework/core/observer_list.h"
#include "framework/services/pool/i_pool_manager.h"
#include "framework/services/sound/i_sound_manager.h"
#include "game/game_names.h"
#include "game/units/type_arm.h"

namespace Engine {
class Rigidbody;
}

namespace Battle {

class AgentFire;
class AgentMM;
class AgentMove;
class AgentTurn;
class TableArm;
class Technic;
class TypeArmMM;

/// A unit's status. `hide`: initialised but not yet released into play.
enum class StatusAgenta : std::int32_t { not_ = 0, hide = 1, stand = 2, move = 3, die = 4 };

constexpr auto EnumNames(StatusAgenta) {
  using Engine::EnumName;
  return std::to_array<EnumName<StatusAgenta>>({{"not", StatusAgenta::not_},
                                                {"hide", StatusAgenta::hide},
                                                {"stand", StatusAgenta::stand},
                                                {"move", StatusAgenta::move},
                                                {"die", StatusAgenta::die}});
}

/// A unit's side.
enum class TipeAgent : std::int32_t { not_ = 0, pl = 1, enemy = 2 };

constexpr auto EnumNames(TipeAgent) {
  using Engine::EnumName;
  return std::to_array<EnumName<TipeAgent>>(
      {{"not", TipeAgent::not_}, {"pl", TipeAgent::pl}, {"enemy", TipeAgent::enemy}});
}

/// A unit's status has changed; it is already the new one.
struct IOnChangeStatusAgenta : IObserver {
  virtual void Do(On<IOnChangeStatusAgenta>, StatusAgenta oldStatusAgenta,
                  StatusAgenta newStatusAgenta) = 0;
};

/// A vehicle on the field, on the root of its object; its parts stand below it and receive it by
/// injection, since it binds itself in the unit's own container.
class Agent : public AbstractService<Agent> {
 public:
  void DeclareFields(Fields& fields) override;

  /// Takes the table, finds and initialises the parts, and reports `hide`.
  virtual void Init();
  /// Releases the unit into play: `stand`.
  virtual void GoGoGo();
  /// Leaves the registry, breaks the body apart and, unless told otherwise, bursts.
  virtual void Die();
  /// Takes health; at 0 the unit dies. `healthFuture` was lowered when the shot left.
  virtual void MinusHealth(float valueMinusHealth);

  /// The one way the status changes. A dead or uninitialised unit keeps its status.
  void ChangeStatusAgenta(StatusAgenta newStatusAgenta);
  /// Takes a unit whose `Init` failed out of play for good: it is no longer alive, and parts that
  /// had heard it start hear it die. Nobody else is told and nothing bursts.
  void Abandon();
  /// World position of the body's centre: where shots aim and the unit bursts.
  Vec3 Get_posCenter_midle() const { return CenterObject().Position(); }
  /// The object whose position is the body's centre: the unit's root when it has no body.
  Object& CenterObject() const;
  /// World position of the unit's root, its ground point.
  Vec3 Get_posCenter_Bottom() const;

  /// The table of its type; an error before `Init` has found one.
  const TableArm& tableArm() const;

  TipeAgent tipeAgent = TipeAgent::not_;
  TypeArm typeArm = TypeArm::not_;
  bool isPl = false;
  bool isEnemy = false;
  bool isAlive = false;
  bool isInit = false;
  float health = 100;
  float healthFULL = 100;
  /// `health` less the damage of the shots reserved and still in the air.
  float healthFuture = 100;
  StatusAgenta statusAgenta = StatusAgenta::not_;
  bool isStatusAgenta_stand = false;
  bool isStatusAgenta_move = false;
  /// False when a gate retires the unit: it then vanishes without a burst.
  bool isNeedBoobForDie = true;

  Handle<Technic> technic;
  Handle<Rigidbody> rigidbodyAgent;
  Handle<AgentTurn> agentTurn;
  Handle<AgentFire> agentFire;
  Handle<AgentMove> agentMove;

  ObserverList<IOnChangeStatusAgenta> OnChangeStatusAgenta;

 protected:
  Handle<AgentMM> agentMM;
  Handle<TypeArmMM> typeArmMM;
  Handle<IPoolManager> poolManager;
  Handle<ISoundManager> soundManager;

 private:
  const TableArm* tableArm_ = nullptr;
};

}  // namespace Battle
