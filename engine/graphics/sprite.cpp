/*
 * Makes a sprite from a record or from a whole image, checks its fields, and expresses its
 * rectangle in pixels, in fractions of the texture and in world units.
 */
#include "engine/graphics/sprite.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& name) {
  if (name.ends_with(".json")) return assets.FromRecord<Sprite>(assets.ReadData(name));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = assets.Load<Texture>(name);
  return sprite;
}

void Sprite::DeclareFields(Fields& fields) {
  fields.Data("texture", texture);
  fields.Data("rect", rect);
  fields.Data("borders", borders);
  fields.Data("pixelsPerUnit", pixelsPerUnit);
  fields.Data("pivot", pivot);
}

void Sprite::Validate() const {
  if (!texture) throw Error("a sprite needs a \"texture\"");
  if (pixelsPerUnit <= 0) throw Error("a sprite needs a positive \"pixelsPerUnit\"");
  if (rect && (rect->z <= 0 || rect->w <= 0)) throw Error("a sprite's rect needs a size");
  if (glm::any(glm::lessThan(borders, Vec4(0)))) throw Error("a border cannot be negative");
}

Vec4 Sprite::PixelRect() const {
  if (rect) return *rect;
  const Vec2i size = texture ? texture->Size() : Vec2i(0);
  return {0, 0, size.x, size.y};
}

Vec4 Sprite::UvRect() const {
  const Vec2i size = texture ? texture->Size() : Vec2i(0);
  // Without a rect, or a texture size to divide by, the whole texture is sampled. A rect of 64, 0,
  // 32, 32 in a 128 by 64 texture gives 0.5, 0, 0.25, 0.5.
  if (!rect || size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
  const Vec2 whole(size);
  return {rect->x / whole.x, rect->y / whole.y, rect->z / whole.x, rect->w / whole.y};
}

Vec2 Sprite::Size() const {
  const Vec4 pixels = PixelRect();
  // A rect 200 by 50 pixels at 100 pixels per unit measures 2 by 0.5.
  return Vec2(pixels.z, pixels.w) / pixelsPerUnit;
}

}  // namespace Engine
