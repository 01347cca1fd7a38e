/*
 * Translates an image's fields and sprite into a shape, then builds triangles from that shape and
 * the object's rectangle. Both are computed afresh on each call.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// A sprite of this many pixels per unit keeps its borders at one canvas unit per pixel.
constexpr float kReferencePixelsPerUnit = 100;

}  // namespace

void Image::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Data("sprite", sprite_);
  fields.Data("type", type_);
  fields.Data("fillMethod", fillMethod_);
  fields.Data("fillOrigin", fillOrigin_);
  fields.Data("fillClockwise", fillClockwise_);
  fields.Data("fillAmount", fillAmount_);
  fields.Data("borderScale", borderScale_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

ImageShape Image::Shape() const {
  ImageShape shape{type_, fillMethod_, fillOrigin_, fillClockwise_,
                   std::clamp(fillAmount_, 0.0f, 1.0f)};
  if (sprite_ != nullptr) {
    const Vec4 uv = sprite_->UvRect();
    // Corner and size become two corners: (0.25, 0.5) with size (0.25, 0.25) ends at (0.5, 0.75).
    shape.uv = {{uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}};
    const Vec4 pixels = sprite_->PixelRect();
    // A 10 pixel border at 200 pixels per unit is 5 canvas units wide at border scale 1.
    shape.borders =
        sprite_->borders * (kReferencePixelsPerUnit / sprite_->pixelsPerUnit) * borderScale_;
    // Borders become shares of the sprite, 16 of 64 pixels being 0.25; an empty sprite would
    // divide by zero.
    if (pixels.z > 0 && pixels.w > 0) {
      shape.uvBorders = sprite_->borders / Vec4(pixels.z, pixels.w, pixels.z, pixels.w);
    }
  }
  return shape;
}

UiMesh Image::Mesh() const {
  UiMesh mesh;
  // Without a rectangle the mesh stays empty.
  if (const auto* rect = GetObject().Get<RectTransform>()) {
    BuildImageMesh(rect->LocalRect(), Shape(), mesh);
  }
  return mesh;
}

}  // namespace Engine
