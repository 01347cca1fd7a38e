#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// Something of the user interface that draws inside its object's rectangle: an image or a label.
class Graphic : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  /// What a control's look multiplies the colour by: a pressed button's darker shade.
  const Color& GetTint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  /// The colour it draws with: its own, tinted, and faded by the groups above it.
  Color DrawColor() const;
  /// Whether touches can land on it; a touch that lands is over the user interface.
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool isTarget) { raycastTarget_ = isTarget; }

 protected:
  Color color_;
  Color tint_;
  bool raycastTarget_ = true;
};

}  // namespace Engine
