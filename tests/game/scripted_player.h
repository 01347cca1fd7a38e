#pragma once

#include <functional>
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
/// and gates on the field, sends each vehicle through a gate that helps it and on toward the enemy
/// its type beats, keeping clear of the gates that would not help, and sends every vehicle that
/// stands idle toward the nearest enemy left.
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

  /// The route a vehicle is given toward its quarry, from its ground point, in ground points.
  std::vector<Engine::Vec3> RouteFor(const Battle::Agent& vehicle, bool useGates);

 private:
  /// Presses on the vehicle, drags along the route a frame a point, and lets go.
  void Draw(const Battle::Agent& vehicle, const std::vector<Engine::Vec3>& route);
  /// Routes every living vehicle that stands with no enemy in its range.
  void SendIdle();
  /// What stands in the way: fixed solid things and the open gates but `wanted`.
  std::vector<Box> Obstacles(const Battle::ZonaOne* wanted) const;
  Engine::Vec2 PixelOf(Engine::Vec3 ground) const;
  Battle::StateGame State() const;

  Engine::World& world_;
  std::function<void()> step_;
  /// Gates that some vehicle is already on its way to.
  std::vector<const void*> claimed_;
};

}  // namespace Tests
