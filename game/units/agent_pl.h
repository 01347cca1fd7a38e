#pragma once

#include "game/units/agent.h"

namespace Battle {

class CurveMM;

/// A player's vehicle. Route drawing gives it its selection mark and its route.
class AgentPL : public Agent {
 public:
  void DeclareFields(Fields& fields) override;

  /// Picked for a route: the route starts afresh and a yellow mark rings the vehicle.
  void Set_activOn();
  /// Let go: the route fades out a second later and the mark goes back to the pool.
  void Set_activOFF();
  void Add_pointPath(Vec3 point);
  /// Drives the route drawn from the point nearest the vehicle on; a tap stops it.
  void GoToPath();

  /// The scene's route; only where routes are drawn.
  CurveMM& Curve() const { return *curveMM; }
  /// The selection mark while the vehicle is picked.
  const Handle<Object>& Mark() const { return podsvetYellow; }

 private:
  Handle<CurveMM> curveMM;
  Handle<Object> podsvetYellow;
  bool isPodsvet1 = false;
};

}  // namespace Battle
