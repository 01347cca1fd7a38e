#pragma once

#include <memory>

namespace Engine {
class World;
}

namespace Bench {

/// A Bullet world on its own, with a copy of the bodies and fixed colliders of an engine world as
/// they stand: the same compounds, masses, kinematic flags and layer filters. It is what the
/// engine's physics step costs at the least, the floor that a whole frame is measured against.
class BarePhysics {
 public:
  explicit BarePhysics(Engine::World& world);
  ~BarePhysics();
  BarePhysics(const BarePhysics&) = delete;
  BarePhysics& operator=(const BarePhysics&) = delete;

  /// One step of 0.02 s. Every dynamic body keeps the speed it had when copied, turned a little
  /// each step as the drivers steer, and every kinematic body rides along with the body it
  /// stood on.
  void Step();

  int Bodies() const;

 private:
  struct Contents;
  std::unique_ptr<Contents> contents_;
};

}  // namespace Bench
