#pragma once

#include <vector>

#include "framework/core/abstract_behaviour.h"
#include "framework/kit/projectiles/bullet_manager.h"

namespace Samples {

/// One lane of the shooting range: fires its lane's projectile at each of its targets in turn,
/// from behind and above, one shot every `interval` seconds.
class RangeLane : public Corvane::AbstractBehaviour {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  int Shots() const { return shots_; }

 private:
  Engine::Handle<Corvane::IBulletManager> bulletManager;
  std::vector<Engine::Handle<Engine::Object>> targets;
  /// Seconds of scaled time between shots.
  float interval = 0.15f;
  /// Where a shot starts, from its target.
  Engine::Vec3 launch{0, 2, -6};
  float sinceShot_ = 0;
  int shots_ = 0;
};

}  // namespace Samples
