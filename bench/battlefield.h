#pragma once

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Battle {
class Agent;
class FireMM;
}  // namespace Battle

namespace Bench {

/// A battle in a real world with no window: the shipped services, pools, arms tables and vehicle
/// templates on flat ground, two armies of tanks, artillery, cars and trucks facing each other in
/// rows, released into play with every player unit driving toward the enemy.
class Battlefield {
 public:
  /// `count` vehicles in all, half on each side; `gap` units between the two front rows. Within
  /// 20 the front rows fire at once; beyond 300 nobody is in range for many seconds.
  Battlefield(int count, float gap);
  ~Battlefield();

  /// One frame of one physics step.
  void Frame();

  Engine::World& GetWorld() { return *world_; }
  /// The shots in flight.
  int ShotsInFlight() const;
  int UnitsAlive() const;
  /// Errors logged since the field was made.
  int Errors() const { return errors_; }

 private:
  int errors_ = 0;
  /// Errors are counted and shown; nothing else is.
  Engine::Log::Redirect redirect_;
  std::unique_ptr<Engine::World> world_;
  Battle::FireMM* shots_ = nullptr;
  std::vector<Engine::Handle<Battle::Agent>> units_;
};

}  // namespace Bench
