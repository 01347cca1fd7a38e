#pragma once

#include "engine/haptics/haptics.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// Plays haptic patterns ("vibro").
class IVibroManager {
 public:
  virtual ~IVibroManager() = default;

  /// Plays at once, every time: nothing limits how often.
  virtual void Vibro(HapticPreset preset) = 0;
};

}  // namespace Corvane
