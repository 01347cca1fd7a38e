/*
 * Plays rumbles on one SDL device held open between calls. `Rumble` first has `Open` confirm or
 * find a device; after that exactly one of the two handles is set, which decides how the rumble is
 * played. `Close` clears both, so the next call searches afresh.
 */
#include "backends/sdl/rumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Backends {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

Uint16 Strength(float fraction) {
  return static_cast<Uint16>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 0xffff));
}

// At least 1, so that a very short rumble does not round away: 0.0004 seconds gives 0, raised to
// 1.
Uint32 Milliseconds(float seconds) {
  return static_cast<Uint32>(std::max(1L, std::lround(seconds * 1000)));
}

}  // namespace

SdlRumble::SdlRumble() {
  // A machine with neither is common and fine: rumbling then does nothing.
  isAvailable_ = SDL_InitSubSystem(kSubsystems) == 0;
}

SdlRumble::~SdlRumble() {
  // Devices are closed before the subsystems that serve them go down.
  Close();
  if (isAvailable_) SDL_QuitSubSystem(kSubsystems);
}

void SdlRumble::Close() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
  controller_ = nullptr;
  haptic_ = nullptr;
}

bool SdlRumble::Open() {
  if (!isAvailable_) return false;
  if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_)) return true;
  // A haptic handle is kept without a check; a failed play in `Rumble` is what drops it.
  if (haptic_ != nullptr) return true;
  Close();
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (controller == nullptr) continue;
    if (SDL_GameControllerHasRumble(controller)) {
      controller_ = controller;
      return true;
    }
    SDL_GameControllerClose(controller);
  }
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* haptic = SDL_HapticOpen(index);
    if (haptic == nullptr) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
      return true;
    }
    SDL_HapticClose(haptic);
  }
  return false;
}

void SdlRumble::Rumble(float low, float high, float seconds) {
  if (!Open()) return;
  // A haptic device takes a single strength, so it gets the stronger of the two.
  if (controller_ != nullptr) {
    SDL_GameControllerRumble(controller_, Strength(low), Strength(high), Milliseconds(seconds));
  } else if (SDL_HapticRumblePlay(haptic_, std::max(low, high), Milliseconds(seconds)) != 0) {
    Close();  // Unplugged: look again next time.
  }
}

}  // namespace Backends
