#pragma once

// Tweens of the user interface. The element is their target, so `KillTweensOf` finds them by it.

#include "engine/base/color.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween TweenAnchoredPosition(Component& owner, RectTransform& rect, const Vec2& end, float duration);
/// Of the group's opacity.
Tween TweenAlpha(Component& owner, CanvasGroup& group, float end, float duration);
/// Of the opacity of the graphic's own colour.
Tween TweenAlpha(Component& owner, Graphic& graphic, float end, float duration);
Tween TweenColor(Component& owner, Graphic& graphic, const Color& end, float duration);

}  // namespace Engine
