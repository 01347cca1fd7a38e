#pragma once

#include <vector>

#include "framework/core/abstract_behaviour.h"
#include "framework/services/haptics/config_manager.h"
#include "game/game_names.h"

namespace Engine {
class Collider;
}

namespace Battle {

class Agent;
class TechnicPiece;
class TechnicTurret;

/// The body of a vehicle: its colliders, its break-apart pieces, its turret, centre and target
/// radius.
class Technic : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;

  /// Pieces first, then the colliders onto the side's layer and tag, then the turret.
  virtual void Init();
  /// The colliders become disabled triggers and the pieces fly apart.
  virtual void Die();

  /// The driving surface on every body collider.
  void SetCollides_ice();
  /// The standing surface.
  void SetCollides_norm();

  /// The vehicle's centre: where shots aim.
  Handle<Object> centerTechnic;
  /// Target radius, units: arrival radius of route points, scatter and hit radius of shots.
  float radiusTarget = 3;
  Handle<TechnicTurret> technicTurret;
  /// Objects whose colliders, with their children's, form the body.
  std::vector<Handle<Object>> myParentsForCollider;
  std::vector<Handle<Collider>> myColliderS;
  std::vector<Handle<TechnicPiece>> technicPieceS;

 private:
  Handle<Agent> agent;
  Handle<ConfigManager> configManager;
};

}  // namespace Battle
