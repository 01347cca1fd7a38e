#pragma once

// Tweens of the user interface. An anchored position's target is the element's object, as the
// object's own moves are; the others' is the component they change. `KillTweensOf` finds them by
// it.

#include "engine/base/color.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween TweenAnchoredPosition(Component& owner, RectTransform& rect, const Vec2& end, float duration);
/// Of the group's opacity.
Tween TweenAlpha(Component& owner, CanvasGroup& group, float end, float duration);
/// Of the opacity of the graphic's own colour.
Tween TweenAlpha(Component& owner, Graphic& graphic, float end, float duration);
Tween TweenColor(Component& owner, Graphic& graphic, const Color& end, float duration);
/// Of how much of a filled image shows.
Tween TweenFillAmount(Component& owner, Image& image, float end, float duration);

}  // namespace Engine
