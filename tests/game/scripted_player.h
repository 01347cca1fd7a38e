#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"

namespace Battle {
class ZonaOne;
}

namespace Tests {

/// Plays a level as a sensible player would, through the touch service alone: it reads the enemies
/// and gates on the field, sends each vehicle through a gate ahead that helps it, keeping clear of
/// the gates that would not help and of what stands in the way, gathers the force past the gates,
/// and then sends every vehicle that stands idle, or is stuck, toward the enemy nearest the force,
/// to stand off at most of its range.
class ScriptedPlayer {
 public:
  /// Plays in `world`, which `step` advances by one frame.
  ScriptedPlayer(Engine::World& world, std::function<void()> step);

  /// Draws the opening routes, one vehicle after another; the first touch starts the level.
  void Begin();
  /// Begins, then plays until the level is won or lost or `seconds` of play have passed.
  Battle::StateGame Play(float seconds = 120);

  /// Ground that a vehicle's middle keeps off: a middle and half-sizes along x and z.
  struct Box {
    Engine::Vec3 centre;
    Engine::Vec2 half;
  };

  /// A point of a touch: the world's unscaled time, seconds, and the ground point under it.
  struct Point {
    double t = 0;
    float x = 0;
    float z = 0;
  };
  /// Every touch made so far, each from its press to its release; the finger moves evenly between
  /// the points, a frame at a time.
  const std::vector<std::vector<Point>>& Strokes() const { return strokes_; }

  /// The route a vehicle is given toward its quarry, from its ground point, in ground points.
  std::vector<Engine::Vec3> RouteFor(const Battle::Agent& vehicle, bool useGates);

 private:
  /// Presses on the vehicle, drags along the route a frame a point, and lets go.
  void Draw(const Battle::Agent& vehicle, const std::vector<Engine::Vec3>& route);
  /// Routes every living vehicle that stands with no enemy in its range.
  void SendIdle();
  /// The living enemy nearest the middle of the force: all close in on one at a time.
  const Battle::Agent* Quarry() const;
  /// The nearest gate ahead that helps the vehicle and no other vehicle is on its way to; it is
  /// then claimed.
  const Battle::ZonaOne* GateFor(const Battle::Agent& vehicle);
  /// Evenly spaced route points along the corners, around what stands in the way.
  std::vector<Engine::Vec3> Path(std::vector<Engine::Vec3> corners,
                                 const Battle::ZonaOne* wanted) const;
  /// Whether the vehicle's shots reach the enemy from where it is, or from `from`: cover stops
  /// all but artillery.
  bool CanHit(const Battle::Agent& vehicle, const Battle::Agent& foe) const;
  bool CanHit(const Battle::Agent& vehicle, const Battle::Agent& foe, Engine::Vec3 from) const;
  /// What stands in the way: fixed solid things and the open gates but `wanted`.
  std::vector<Box> Obstacles(const Battle::ZonaOne* wanted) const;
  Engine::Vec2 PixelOf(Engine::Vec3 ground) const;
  Battle::StateGame State() const;
  /// The world's unscaled time, seconds.
  double Now() const;

  Engine::World& world_;
  std::function<void()> step_;
  /// Where a vehicle was last seen to be, and since when.
  struct Seen {
    Engine::Vec3 at;
    double since = 0;
  };
  std::map<const Battle::Agent*, Seen> seen_;
  /// The force is still gathering past the gates, until then at the latest.
  bool rallying_ = false;
  double rallyEnds_ = 0;
  std::vector<std::vector<Point>> strokes_;
  /// Gates that some vehicle is already on its way to.
  std::vector<const void*> claimed_;
};

}  // namespace Tests
