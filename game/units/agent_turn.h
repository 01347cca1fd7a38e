#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "game/game_names.h"
#include "game/units/agent.h"
#include "game/units/parts.h"

namespace Battle {

class TypeArmMM;

/// Turns the body by its angular velocity, in proportion to the point's offset to the side up to
/// one unit, and at most `speedTurn` radians per second.
class AgentTurn_physics : public AgentTurn, public IOnChangeStatusAgenta {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleDestroyed() override { cts.Cancel(); }

  void Init() override;
  void SetTurn(Vec3 point) override;
  void StopTurn() override;
  bool IS_ProcessTurn() const override { return isProcessTurn; }
  void Do(On<IOnChangeStatusAgenta>, StatusAgenta oldStatusAgenta,
          StatusAgenta newStatusAgenta) override;

  bool isProcessTurn = false;
  float speedTurn = 1.5f;

 private:
  Routine SetTurn2(Vec3 point);
  /// The point's offset to the unit's right, units.
  float Lateral(Vec3 point) const;

  Handle<Agent> agent;
  Handle<TypeArmMM> typeArmMM;
  CancellationSource cts;
};

/// Turns the body by a tween of a proxy's yaw at 90 degrees per second.
class AgentTurn_std : public AgentTurn {
 public:
  void DeclareFields(Fields& fields) override;

  void Init() override;
  void SetTurn(Vec3 point) override;
  void StopTurn() override;
  bool IS_ProcessTurn() const override { return isProcessTurn; }

  bool isProcessTurn = false;
  /// The last yaw copied, degrees.
  float cornerNow = 0;

 private:
  Handle<Agent> agent;
  Handle<Object> TFM_rot;
  Tween lookTween;
};

}  // namespace Battle
