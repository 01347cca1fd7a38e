#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/math.h"

namespace Engine {
class World;
}

namespace Backends {

class UiDrawing;

/// Draws a world's canvases with OpenGL ES 3.0, over what the scene renderer drew. Made after a
/// context is current, and dropped while it still is. It gives the world the measures of the
/// real font; if the font is missing it says so once and draws no text.
class UiRenderer {
 public:
  explicit UiRenderer(Engine::World& world);
  /// The same with another font file.
  UiRenderer(Engine::World& world, const std::filesystem::path& font);
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  /// Draws world-space canvases (with the main camera) and then screen canvases by sorting
  /// order onto the bound default framebuffer of that many pixels.
  void Render(Engine::Vec2i pixels);

 private:
  std::unique_ptr<UiDrawing> drawing_;
};

}  // namespace Backends
