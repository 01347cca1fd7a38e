#pragma once

#include "engine/haptics/haptics.h"

// The driver's own names, declared here so that this header needs none of its headers.
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)
struct _SDL_Haptic;          // NOLINT(bugprone-reserved-identifier)

namespace Backends {

/// Rumbles the first game controller that can, or else the first haptic device, such as a phone's
/// vibrator. Devices may come and go: each rumble looks again if the last one has gone.
class SdlRumble : public Engine::HapticDevice {
 public:
  SdlRumble();
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;
  ~SdlRumble() override;

  void Rumble(float low, float high, float seconds) override;

 private:
  void Close();
  /// True if a device is open, after looking for one if there was none.
  bool Open();

  bool isAvailable_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace Backends
