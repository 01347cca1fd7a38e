#pragma once

#include "engine/base/geometry.h"
#include "framework/core/abstract_service.h"
#include "framework/services/haptics/i_vibro_manager.h"
#include "framework/services/touch/i_touch_manager.h"
#include "framework/services/touch/touch_events.h"
#include "game/game_names.h"

namespace Engine {
class Camera;
}

namespace Battle {

class Agent;
class AgentMM;
class AgentPL;
class GameManager;

/// Turns touches into routes: a touch picks the nearest own vehicle near the touched ground point,
/// a drag lays its route, and the release sends it off.
class ControllMM : public AbstractService<ControllMM>,
                   public IOnTouchBegin,
                   public IOnTouchCurrent,
                   public IOnTouchEnd {
 public:
  /// A vehicle is picked within 10 units of the touched ground point (squared, units²).
  static constexpr float kPickDistanceSqr = 100;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  /// Takes the main camera and hides the range circle. After the route and the registry.
  void Init();
  /// Lays a route point under the pixel.
  void AddPoint(Vec2 screenPoint);

  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

  /// The vehicle whose route is being drawn, or none.
  const Handle<AgentPL>& ActiveVehicle() const { return agentPLActiv; }
  bool IsDrawing() const { return isProceccTouch; }

 private:
  /// The ground point under the pixel, if the camera sees the ground there.
  std::optional<Vec3> GroundPoint(Vec2 screenPoint);

  Handle<ITouchManager> touchManager;
  Handle<AgentMM> agentMM;
  Handle<GameManager> gameManager;
  Handle<IVibroManager> vibroManager;
  Handle<Camera> myCamera;
  Plane plane_Y0;
  Handle<Agent> agentFind;
  Ray ray;
  Handle<AgentPL> agentPLActiv;
  bool isProceccTouch = false;
  Vec2 screenPoint_TouchBegin{0, 0};
  Handle<Object> TRF_krugFire;
};

}  // namespace Battle
