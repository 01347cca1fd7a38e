#pragma once

#include <memory>

#include "engine/scene/project.h"
#include "framework/core/abstract_service.h"

namespace Engine {
struct PhysicMaterial;
}

namespace Corvane {

/// The physics settings that vehicles and shots share, bound under its own class. The layer values
/// are worked out from the project's layer names when the container sets the service up; until
/// then they are 0. A name the project does not define gives the layer -1 and adds nothing to a
/// mask.
class ConfigManager : public AbstractService<ConfigManager> {
 public:
  void DeclareFields(Fields& fields) override;
  void BindIntoContainer(Container& container) override;

  /// Only the layer "DefaultStopRaketa": what stops a shot's line of fire.
  LayerMask Mask_DefaultStopRaketa = 0;
  /// The layer of enemy vehicle bodies, "TechnicEnemy".
  int Layer_TechnicEnemy = 0;
  /// The layer of the player's vehicle bodies, "TechnicPL".
  int Layer_TechnicPL = 0;
  /// The body's surface while a vehicle drives.
  std::shared_ptr<const PhysicMaterial> physicMaterial_ice;
  /// The body's surface otherwise.
  std::shared_ptr<const PhysicMaterial> physicMaterial_norm;
};

}  // namespace Corvane
