/*
 * Holds the route being drawn in two forms: the ground points as touched, and a slightly raised
 * copy in a spline for the visible line. Adding a point shows the line if it is not marked
 * visible, and hiding it ends by emptying the route. One tween handle serves both fades, so
 * starting either stops the other.
 */
#include "game/route/curve_mm.h"

#include "engine/data/codecs.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/material_tweens.h"
#include "engine/spline/spline.h"

namespace Battle {

namespace {
constexpr std::string_view kDashTexture = "_MainTex";
}

void CurveMM::DeclareFields(Fields& fields) { fields.Inject("sceneState", sceneState); }

void CurveMM::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void CurveMM::Init() {
  isVisual = false;
  routeSpline = GetObject().GetInChildren<Spline>(Among::All);
  if (LineRenderer* line = GetObject().GetInChildren<LineRenderer>(Among::All))
    myMaterial = line->GetMaterial();
  ResetCurve();
  // Nothing shows until a vehicle is picked.
  if (myMaterial) myMaterial->SetColor(myMaterial->Color().WithAlpha(0));
}

void CurveMM::ResetCurve() {
  // A hide still waiting would otherwise finish later and empty a route begun after this reset.
  hideTween.Kill();
  if (routeSpline) routeSpline->ClearPoints();
  list_Vector3.clear();
  isVisual = false;
}

void CurveMM::ShowCurve() {
  isVisual = true;
  hideTween.Kill();
  if (myMaterial) hideTween = TweenAlpha(*this, myMaterial, 1, 0.1f);
}

void CurveMM::HideCurve(float delay) {
  hideTween.Kill();
  if (!myMaterial) {
    // With no material to fade, an empty tween keeps the same timing, so the route is still
    // emptied 0.5 s after the delay.
    hideTween = TweenValue(*this, 0.0f, 1.0f, 0.5f, [](float) {}).Delayed(delay).OnComplete([this] {
      ResetCurve();
    });
    return;
  }
  hideTween =
      TweenAlpha(*this, myMaterial, 0, 0.5f).Delayed(delay).OnComplete([this] { ResetCurve(); });
}

void CurveMM::AddCurvePoint(Vec3 point) {
  if (!isVisual) ShowCurve();
  // The limit is about 1.41 units. After (0, 0, 0), the point (1, 0, 0) is dropped, while (1, 0,
  // 1) is exactly at the limit and is kept.
  if (!list_Vector3.empty() && LengthSquared(point - list_Vector3.back()) < kMinStepSqr) return;
  const float n = static_cast<float>(list_Vector3.size());
  // The count is taken before this point is stored, so the first lies at height 0.1 and the
  // eleventh at 0.11.
  if (routeSpline) routeSpline->AddPoint(Vec3(point.x, kLineHeight + kLineRise * n, point.z));
  list_Vector3.push_back(point);
}

// The nearest point itself stays, and on a tie the earliest wins. For points at x = 0, 3, 6 and 9,
// a cut at 7 leaves 6 and 9. Only the list is cut; the spline keeps its points.
void CurveMM::CutCurve(Vec3 point) {
  if (list_Vector3.size() < 2) return;
  std::size_t nearest = 0;
  float best = LengthSquared(list_Vector3[0] - point);
  for (std::size_t i = 1; i < list_Vector3.size(); ++i) {
    const float d = LengthSquared(list_Vector3[i] - point);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  if (nearest > 0)
    list_Vector3 = std::vector<Vec3>(list_Vector3.begin() + static_cast<std::ptrdiff_t>(nearest),
                                     list_Vector3.end());
}

void CurveMM::Do(On<IOnUpdate>, float timeDelta) {
  if (!isVisual || !myMaterial) return;
  offsetMaterial.x -= kDashSpeed * timeDelta;
  myMaterial->SetTextureOffset(kDashTexture, offsetMaterial);
}

}  // namespace Battle
