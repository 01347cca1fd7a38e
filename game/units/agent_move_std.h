#pragma once

#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "game/game_names.h"
#include "game/units/agent.h"
#include "game/units/parts.h"

namespace Battle {

class TypeArmMM;

/// Drives a unit along points by setting its body's velocity every physics step, toward the point
/// whichever way it faces; facing away only slows it, to a tenth.
class AgentMove_std : public AgentMove, public IOnChangeStatusAgenta {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleDestroyed() override { cts.Cancel(); }

  void Init() override;
  void LetsGo(const std::vector<Vec3>& points) override;
  void LetsGo(Vec3 point) override;
  void LatsStop() override;
  void Do(On<IOnChangeStatusAgenta>, StatusAgenta oldStatusAgenta,
          StatusAgenta newStatusAgenta) override;

  /// Speed ramp, 0..1: a drive from standing starts over 0.5 s.
  float kof_RunSpeed = 1;
  /// Squared arrival radius of a point.
  float sqrMaxRadiusToPoint = 9;
  /// Units per second.
  float SpeedMove = 5;

 private:
  /// Ends at its next resumption when cancelled, and when the unit's object is deactivated.
  Routine LetsGoSpline();

  Handle<Agent> agent;
  Handle<TypeArmMM> typeArmMM;
  CancellationSource cts;
  /// The drive's own copy of its points, reused.
  std::vector<Vec3> posListBuf;
  std::vector<Vec3> posListNext;
};

}  // namespace Battle
