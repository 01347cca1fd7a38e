#include "game/units/agent_pl.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "game/route/curve_mm.h"
#include "game/units/parts.h"

namespace Battle {

void AgentPL::DeclareFields(Fields& fields) {
  Agent::DeclareFields(fields);
  // A vehicle on a field without route drawing simply takes no routes.
  fields.InjectOptional("curveMM", curveMM);
}

void AgentPL::Set_activOn() {
  if (!curveMM) return;
  curveMM->ResetCurve();
  curveMM->ShowCurve();
  if (isPodsvet1 && podsvetYellow) poolManager->DoHide(*podsvetYellow);
  Object& mark =
      poolManager->Get_element(TypePool::podsvetYellow, Get_posCenter_Bottom() + kUp * 0.1f);
  mark.SetParent(&GetObject(), Keep::WorldPose);
  mark.SetLocalRotation(kNoRotation);
  podsvetYellow = &mark;
  isPodsvet1 = true;
}

void AgentPL::Set_activOFF() {
  if (!curveMM) return;
  curveMM->HideCurve(1);
  if (!isPodsvet1) return;
  isPodsvet1 = false;
  if (podsvetYellow) poolManager->DoHide(*podsvetYellow);
  podsvetYellow = {};
}

void AgentPL::Add_pointPath(Vec3 point) {
  if (curveMM) curveMM->AddCurvePoint(point);
}

void AgentPL::GoToPath() {
  if (!curveMM) return;
  curveMM->CutCurve(Get_posCenter_Bottom());
  std::vector<Vec3> points = curveMM->Get_curvePosList();
  Set_activOFF();
  if (points.empty() || !agentMove) return;
  if (points.size() == 1) {
    agentMove->LatsStop();
    return;
  }
  // The drive runs from the last point to the first, so the route goes in as drawn, reversed.
  std::reverse(points.begin(), points.end());
  agentMove->LetsGo(points);
}

}  // namespace Battle
