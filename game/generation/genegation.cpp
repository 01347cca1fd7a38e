/*
 * Fills a generated level in one pass: `Init` switches on one random terrain, then runs
 * `PlaceMany` for gates, enemies and props in turn. `PlaceMany` draws a kind for each object, asks
 * `Get_pos` for free ground wide enough for it, and creates a random variant there. The order
 * gives priority, since each group must fit around what already stands. Created enemies are also
 * handed to `agentMM`, which is why that registry must be ready first.
 */
#include "game/generation/genegation.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/core/rand.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"

namespace Battle {

namespace {
/// The casts come down from this height to 0.1 above the ground, which they never meet.
constexpr float kCastHeight = 1000;
constexpr float kCastFloor = 0.1f;
}  // namespace

void Genegation::Item::DeclareFields(Fields& fields) {
  fields.Data("gobS", gobS);
  fields.Data("radius", radius);
}

void Genegation::DeclareFields(Fields& fields) {
  fields.Inject("diContainer", diContainer);
  fields.Inject("dataMainManager", dataMainManager);
  fields.Inject("agentMM", agentMM);
  fields.Data("terrainS", terrainS);
  fields.Data("countZona", countZona);
  fields.Data("metaka_forZona_min", metaka_forZona_min);
  fields.Data("metaka_forZona_max", metaka_forZona_max);
  fields.Data("ItemZonaS", ItemZonaS);
  fields.Data("metaka_forENEMY_min", metaka_forENEMY_min);
  fields.Data("metaka_forENEMY_max", metaka_forENEMY_max);
  fields.Data("ItemENEMYS", ItemENEMYS);
  fields.Data("countPROP", countPROP);
  fields.Data("metaka_forPROP_min", metaka_forPROP_min);
  fields.Data("metaka_forPROP_max", metaka_forPROP_max);
  fields.Data("ItemPROPS", ItemPROPS);
}

int Genegation::EnemyCount(float enemyGeneration) {
  // The test is negated because every comparison with NaN is false, so NaN ends here too. The cap
  // comes before the cast, as converting a float too large for an int is undefined. So 0.8 gives
  // 0, 3.6 gives 3 and 500 gives 40.
  if (!(enemyGeneration >= 1)) return 0;  // Also a count that is not a number.
  if (enemyGeneration >= static_cast<float>(kMaxEnemies)) return kMaxEnemies;
  return static_cast<int>(std::floor(enemyGeneration));
}

int Genegation::CountIn(Vec2i range) {
  // The upper end is excluded: (3, 6) gives 3, 4 or 5, while (4, 4) gives 4 and (-2, -2) gives 0.
  return range.y > range.x ? Rand::Int(range.x, range.y) : std::max(range.x, 0);
}

void Genegation::Init() {
  placed.clear();
  if (!terrainS.empty()) {
    const int t = Rand::Int(static_cast<int>(terrainS.size()));
    for (std::size_t i = 0; i < terrainS.size(); ++i)
      if (terrainS[i]) terrainS[i]->SetActive(static_cast<int>(i) == t);
  }
  PlaceMany(CountIn(countZona), ItemZonaS, metaka_forZona_min, metaka_forZona_max, false);
  const float enemyGeneration =
      dataMainManager->GetDataMainAs<float>(DataMainPeremen::enemyGeneration);
  PlaceMany(EnemyCount(enemyGeneration), ItemENEMYS, metaka_forENEMY_min, metaka_forENEMY_max,
            true);
  PlaceMany(CountIn(countPROP), ItemPROPS, metaka_forPROP_min, metaka_forPROP_max, false);
}

void Genegation::PlaceMany(int count, const std::vector<Item>& items, const Handle<Object>& min,
                           const Handle<Object>& max, bool isEnemy) {
  // An empty list must stop here, because the draw below needs at least one item to choose from.
  if (items.empty() || !min || !max) return;
  for (int i = 0; i < count; ++i) {
    const Item& item = items[static_cast<std::size_t>(Rand::Int(static_cast<int>(items.size())))];
    const std::optional<Vec3> place = Get_pos(min->Position(), max->Position(), item.radius);
    // A skipped object still uses up its turn, so a crowded area ends with fewer than `count`
    // objects.
    if (!place || item.gobS.empty()) continue;
    const Handle<Object>& variant =
        item.gobS[static_cast<std::size_t>(Rand::Int(static_cast<int>(item.gobS.size())))];
    if (!variant) continue;
    Placement placement;
    placement.position = *place;
    placement.rotation = kNoRotation;
    Object& made = diContainer->Instantiate(*variant, placement);
    placed.emplace_back(&made);
    if (isEnemy)
      if (Agent* agent = made.Get<Agent>()) agentMM->AddNewAgent(*agent);
  }
}

// Every query brings the simulation up to date first, so what was placed a moment ago already
// blocks the next place.
std::optional<Vec3> Genegation::Get_pos(Vec3 min, Vec3 max, float radius) {
  Physics& physics = GetWorld().Get<Physics>();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const float x = Rand::Float(min.x, max.x);
    const float z = Rand::Float(min.z, max.z);
    // The cube's centre starts at 1000 and travels 1000 - 0.1 - `radius`, so its lower face stops
    // at 0.1. With a radius of 1 it travels 998.9 and ends centred at 1.1. The corners' heights
    // play no part, and the place returned is at height 0.
    const std::optional<RaycastHit> hit =
        physics.BoxCast(Vec3(x, kCastHeight, z), Vec3(radius), -kUp, kNoRotation,
                        kCastHeight - kCastFloor - radius);
    if (!hit) return Vec3(x, 0, z);
  }
  return std::nullopt;
}

}  // namespace Battle
