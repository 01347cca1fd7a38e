#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/abstract_service.h"
#include "framework/core/scene_state.h"
#include "game/game_names.h"

namespace Engine {
class Material;
class Spline;
}  // namespace Engine

namespace Battle {

/// The one route being drawn: its ground points as touched, and a line of crawling dashes through
/// them drawn from a spline among its children.
class CurveMM : public AbstractService<CurveMM>, public IOnUpdate {
 public:
  /// Points nearer than this (squared, in units²) to the last one are dropped.
  static constexpr float kMinStepSqr = 2;
  /// Height of the first point of the line above the ground.
  static constexpr float kLineHeight = 0.1f;
  /// Each further point of the line lies this much higher, so later segments draw over earlier
  /// ones.
  static constexpr float kLineRise = 0.001f;
  /// Texture widths per second that the dashes crawl.
  static constexpr float kDashSpeed = 2.4f;

  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  /// Finds the spline and the line's material, and empties the route.
  void Init();
  void ResetCurve();
  /// Fades the line in over 0.1 s.
  void ShowCurve();
  /// After `delay` seconds, fades the line out over 0.5 s, then empties the route.
  void HideCurve(float delay);
  /// Adds a ground point, unless it lies too near the last one.
  void AddCurvePoint(Vec3 point);
  /// Drops the points drawn before the one nearest to `point`.
  void CutCurve(Vec3 point);
  const std::vector<Vec3>& Get_curvePosList() const { return list_Vector3; }
  std::vector<Vec3>& Get_curvePosList() { return list_Vector3; }

  void Do(On<IOnUpdate>, float timeDelta) override;

  bool IsVisual() const { return isVisual; }
  const Handle<Spline>& RouteSpline() const { return routeSpline; }

 private:
  Handle<ISceneState> sceneState;
  std::shared_ptr<Material> myMaterial;
  std::vector<Vec3> list_Vector3;
  Tween hideTween;
  bool isVisual = false;
  Vec2 offsetMaterial{0, 0};
  Handle<Spline> routeSpline;
};

}  // namespace Battle
