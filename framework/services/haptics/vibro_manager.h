#pragma once

#include "framework/core/abstract_service.h"
#include "framework/services/haptics/i_vibro_manager.h"

namespace Corvane {

/// Plays haptic presets on the world's haptics. It takes them up when it is created and lets them
/// go when it is disabled, for good: enabled again, it stays silent.
class VibroManager : public AbstractService<IVibroManager>, public IVibroManager {
 public:
  void HandleCreated() override;
  void HandleDisabled() override;

  void Vibro(HapticPreset preset) override;

 private:
  bool isHolding = false;
};

}  // namespace Corvane
