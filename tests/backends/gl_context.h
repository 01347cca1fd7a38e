#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

struct SDL_Window;

namespace Tests {

/// An OpenGL ES 3.0 context on a hidden window of the offscreen video driver, for tests that
/// draw. Reading pixels reads the window's framebuffer.
class GlContext {
 public:
  explicit GlContext(Engine::Vec2i size);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  Engine::Vec2i Size() const { return size_; }
  /// The default framebuffer as RGBA bytes, rows from the bottom up.
  std::vector<std::uint8_t> ReadPixels() const;
  /// The colour of the pixel at x, y from the bottom left, from the last read.
  Engine::Color PixelAt(const std::vector<std::uint8_t>& pixels, Engine::Vec2 at) const;
  /// Writes the pixels as a PNG if CORVANE_SNAPSHOTS names a folder; for looking at.
  void Snapshot(const std::vector<std::uint8_t>& pixels, const std::string& name) const;

 private:
  Engine::Vec2i size_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace Tests
