#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Draws a sprite in the world: in its object's x-y plane, or turned to face the camera. With no
/// material it takes the engine's plain sprite material.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  /// Multiplies the sprite's pixels.
  Engine::Color color;
  bool flipX = false;
  bool flipY = false;
  /// Turns to face the camera whatever the object's rotation.
  bool billboard = false;

  void DeclareFields(Fields& fields) override;

  /// The four corners in the object's space before any turn to the camera: bottom left, top
  /// left, top right, bottom right.
  std::array<Vec3, 4> LocalCorners() const;
  Bounds WorldBounds() const override;
};

}  // namespace Engine
