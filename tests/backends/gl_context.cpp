/*
 * Opens a hidden SDL window with an OpenGL ES context and reads its picture back as bytes, single
 * colours and PNG files. The constructor makes the context current, so later GL calls on that
 * thread draw into this window. ReadPixels copies the framebuffer out, and PixelAt and Snapshot
 * then work on that copy without touching GL.
 */
#include "tests/backends/gl_context.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "backends/gles/gl.h"

namespace Tests {

GlContext::GlContext(Engine::Vec2i size) : size_(size) {
  // The final 0 keeps a driver that the environment already names.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  // SDL applies these attributes when it creates the window and the context, so they are set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("tests", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) throw std::runtime_error(SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_GL_MakeCurrent(window_, context_);
}

GlContext::~GlContext() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::vector<std::uint8_t> GlContext::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

Engine::Color GlContext::PixelAt(const std::vector<std::uint8_t>& pixels, Engine::Vec2 at) const {
  // A point outside the picture reads the nearest edge pixel: in a picture 270 wide, x = 270
  // becomes 269.
  const int x = std::clamp(static_cast<int>(at.x), 0, size_.x - 1);
  const int y = std::clamp(static_cast<int>(at.y), 0, size_.y - 1);
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size_.x + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void GlContext::Snapshot(const std::vector<std::uint8_t>& pixels, const std::string& name) const {
  const char* folder = std::getenv("CORVANE_SNAPSHOTS");
  if (folder == nullptr) return;
  std::vector<std::uint8_t> flipped(pixels.size());
  const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
  for (int y = 0; y < size_.y; ++y) {
    std::copy_n(&pixels[(size_.y - 1 - y) * row], row, &flipped[y * row]);
  }
  // The surface borrows the bytes of `flipped`, which must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      flipped.data(), size_.x, size_.y, 32, static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
  IMG_SavePNG(surface, (std::filesystem::path(folder) / (name + ".png")).c_str());
  SDL_FreeSurface(surface);
}

}  // namespace Tests
