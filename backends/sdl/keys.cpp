/*
 * Turns SDL key codes into engine keys: runs of consecutive codes by arithmetic, the rest one by
 * one through a switch.
 */
#include "backends/sdl/keys.h"

#include <SDL.h>

namespace Backends {

Engine::Key KeyFromSdl(int keycode) {
  using Engine::Key;
  // SDL's letter codes are consecutive, and the sum needs `Key::A` and the 25 values after it to
  // be consecutive too, in the same order: 'c' is 2 past 'a', so it gives `Key::A` + 2. The digit
  // and function key runs below rest on the same rule.
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  }
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  }
  switch (keycode) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return Key::Unknown;
  }
}

}  // namespace Backends
