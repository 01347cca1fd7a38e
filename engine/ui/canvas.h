#pragma once

#include <array>

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace Engine {

enum class RenderMode {
  ScreenOverlay,  ///< Over everything, in screen pixels.
  ScreenCamera,   ///< On the screen as if seen through `camera`; drawn as an overlay.
  World,  ///< A flat panel in the world, placed by its object; seen through the main camera.
};

constexpr auto EnumNames(RenderMode) {
  return std::to_array<EnumName<RenderMode>>({{"ScreenOverlay", RenderMode::ScreenOverlay},
                                              {"ScreenCamera", RenderMode::ScreenCamera},
                                              {"World", RenderMode::World}});
}

/// How a screen canvas turns its reference resolution into a scale factor.
enum class ScreenMatch {
  Expand,             ///< The reference rectangle always fits whole: nothing authored is cut off.
  WidthOrHeight,      ///< Between following the width (0) and the height (1), by `match`.
  ConstantPixelSize,  ///< The scale factor is `scaleFactor`, whatever the screen.
};

constexpr auto EnumNames(ScreenMatch) {
  return std::to_array<EnumName<ScreenMatch>>(
      {{"Expand", ScreenMatch::Expand},
       {"WidthOrHeight", ScreenMatch::WidthOrHeight},
       {"ConstantPixelSize", ScreenMatch::ConstantPixelSize}});
}

/// The root of a tree of user-interface elements. A screen canvas covers the screen: its object is
/// put at the screen's centre with the scale factor as its scale, so an element's world position
/// is in screen pixels and its local lengths are in canvas units (pixels / scale factor).
/// A canvas inside another canvas is part of that one and draws in its order.
class Canvas final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  /// The camera of a `ScreenCamera` canvas, or null.
  Object* GetCamera() const { return camera_.Get(); }
  bool IsScreenSpace() const { return renderMode_ != RenderMode::World; }

  /// Screen canvases draw in this order, higher over lower; equal orders keep the scene's order.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Screen pixels per canvas unit, for the world's current screen. 1 on a world canvas.
  float ScaleFactor() const;
  /// The canvas's rectangle in canvas units, centred on its object.
  Rect LocalRect() const;
  /// True if no canvas stands above it.
  bool IsRoot() const;

  /// Puts a screen canvas on the screen, then re-places every element in it.
  void Refresh();

 private:
  RenderMode renderMode_ = RenderMode::ScreenOverlay;
  Handle<Object> camera_;
  int sortingOrder_ = 0;
  Vec2 referenceResolution_{540, 960};
  ScreenMatch screenMatch_ = ScreenMatch::Expand;
  float match_ = 0.5f;
  float scaleFactor_ = 1;
  Vec2 size_{100, 100};  ///< Of a world canvas, in its own units.
};

/// The scale factor of a canvas of that reference on a screen of that many pixels.
float ScaleFactorFor(Vec2i screen, Vec2 reference, ScreenMatch match, float matchWeight,
                     float constant);

}  // namespace Engine
