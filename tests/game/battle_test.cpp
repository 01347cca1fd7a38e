/*
 * Builds battle levels as JSON text: Unit and Wall return object fragments, LoadLevel joins them
 * to the shared frame and initialises the services, and Begin, called after it, starts play.
 */
#include "tests/game/battle_test.h"

#include <fmt/format.h>

#include "tests/support/battle_frame.h"

namespace Tests {

std::string BattleTest::Unit(const std::string& name, const std::string& kind, Vec3 at, float yaw) {
  return fmt::format(
      R"({{"template": "templates/vehicles/{}.json", "name": "{}", "position": [{}, {}, {}],
           "rotation": [0, {}, 0]}})",
      kind, name, at.x, at.y, at.z, yaw);
}

std::string BattleTest::Wall(Vec3 at, Vec3 size) {
  return fmt::format(
      R"({{"name": "Wall", "layer": "DefaultStopRaketa", "position": [{}, {}, {}],
           "components": {{"BoxCollider": {{"size": [{}, {}, {}]}}}}}})",
      at.x, at.y, at.z, size.x, size.y, size.z);
}

void BattleTest::LoadLevel(const std::string& objects) {
  // The box is 1 thick and centred at -0.5, so its top lies at y 0.
  const std::string level = std::string(kBattleFrame) + R"(,
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": {"BoxCollider": {"size": [400, 1, 400]}}})";
  // The comma is added only when objects follow, as JSON allows none before the closing bracket.
  LoadObjects("[" + level + (objects.empty() ? "" : ", " + objects) + "]");
  Registry().Init();
  Shots().Init();
  Step();
}

void BattleTest::Begin() {
  State().GameBegin();
  Registry().GoGoGo();
}

}  // namespace Tests
