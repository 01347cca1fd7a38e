#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "framework/services/haptics/config_manager.h"
#include "framework/services/pool/i_pool_manager.h"
#include "game/game_names.h"
#include "game/units/parts.h"

namespace Engine {
class Collider;
class Material;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Battle {

class Agent;

/// A piece of a vehicle that rides along, kinematic and untouchable, and flies off when it dies.
class TechnicPiece_die : public TechnicPiece {
 public:
  void DeclareFields(Fields& fields) override;

  void Init() override;
  void Die() override;

  bool isChangeMaterialDie = false;
  /// The charred look of a dead piece.
  std::shared_ptr<Material> dieMaterial;
  bool isForseDie = false;
  /// Bounds of the velocity change at death, units per second on each world axis.
  Vec3 VectorForseDieMin = kZero;
  Vec3 VectorForseDieMax = kZero;
  bool isTorqueDie = false;
  /// Bounds of the angular velocity change at death, radians per second.
  Vec3 VectorTorqueDieMin = kZero;
  Vec3 VectorTorqueDieMax = kZero;
  bool isSmoke = false;
  Handle<Object> smokeParent;

 private:
  Handle<ConfigManager> configManager;
  Handle<Agent> agent;
  Handle<IPoolManager> poolManager;
  Handle<Collider> myCollider;
  Handle<Rigidbody> myRigidbody;
  std::vector<Handle<Renderer>> allRenderer;
};

}  // namespace Battle
