#pragma once

namespace Tests {

/// What every level holds around its units and ground, as the mission sets it up: the state
/// stack, the level's services and arms tables, the shot pool and the game's managers. Objects of
/// a scene file's list, without the brackets.
constexpr const char* kBattleFrame = R"(
  {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Play"]}},
   "children": [{"name": "Play", "components": {"SceneState": {}}},
                {"name": "Begin", "components": {"ObjectContext": {},
                                                 "SceneState": {"updateParentState": true}}}]},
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
    "FireMM": {}}})";

}  // namespace Tests
