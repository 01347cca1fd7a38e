/*
 * Places canvases and works out their scale. On joining, a canvas registers with the event system,
 * which refreshes it again later; each refresh places a root screen canvas and then its
 * rectangles. Screen size and the reference resolution decide the scale factor, and the local
 * rectangle follows from it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Canvas::DeclareFields(Fields& fields) {
  fields.Data("renderMode", renderMode_);
  fields.Data("camera", camera_);
  fields.Data("sortingOrder", sortingOrder_);
  fields.Data("referenceResolution", referenceResolution_);
  fields.Data("screenMatch", screenMatch_);
  fields.Data("match", match_);
  fields.Data("scaleFactor", scaleFactor_);
  fields.Data("size", size_);
}

void Canvas::HandleJoined() {
  GetWorld().Get<EventSystem>().Join(*this);  // It keeps the canvas placed as the screen changes.
  Refresh();
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  Refresh();
}

float Canvas::ScaleFactor() const {
  if (!IsScreenSpace()) return 1;
  return ScaleFactorFor(GetWorld().ScreenSize(), referenceResolution_, screenMatch_, match_,
                        scaleFactor_);
}

// A 1080 by 1920 screen at factor 2 gives 540 by 960 units, from (-270, -480) to (270, 480).
Rect Canvas::LocalRect() const {
  const Vec2 size = IsScreenSpace() ? Vec2(GetWorld().ScreenSize()) / ScaleFactor() : size_;
  return {-size * 0.5f, size * 0.5f};
}

bool Canvas::IsRoot() const {
  // The search starts at the parent so that the canvas does not find itself.
  const Object* parent = GetObject().Parent();
  return parent == nullptr || parent->GetInParents<Canvas>() == nullptr;
}

void Canvas::Refresh() {
  Object& object = GetObject();
  // World canvases and nested ones keep their own placement; only their rectangles are refreshed.
  if (IsScreenSpace() && IsRoot()) {
    const Vec2 center = Vec2(GetWorld().ScreenSize()) * 0.5f;
    const Vec3 parentScale = object.Parent() != nullptr ? object.Parent()->Scale() : kOne;
    const float scale = ScaleFactor();
    const Vec3 position{center.x, center.y, 0};
    // Dividing by the parent's scale makes the world scale equal the factor: 3 under a parent of 2
    // gives 1.5. A zero parent axis takes the factor undivided.
    const Vec3 localScale{parentScale.x != 0 ? scale / parentScale.x : scale,
                          parentScale.y != 0 ? scale / parentScale.y : scale,
                          parentScale.z != 0 ? scale / parentScale.z : scale};
    // Only what changed is set, so a still screen does not count as a moved object every frame.
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != kNoRotation) object.SetRotation(kNoRotation);
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
  }
  RefreshRectsBelow(object);
}

float ScaleFactorFor(Vec2i screen, Vec2 reference, ScreenMatch match, float matchWeight,
                     float constant) {
  if (match == ScreenMatch::ConstantPixelSize || reference.x <= 0 || reference.y <= 0) {
    return constant;
  }
  const Vec2 ratio = Vec2(screen) / reference;
  // The smaller ratio wins: 1080 by 1080 over 540 by 960 gives 2 and 1.125, so 1.125.
  if (match == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  const float weight = std::clamp(matchWeight, 0.0f, 1.0f);
  // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at weight 0.5 give 1,
  // where a plain average would give 1.25.
  return std::exp2(std::log2(ratio.x) * (1 - weight) + std::log2(ratio.y) * weight);
}

}  // namespace Engine
