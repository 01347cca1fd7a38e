/*
 * Passes presets to the world's haptics while a flag, set at creation and cleared on disabling, is
 * up.
 */
#include "framework/services/haptics/vibro_manager.h"

#include "engine/scene/world.h"

namespace Corvane {

void VibroManager::HandleCreated() { isHolding = true; }

void VibroManager::HandleDisabled() {
  AbstractService::HandleDisabled();
  isHolding = false;
}

void VibroManager::Vibro(HapticPreset preset) {
  if (isHolding) GetWorld().Get<Haptics>().Play(preset);
}

}  // namespace Corvane
