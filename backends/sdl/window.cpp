#include "backends/sdl/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "backends/sdl/keys.h"
#include "engine/base/error.h"
#include "engine/input/input.h"

namespace Backends {
namespace {

/// Leaves room for the window's title bar and the desktop's panels within the usable area.
constexpr float kScreenShare = 0.94f;

[[noreturn]] void ThrowSdl(const char* what) {
  throw Engine::Error("{}: {}", what, SDL_GetError());
}

/// Drivers that show nothing. The platform falls back on them when it finds no display, which
/// only a run that asks for one by name may accept.
bool IsHeadless(const char* driver) {
  return driver != nullptr &&
         (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void RequireDisplay() {
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (requested != nullptr && *requested != '\0') return;
  const bool hasX = SDL_getenv("DISPLAY") != nullptr;
  const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasX && !hasWayland) {
    throw Engine::Error(
        "cannot reach a display: neither DISPLAY nor WAYLAND_DISPLAY is set (to run without one, "
        "set SDL_VIDEODRIVER=offscreen)");
  }
  // Only the kinds of display that the session names are tried, so a failure says one thing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? (hasX ? "wayland,x11" : "wayland") : "x11");
}

Engine::Vec2i FitToScreen(Engine::Vec2i size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  const float scale =
      std::min({1.0f, usable.w * kScreenShare / size.x, usable.h * kScreenShare / size.y});
  return glm::max(Engine::Vec2i(glm::floor(Engine::Vec2(size) * scale)), Engine::Vec2i(1));
}

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) {
  // One finger is one touch: the platform is not to invent mouse clicks from fingers, nor fingers
  // from mouse clicks. Touch mice are also filtered below, for platforms that ignore the hint.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  RequireDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdl("cannot reach a display");
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (IsHeadless(driver) && (requested == nullptr || SDL_strcasecmp(requested, driver) != 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Engine::Error(
        "cannot reach a display (to run without one, set SDL_VIDEODRIVER=offscreen)");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer smooths edges in a framebuffer of its own; a multisampled window would make
  // screenshots read back aliased.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

  // A driver that shows nothing has no screen to fit.
  const bool isFitted = settings.fitToScreen && !IsHeadless(driver);
  const Engine::Vec2i size = isFitted ? FitToScreen(settings.size) : settings.size;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ThrowSdl("cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ThrowSdl("cannot make an OpenGL ES 3.0 context");
  }
  // Vsync is welcome where it works, but the program paces itself: it may not block at all.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::PumpEvents(Engine::Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, input);
}

void SdlWindow::WaitEvents(Engine::Input& input, float seconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::lround(seconds * 1000))) != 0) {
    Handle(event, input);
  }
  PumpEvents(input);
}

Engine::Vec2i SdlWindow::DrawableSize() const {
  Engine::Vec2i size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, Engine::Vec2i(1));
}

Engine::Vec2 SdlWindow::ToPixels(float x, float y) const {
  Engine::Vec2i points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const Engine::Vec2 scale = Engine::Vec2(DrawableSize()) / Engine::Vec2(glm::max(points, 1));
  // Mice report whole points; the touch is at the middle of the point.
  return Engine::Vec2(x + 0.5f, static_cast<float>(points.y) - (y + 0.5f)) * scale;
}

void SdlWindow::Handle(const SDL_Event& event, Engine::Input& input) {
  using Engine::Pointer;
  switch (event.type) {
    case SDL_QUIT:
      isOpen_ = false;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      isMinimised_ = true;
      input.LoseFocus();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      isMinimised_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          isOpen_ = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          isMinimised_ = true;
          input.LoseFocus();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          isMinimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.LoseFocus();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PointerDown(Pointer::Mouse(), ToPixels(event.button.x, event.button.y));
      } else {
        input.PointerUp(Pointer::Mouse(), ToPixels(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(Pointer::Mouse(), ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Fingers come in fractions of the window.
      const Engine::Vec2 size(DrawableSize());
      const Engine::Vec2 pixels(event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y);
      const Pointer finger = Pointer::Finger(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) input.PointerDown(finger, pixels);
      if (event.type == SDL_FINGERUP) input.PointerUp(finger, pixels);
      if (event.type == SDL_FINGERMOTION) input.PointerMove(finger, pixels);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat; the world hears the first press only, and nothing of keys it lacks.
      const Engine::Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Engine::Key::Unknown || event.key.repeat != 0) break;
      if (event.type == SDL_KEYDOWN) input.KeyDown(key);
      if (event.type == SDL_KEYUP) input.KeyUp(key);
      break;
    }
    default:
      break;
  }
}

void SdlWindow::Clear(float red, float green, float blue) const {
  const Engine::Vec2i size = DrawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SdlWindow::SaveScreenshot(const std::filesystem::path& file) const {
  const Engine::Vec2i size = DrawableSize();
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  std::vector<unsigned char> pixels(row * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw Engine::Error("cannot read the picture back: GL error 0x{:x}", error);
  }

  // GL reads from the bottom up; a picture file starts at the top. Alpha is what the scene left
  // there, which a picture viewer would show as holes: the window itself is opaque.
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&pixels[row * (size.y - 1 - y)], row, &flipped[row * y]);
  }
  for (std::size_t alpha = 3; alpha < flipped.size(); alpha += 4) flipped[alpha] = 255;

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), size.x, size.y, 32, static_cast<int>(row),
                                         SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (surface == nullptr) ThrowSdl("cannot make the picture");
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Engine::Error("cannot write the picture \"{}\": {}", file.string(), IMG_GetError());
  }
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace Backends
