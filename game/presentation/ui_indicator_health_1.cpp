/*
 * Draws a unit's health on three stacked sliders and keeps them over the unit on the screen. Init
 * comes first for each new unit, as it clears what the last one left behind; SetInfo then moves
 * the bar and UpdateLineLife refreshes it.
 */
#include "game/presentation/ui_indicator_health_1.h"

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/units/agent.h"

namespace Battle {

namespace {
/// A slider shows the health beyond its own full healths only past this small margin.
constexpr float kMargin = 0.01f;
}  // namespace

void UIIndicatorHealth1::DeclareFields(Fields& fields) {
  fields.Data("mySliderS", mySliderS);
  fields.Data("imageFillS", imageFillS);
  fields.Data("topAgent", topAgent);
}

void UIIndicatorHealth1::HandleCreated() { myCamera = Camera::Main(GetWorld()); }

void UIIndicatorHealth1::Init(const Agent& agent) {
  for (const Handle<Slider>& slider : mySliderS)
    if (slider) slider->SetValue(1);
  // Matches the sliders just set, so a unit at exactly full health needs no first refresh.
  mySliderValue = 1;
  for (const Handle<Image>& fill : imageFillS)
    if (fill) fill->SetColor(agent.isPl ? kColorPL : kColorEnemy);
  for (int i = 1; i < 3; ++i)
    if (mySliderS[i]) mySliderS[i]->GetObject().SetActive(false);
}

void UIIndicatorHealth1::Show() { GetObject().SetActive(true); }

void UIIndicatorHealth1::Hide() { GetObject().SetActive(false); }

void UIIndicatorHealth1::SetInfo(const Agent& agent) {
  // Looked up again when the camera was not there at creation or has gone since.
  if (!myCamera) myCamera = Camera::Main(GetWorld());
  if (!myCamera) return;
  const Vec3 screen = myCamera->WorldToScreenPoint(agent.Get_posCenter_Bottom() + topAgent);
  GetObject().SetPosition(Vec3(screen.x, screen.y, 0));
}

void UIIndicatorHealth1::UpdateLineLife(const Agent& agent) {
  const float r = agent.healthFULL > 0 ? agent.health / agent.healthFULL : 0;
  if (r == mySliderValue) return;
  // The sliders clamp: a second full health shows the first slider full.
  for (int i = 2; i >= 1; --i) {
    if (!mySliderS[i]) continue;
    // With health 250 of 100, r is 2.5: slider 2 gets 0.5, while sliders 1 and 0 get 1.5 and 2.5
    // and show full.
    const float beyond = r - static_cast<float>(i);
    const bool shown = beyond > kMargin;
    mySliderS[i]->GetObject().SetActive(shown);
    if (shown) mySliderS[i]->SetValue(beyond);
  }
  mySliderValue = r;
  if (mySliderS[0]) mySliderS[0]->SetValue(r);
}

}  // namespace Battle
