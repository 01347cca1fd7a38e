#pragma once

#include <string>

#include "game/combat/fire_mm.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"
#include "tests/support/world_test.h"

namespace Tests {

using Battle::Agent;
using Battle::AgentMM;
using Battle::FireMM;
using Battle::GameManager;
using Battle::StateGame;
using Battle::StatusAgenta;
using Battle::TypeArm;

/// A level with the shipped services, pools, arms tables and vehicle templates on flat ground, and
/// whatever units a test places.
class BattleTest : public WorldTest {
 protected:
  /// A unit of a shipped template ("tank_pl", "car_enemy", ...) at a point, facing along its yaw.
  static std::string Unit(const std::string& name, const std::string& kind, Vec3 at, float yaw = 0);
  /// A wall that stops vehicles and direct fire.
  static std::string Wall(Vec3 at, Vec3 size);

  /// Loads the level with those objects and initialises the registry and the shots, as the
  /// mission does at its start.
  void LoadLevel(const std::string& objects);
  /// The first touch: play begins and every unit is released.
  void Begin();

  Agent& Unit(std::string_view name) { return The<Agent>(name); }
  AgentMM& Registry() { return The<AgentMM>("Game"); }
  GameManager& State() { return The<GameManager>("Game"); }
  FireMM& Shots() { return The<FireMM>("Game"); }
};

}  // namespace Tests
