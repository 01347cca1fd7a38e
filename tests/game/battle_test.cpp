#include "tests/game/battle_test.h"

#include <fmt/format.h>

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
  const std::string level = R"(
    {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Play"]}},
     "children": [{"name": "Play", "components": {"SceneState": {}}},
                  {"name": "Begin", "components": {"ObjectContext": {}, "SceneState": {"updateParentState": true}}}]},
    {"template": "templates/services/level_services.json"},
    {"template": "templates/services/arms.json"},
    {"name": "Pool", "components": {"PoolManager": {}}, "children": [
      {"template": "templates/pool/raketa1.json"}, {"template": "templates/pool/raketa_car.json"},
      {"template": "templates/pool/boom1.json"}, {"template": "templates/pool/smoke1.json"},
      {"template": "templates/pool/empty.json"}, {"template": "templates/pool/podsvet_red.json"}]},
    {"name": "Game", "components": {
      "GameManager": {"StateBegin": "@Begin"},
      "AgentMM": {"agentsPL": ["templates/vehicles/tank_pl.json", "templates/vehicles/art_pl.json",
                               "templates/vehicles/car_pl.json",
                               "templates/vehicles/truck_pl.json"]},
      "FireMM": {}}},
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": {"BoxCollider": {"size": [400, 1, 400]}}})";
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
