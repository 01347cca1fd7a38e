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
  /// Units below the point where the blast itself goes off, so that bodies fly up as well as out.
  float depth = 0;

 private:
  Engine::Handle<Corvane::IPasserManager> passerManager;
  Engine::Handle<Corvane::IDeadManager> deadManager;
  Engine::Handle<Corvane::IFireBoomManager> fireBoomManager;
  double next_ = -1;
  int blasts_ = 0;
};

/// Swings its object to and fro about where it starts: the player and the view, which wakes the
/// zones it comes over.
class ViewSweep : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleCreated() override;
  void HandleFrame() override;

  /// The farthest it goes from its start, in units, and the seconds of a swing there and back.
  Engine::Vec3 offset{8, 0, 0};
  float period = 16;

 private:
  Engine::Vec3 start_{0};
};

}  // namespace Samples
