#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/gles/scene_renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "tests/backends/gl_context.h"
#include "tests/support/world_test.h"

namespace Tests {

/// A world that the scene renderer draws into a phone-shaped offscreen window.
class DrawnWorld : public WorldTest {
 protected:
  static constexpr Vec2i kPixels{270, 480};

  DrawnWorld() : context_(kPixels) { options.screenSize = kPixels; }
  ~DrawnWorld() override {
    renderer_.reset();
    DropWorld();
  }

  /// Draws the world as a window would, and reads the picture back.
  std::vector<std::uint8_t> Draw() {
    if (!renderer_) renderer_ = std::make_unique<Backends::SceneRenderer>(GetWorld());
    GetWorld().Draw([&] { renderer_->Render(kPixels); });
    return context_.ReadPixels();
  }
  /// The colour of the picture where the main camera sees a world point.
  Color At(const std::vector<std::uint8_t>& pixels, const Vec3& world) {
    const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(world);
    return context_.PixelAt(pixels, {screen.x, screen.y});
  }
  Graphics& GetGraphics() { return GetWorld().Get<Graphics>(); }

  GlContext context_;
  std::unique_ptr<Backends::SceneRenderer> renderer_;
};

}  // namespace Tests
