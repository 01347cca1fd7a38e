#pragma once

#include <filesystem>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
class Input;
}

namespace Backends {

struct WindowSettings {
  std::string title = "Corvane";
  /// In screen points; the drawable may hold more pixels on a dense display.
  Engine::Vec2i size{540, 960};
  /// Shrinks the window, keeping its shape, until it fits the screen's usable area.
  bool fitToScreen = true;
  /// Swaps wait for the display where the driver can; the program paces itself either way.
  bool vsync = true;
};

/// The program's one window, with an OpenGL ES 3.0 context current on this thread. It turns the
/// window's events into the world's input.
class SdlWindow {
 public:
  /// Throws with the reason when there is no display or no ES 3 context to be had.
  explicit SdlWindow(const WindowSettings& settings);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  /// Hands every event that has arrived to `input`, without waiting.
  void PumpEvents(Engine::Input& input);
  /// Waits up to `seconds` for an event, then hands on all that have arrived.
  void WaitEvents(Engine::Input& input, float seconds);

  /// False once the player has asked to close the window.
  bool IsOpen() const { return isOpen_; }
  /// Minimised or hidden: nothing is seen, so nothing need be drawn.
  bool IsMinimised() const { return isMinimised_; }
  /// The default framebuffer's size in pixels.
  Engine::Vec2i DrawableSize() const;

  /// Clears the default framebuffer to a colour, for when nothing else draws.
  void Clear(float red, float green, float blue) const;
  /// Writes the default framebuffer, as drawn so far, to a PNG file. Call it before `Swap`.
  void SaveScreenshot(const std::filesystem::path& file) const;
  void Swap();

 private:
  void Handle(const SDL_Event& event, Engine::Input& input);
  /// A mouse position in window points, y down, as drawable pixels from the bottom left.
  Engine::Vec2 ToPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool isOpen_ = true;
  bool isMinimised_ = false;
};

}  // namespace Backends
