#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "game/game_names.h"
#include "game/units/agent.h"
#include "game/units/parts.h"

namespace Battle {

class AgentMM;
class FireMM;

/// No weapon: nothing to do.
class AgentFire_not : public AgentFire {
 public:
  void Init() override {}
};

/// What the three armed fire parts share: a loop that the unit's status starts and its death ends.
/// Each kind has its own loop.
class AgentFireLoop : public AgentFire, public IOnChangeStatusAgenta {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleDestroyed() override { cts.Cancel(); }

  /// Takes the squared range and the cooldown bounds from the unit's table.
  void Init() override;
  void Do(On<IOnChangeStatusAgenta>, StatusAgenta oldStatusAgenta,
          StatusAgenta newStatusAgenta) override;

  /// Squared fire range.
  float maxDisDisFire = 900;
  /// Lower and upper bound, seconds, of the wait after a shot.
  Vec2 cooldownAfterFire{0.1f, 0.3f};
  /// The last target found.
  Handle<Agent> agentFind;

 protected:
  /// The loop. It ends at its current wait when `cts` is cancelled or renewed, and also when the
  /// unit's object is deactivated: a vehicle that a gate retires fires no more.
  virtual Routine CheckFire() = 0;
  /// A random wait after a shot, seconds.
  float Cooldown() const;
  /// The nearest enemy in range, into `agentFind`. `isFuture` passes over enemies that the shots
  /// in the air will already kill.
  bool FindTarget(bool isFuture);
  /// Fires at `agentFind`, waits until the shot has left or is over, then cools down.
  Task ShootAndCool(CancellationToken token);

  Handle<Agent> agent;
  Handle<AgentMM> agentMM;
  Handle<FireMM> fireMM;
  CancellationSource cts;
  Task task_CheckFire;
};

/// A tank passes over targets whose coming damage already kills them, and turns its turret back to
/// rest when nothing is in range.
class AgentFire_Tank : public AgentFireLoop {
 public:
  AgentFire_Tank() { maxDisDisFire = 900; }

 protected:
  Routine CheckFire() override;
};

/// An armoured car fires at anything in range.
class AgentFire_Car : public AgentFireLoop {
 public:
  AgentFire_Car() { maxDisDisFire = 400; }

 protected:
  Routine CheckFire() override;
};

/// Artillery stops to fire; sent off while aiming or cooling down, it starts afresh once it stands.
class AgentFire_Art : public AgentFireLoop {
 public:
  AgentFire_Art() { maxDisDisFire = 900; }

 protected:
  Routine CheckFire() override;
};

}  // namespace Battle
