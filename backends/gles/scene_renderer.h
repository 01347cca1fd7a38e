#pragma once

#include <memory>

#include "engine/base/math.h"

namespace Engine {
class World;
}

namespace Backends {

class SceneDrawing;

/// Draws a world's cameras with OpenGL ES 3.0. Made after a context is current, and dropped
/// while it still is.
class SceneRenderer {
 public:
  explicit SceneRenderer(Engine::World& world);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  /// Draws every enabled camera into the bound default framebuffer of that many pixels,
  /// through a 4x multisampled framebuffer that it blits (so a read-back is smooth). Called
  /// inside `World::Draw`, so that moving bodies show where they are between physics steps.
  /// It leaves OpenGL's state as it found it by default: no depth test, culling or blending,
  /// and the viewport over the whole window.
  void Render(Engine::Vec2i pixels);

 private:
  std::unique_ptr<SceneDrawing> drawing_;
};

}  // namespace Backends
