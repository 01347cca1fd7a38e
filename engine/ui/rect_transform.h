#pragma once

#include <array>

#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace Engine {

/// Where the layout last put an element's object. A copy takes it over, so a copy placed somewhere
/// else by its maker keeps that place; data cannot set it.
struct RectPlacement {
  bool isPlaced = false;
  Vec2 reference{0, 0};  ///< The anchor reference when it was last placed.
  Vec2 position{0, 0};   ///< The local position it was last given.
};

template <>
struct Codec<RectPlacement> {
  static void Read(const DataValue& data, RectPlacement& placement, DataReader& reader);
  static void Copy(const RectPlacement& from, RectPlacement& to, const Remap&) { to = from; }
};

/// Places an element of the user interface inside its parent's rectangle. Anchors are fractions of
/// the parent's rectangle, (0, 0) at its lower left; the pivot is a fraction of this rectangle.
/// Lengths are in the parent's units, which on a screen canvas are canvas units: screen pixels
/// divided by the canvas's scale factor.
///
/// The object's local position follows the layout; moving the object directly (a tween of its
/// position, say) moves the anchored position with it.
class RectTransform final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  /// The pivot's offset from where the anchors put it.
  Vec2 AnchoredPosition() const;
  /// How much larger the rectangle is than the span between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  /// The lower left corner's offset from the lower left anchor.
  Vec2 OffsetMin() const;
  /// The upper right corner's offset from the upper right anchor.
  Vec2 OffsetMax() const;

  // Each setter re-places this element and every one below it at once.

  void SetAnchors(const Vec2& min, const Vec2& max);
  void SetAnchoredPosition(const Vec2& position);
  void SetOffsetMin(const Vec2& offset);
  void SetOffsetMax(const Vec2& offset);

  /// The rectangle in its own units, around its pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// The corners in world space, counterclockwise from the lower left. On a screen canvas they
  /// are screen pixels (with z 0).
  std::array<Vec3, 4> WorldCorners() const;
  /// Whether a point of world space, seen along the z axis, falls inside.
  bool Contains(const Vec3& point) const;

  /// Places the object from the layout, and then all rectangles below it. The user interface does
  /// this for every canvas each frame; the setters do it for what they change.
  void Refresh();

 private:
  /// The rectangle of the parent element or canvas, in the parent's own units.
  Rect ParentRect() const;
  /// Where the anchors put the pivot, before the anchored position is added.
  Vec2 AnchorReference(const Rect& parent) const;
  /// Adopts a position that something else gave the object since it was last placed.
  void AdoptObjectPosition();
  void Place();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  RectPlacement placed_;
};

/// Re-places every element below `object`, which need not be an element itself.
void RefreshRectsBelow(Object& object);

}  // namespace Engine
