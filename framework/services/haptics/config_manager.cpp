/*
 * Fills the shared physics settings: the two materials are declared as data fields, and the layer
 * values are looked up by name while the service is bound.
 */
#include "framework/services/haptics/config_manager.h"

#include "engine/data/codecs.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/world.h"

namespace Corvane {

void ConfigManager::DeclareFields(Fields& fields) {
  fields.Data("physicMaterial_ice", physicMaterial_ice);
  fields.Data("physicMaterial_norm", physicMaterial_norm);
}

void ConfigManager::BindIntoContainer(Container& container) {
  AbstractService::BindIntoContainer(container);
  const Layers& layers = GetWorld().GetLayers();
  Mask_DefaultStopRaketa = layers.Mask({"DefaultStopRaketa"});
  // These two are layer numbers, not masks, so neither can stand in for the value above.
  Layer_TechnicEnemy = layers.Number("TechnicEnemy");
  Layer_TechnicPL = layers.Number("TechnicPL");
}

}  // namespace Corvane
