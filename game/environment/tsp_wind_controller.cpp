/*
 * Copies three wind values into shader globals on every frame, so a value changed while the game
 * runs, such as by a slider, reaches the shaders at the next `HandleFrame` without a notification.
 */
#include "game/environment/tsp_wind_controller.h"

#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace Battle {

void TSP_WindController::DeclareFields(Fields& fields) {
  fields.Data("speed", speed);
  fields.Data("worldFrequency", worldFrequency);
  fields.Data("bendAmount", bendAmount);
}

void TSP_WindController::HandleFrame() {
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  graphics.SetGlobalFloat("WindSpeed", speed);
  graphics.SetGlobalFloat("WorldFrequency", worldFrequency);
  graphics.SetGlobalFloat("BendAmount", bendAmount);
}

}  // namespace Battle
