#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace Engine {

class Assets;
class Fields;

/// A picture cut from a texture, for sprite renderers and the user interface. An image file is a
/// sprite of the whole picture ("sprites/coin.svg"); a ".json" sprite file is a record of the
/// fields below.
class Sprite {
 public:
  std::shared_ptr<const Texture> texture;
  /// x, y, width and height in the texture's pixels, from its bottom left; none for all of it.
  std::optional<Vec4> rect;
  /// Left, bottom, right and top, in pixels: the border that keeps its size when the sprite is
  /// stretched, so a rounded button keeps round corners at any width.
  Vec4 borders{0, 0, 0, 0};
  /// How many of its pixels make one unit of the world.
  float pixelsPerUnit = 100;
  /// The point that sits at the renderer's position, as a fraction of the sprite's size.
  Vec2 pivot{0.5f, 0.5f};

  static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& name);
  void DeclareFields(Fields& fields);
  void Validate() const;

  /// x, y, width and height in the texture's pixels.
  Vec4 PixelRect() const;
  /// The same as fractions of the texture: where to sample.
  Vec4 UvRect() const;
  /// In units of the world.
  Vec2 Size() const;
};

}  // namespace Engine
