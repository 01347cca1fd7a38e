#pragma once

#include <vector>

#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/passers/dead_manager.h"
#include "framework/kit/passers/passer_manager.h"

namespace Samples {

/// Sets off a blast among the passers-by now and then, at its points in turn, with an explosion to
/// see. Before each blast it clears away the bodies the one before left.
class CrowdBlaster : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  /// World points, blasted in turn.
  std::vector<Engine::Vec3> points;
  /// Seconds of scaled time to the first blast, and between two.
  float firstAt = 1.5f;
  float period = 4;

 private:
  Engine::Handle<Corvane::IPasserManager> passerManager;
  Engine::Handle<Corvane::IDeadManager> deadManager;
  Engine::Handle<Corvane::IFireBoomManager> fireBoomManager;
  double next_ = -1;
  int blasts_ = 0;
};

/// Swings its object from side to side along x, about where it starts: the player's view, which
/// wakes the zones it comes over.
class ViewSweep : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleCreated() override;
  void HandleFrame() override;

  /// Units to either side, and seconds for a swing there and back.
  float reach = 8;
  float period = 16;

 private:
  Engine::Vec3 start_{0};
};

}  // namespace Samples
