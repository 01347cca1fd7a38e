#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/inject/container.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/services/data_main/i_data_main_manager.h"
#include "game/game_names.h"

namespace Battle {

class AgentMM;

/// Builds a generated level when it starts: one of its terrains, then gates, enemies and props at
/// random free places inside three areas. The saved `enemyGeneration` sets how many enemies.
class Genegation : public AbstractBehaviour {
 public:
  /// One kind of placed object: its variants, and the half-width of ground it needs.
  struct Item {
    std::vector<Handle<Object>> gobS;
    float radius = 1;
    void DeclareFields(Fields& fields);
  };

  /// Tries for a free place before an object is left out.
  static constexpr int kTries = 20;
  /// The most enemies a level places, whatever a damaged store asks for.
  static constexpr int kMaxEnemies = 40;

  void DeclareFields(Fields& fields) override;

  /// Generates the level. Called once, after the unit registry is ready.
  void Init();
  /// A free place between the corners' x and z for a square of half-width `radius`: nothing may
  /// stand above it higher than 0.1. None after 20 taken places.
  std::optional<Vec3> Get_pos(Vec3 min, Vec3 max, float radius);
  /// The enemies that a saved count asks for: its floor, within 0 and `kMaxEnemies`.
  static int EnemyCount(float enemyGeneration);
  /// A count drawn from an editor range: from x up to y - 1, or x when the range is empty.
  static int CountIn(Vec2i range);

  /// What the last `Init` made, in order: gates, enemies, props.
  const std::vector<Handle<Object>>& Placed() const { return placed; }

 private:
  /// Places `count` objects of random kinds between the corners; enemies join the registry.
  void PlaceMany(int count, const std::vector<Item>& items, const Handle<Object>& min,
                 const Handle<Object>& max, bool isEnemy);

  Handle<Container> diContainer;
  Handle<IDataMainManager> dataMainManager;
  Handle<AgentMM> agentMM;
  std::vector<Handle<Object>> terrainS;
  Vec2i countZona{0, 0};
  Handle<Object> metaka_forZona_min;
  Handle<Object> metaka_forZona_max;
  std::vector<Item> ItemZonaS;
  Handle<Object> metaka_forENEMY_min;
  Handle<Object> metaka_forENEMY_max;
  std::vector<Item> ItemENEMYS;
  Vec2i countPROP{0, 0};
  Handle<Object> metaka_forPROP_min;
  Handle<Object> metaka_forPROP_max;
  std::vector<Item> ItemPROPS;
  std::vector<Handle<Object>> placed;
};

}  // namespace Battle
