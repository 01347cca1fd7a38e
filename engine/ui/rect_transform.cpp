/*
 * Turns anchors, pivot, anchored position and size delta into the object's local position and a
 * rectangle around its pivot. Rectangles are worked out on demand by climbing to the nearest
 * element or canvas above, while positions are written from the top down, because each one depends
 * on the parent's rectangle. The last position written is kept in placed_, so a move made directly
 * on the object can be told from the layout's own and folded into the anchored position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/data/codecs.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

Vec2 Xy(const Vec3& v) { return {v.x, v.y}; }

/// A root canvas places its own object; its rectangle is the canvas's.
const Canvas* RootCanvasOn(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return canvas != nullptr && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

void RectTransform::DeclareFields(Fields& fields) {
  fields.Data("anchorMin", anchorMin_);
  fields.Data("anchorMax", anchorMax_);
  fields.Data("pivot", pivot_);
  fields.Data("anchoredPosition", anchoredPosition_);
  fields.Data("sizeDelta", sizeDelta_);
  fields.Data("placed", placed_);
}

void Codec<RectPlacement>::Read(const DataValue& data, RectPlacement&, DataReader&) {
  data.Fail("the layout sets where an element was placed; data sets \"anchoredPosition\"");
}

void RectTransform::HandleJoined() { Place(); }

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = Xy(GetObject().LocalPosition());
  // The offset is taken from the reference of the last placement, even if the parent has changed
  // since. With reference (50, 50) and placed position (60, 50), an object moved to (80, 50)
  // reports (30, 0).
  if (placed_.isPlaced && local != placed_.position) return local - placed_.reference;
  return anchoredPosition_;
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - pivot_ * sizeDelta_; }

Vec2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + (Vec2(1) - pivot_) * sizeDelta_;
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
  AdoptObjectPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
  anchoredPosition_ = position;
  placed_.isPlaced = false;  // The new value wins over wherever the object stands.
  Refresh();
}

void RectTransform::SetOffsetMin(const Vec2& offset) {
  // Read before the size changes, so that the upper right corner stays put. With pivot 0.5,
  // offsets -50 and 50 and a new minimum of -30, the size becomes 80 and the anchored position 10.
  const Vec2 offsetMax = OffsetMax();
  sizeDelta_ = offsetMax - offset;
  SetAnchoredPosition(offset + pivot_ * sizeDelta_);
}

void RectTransform::SetOffsetMax(const Vec2& offset) {
  const Vec2 offsetMin = OffsetMin();
  sizeDelta_ = offset - offsetMin;
  SetAnchoredPosition(offsetMin + pivot_ * sizeDelta_);
}

Rect RectTransform::LocalRect() const {
  if (const Canvas* canvas = RootCanvasOn(GetObject())) return canvas->LocalRect();
  const Rect parent = ParentRect();
  // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 180; where the anchors
  // coincide, the size delta is the whole size.
  const Vec2 size = parent.PointAt(anchorMax_) - parent.PointAt(anchorMin_) + sizeDelta_;
  const Vec2 min = -pivot_ * size;
  return {min, min + size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect rect = LocalRect();
  const Pose& pose = GetObject().WorldPose();
  return {pose.TransformPoint({rect.min.x, rect.min.y, 0}),
          pose.TransformPoint({rect.max.x, rect.min.y, 0}),
          pose.TransformPoint({rect.max.x, rect.max.y, 0}),
          pose.TransformPoint({rect.min.x, rect.max.y, 0})};
}

bool RectTransform::Contains(const Vec3& point) const {
  const Pose& pose = GetObject().WorldPose();
  if (pose.scale.x == 0 || pose.scale.y == 0) return false;
  const Vec3 local = pose.InverseTransformPoint(point);
  return LocalRect().Contains(Xy(local));
}

void RectTransform::Refresh() {
  Place();
  RefreshRectsBelow(GetObject());
}

Rect RectTransform::ParentRect() const {
  // Plain objects between two elements only group them, and are taken to stand at their parent's
  // pivot.
  for (const Object* above = GetObject().Parent(); above != nullptr; above = above->Parent()) {
    if (const auto* rect = above->Get<RectTransform>()) return rect->LocalRect();
    if (const auto* canvas = above->Get<Canvas>()) return canvas->LocalRect();
  }
  // With no element or canvas above, every anchor falls on (0, 0).
  return {};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vec2 min = parent.PointAt(anchorMin_);
  return min + (parent.PointAt(anchorMax_) - min) * pivot_;
}

void RectTransform::AdoptObjectPosition() { anchoredPosition_ = AnchoredPosition(); }

void RectTransform::Place() {
  if (RootCanvasOn(GetObject()) != nullptr) return;
  // Has to run before placed_ is overwritten, or a direct move would be undone instead of adopted.
  AdoptObjectPosition();
  const Vec2 reference = AnchorReference(ParentRect());
  const Vec2 position = reference + anchoredPosition_;
  Object& object = GetObject();
  const Vec3 local = object.LocalPosition();
  if (Xy(local) != position) object.SetLocalPosition({position.x, position.y, local.z});
  placed_ = {true, reference, position};
}

void RefreshRectsBelow(Object& object) {
  for (const auto& child : object.Children()) {
    // An element's Refresh covers its own subtree, so this recursion descends only through plain
    // objects.
    if (auto* rect = child->Get<RectTransform>()) {
      rect->Refresh();
    } else {
      RefreshRectsBelow(*child);
    }
  }
}

}  // namespace Engine
