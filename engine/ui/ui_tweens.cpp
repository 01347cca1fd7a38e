/*
 * Builds each interface tween from a getter, a setter, an end value and a duration, and leaves the
 * running to `TweenProperty`. The lambdas outlive these calls, so they capture a handle by value
 * and not the reference parameter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Tween TweenAnchoredPosition(Component& owner, RectTransform& rect, const Vec2& end,
                            float duration) {
  Handle<RectTransform> target = &rect;
  return TweenProperty(
      owner, &rect.GetObject(), [target] { return target->AnchoredPosition(); },
      [target](const Vec2& value) { target->SetAnchoredPosition(value); }, end, duration);
}

Tween TweenAlpha(Component& owner, CanvasGroup& group, float end, float duration) {
  Handle<CanvasGroup> target = &group;
  return TweenProperty(
      owner, &group, [target] { return target->Alpha(); },
      [target](float value) { target->SetAlpha(value); }, end, duration);
}

Tween TweenAlpha(Component& owner, Graphic& graphic, float end, float duration) {
  Handle<Graphic> target = &graphic;
  // Writes the opacity into the colour read at that moment, so red, green and blue changed by
  // other code meanwhile are kept.
  return TweenProperty(
      owner, &graphic, [target] { return target->GetColor().a; },
      [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); }, end,
      duration);
}

Tween TweenColor(Component& owner, Graphic& graphic, const Color& end, float duration) {
  Handle<Graphic> target = &graphic;
  // Moves all four channels, opacity included. Run together with `TweenAlpha` on the same graphic,
  // both write the opacity; they also share a target, so killing the tweens of the graphic ends
  // both.
  return TweenProperty(
      owner, &graphic, [target] { return target->GetColor().ToVec4(); },
      [target](const Vec4& value) { target->SetColor(Color::FromVec4(value)); }, end.ToVec4(),
      duration);
}

Tween TweenFillAmount(Component& owner, Image& image, float end, float duration) {
  Handle<Image> target = &image;
  return TweenProperty(
      owner, &image, [target] { return target->FillAmount(); },
      [target](float value) { target->SetFillAmount(value); }, end, duration);
}

}  // namespace Engine
