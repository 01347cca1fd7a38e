#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"

namespace Engine {

class Sprite;

/// A picture in its object's rectangle: stretched, sliced with fixed borders, or filled part way
/// across, up, or round like a clock. With no sprite it is a plain rectangle of its colour.
class Image final : public Graphic {
 public:
  void DeclareFields(Fields& fields) override;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  bool IsFillClockwise() const { return fillClockwise_; }

  /// The shape to draw now, with the sprite's borders and place in its texture.
  ImageShape Shape() const;
  /// The triangles to draw now, in the rectangle's units.
  UiMesh Mesh() const;

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = FillOrigin::Bottom;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  /// Scales the sprite's borders, which are a canvas unit per pixel at 100 pixels per unit.
  float borderScale_ = 1;
};

}  // namespace Engine
