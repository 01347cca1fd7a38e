#pragma once

#include "engine/haptics/haptics.h"

namespace Tests {

/// A haptic device that counts the pulses it is asked to play, into a count its test keeps.
class CountingHaptics final : public Engine::HapticDevice {
 public:
  explicit CountingHaptics(int& rumbles) : rumbles_(rumbles) {}
  void Rumble(float, float, float) override { ++rumbles_; }

 private:
  int& rumbles_;
};

}  // namespace Tests
