/*
 * Builds a scene of two facing armies as JSON text, loads it into a windowless world and starts
 * the fight, so that benchmarks can step it frame by frame. The constructor does all the setup in
 * a fixed order: scene, Init of the two managers, one frame, game start, thirty frames to settle,
 * then the driving orders. Afterwards Frame moves the battle on, and the counters read its state.
 */
#include "bench/battlefield.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <typeinfo>

#include "app/catalog.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/scene/time.h"
#include "game/combat/fire_mm.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"
#include "game/units/parts.h"
#include "tests/support/battle_frame.h"

namespace Bench {
namespace {

using Engine::Vec3;

/// A ground wide enough for a thousand vehicles, after the battle's frame.
constexpr const char* kGround = R"(,
  {"name": "Ground", "position": [0, -0.5, 0],
   "components": {"BoxCollider": {"size": [2000, 1, 2000]}}})";

constexpr std::array<const char*, 4> kKinds = {"tank", "art", "car", "truck"};
/// Units apart across a row and between rows: wider than the widest hull, with room to turn.
constexpr float kAcross = 8;
constexpr float kBetweenRows = 9;

template <class T>
T& Require(Engine::World& world) {
  // Throws at once if the scene lacks the component, so callers can use the reference unchecked.
  T* found = world.Find<T>();
  if (found == nullptr) throw Engine::Error("the battlefield has no {}", typeid(T).name());
  return *found;
}

}  // namespace

Battlefield::Battlefield(int count, float gap)
    : redirect_([this](Engine::Log::Level level, const std::string& message) {
        // The redirect is in place before the world is made, so errors during loading count too.
        if (level != Engine::Log::Level::Error) return;
        ++errors_;
        fmt::print(stderr, "error: {}\n", message);
      }) {
  world_ = std::make_unique<Engine::World>(App::CatalogOptions(CORVANE_SOURCE_ROOT));
  world_->GetProject().application.clear();

  // An odd count loses one: 101 gives 50 a side.
  const int side = count / 2;
  // A column is all of one kind, so that a faster vehicle never runs into a slower one ahead.
  const int columns = side <= 50 ? 10 : 25;
  // Each piece added after the frame starts with a comma, which keeps the list valid JSON.
  std::string objects = std::string(Tests::kBattleFrame) + kGround;
  for (int i = 0; i < side; ++i) {
    // Centres the columns on x = 0: ten of them run from -36 to 36. Vehicle 13 stands in column 3,
    // row 1, at x = -12.
    const float x =
        (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * kAcross;
    const int rowIndex = i / columns;
    const float row = static_cast<float>(rowIndex) * kBetweenRows;
    for (const bool isPlayer : {true, false}) {
      // Rows stack away from the middle: the players' front row is at z = 0 and the enemy's at z =
      // gap.
      const float z = isPlayer ? -row : gap + row;
      objects += fmt::format(
          R"(, {{"template": "templates/vehicles/{}_{}.json", "name": "{}{}",
                 "position": [{}, 0, {}], "rotation": [0, {}, 0]}})",
          kKinds[static_cast<std::size_t>(i % columns) % kKinds.size()], isPlayer ? "pl" : "enemy",
          isPlayer ? "Pl" : "Enemy", i, x, z, isPlayer ? 0 : 180);
    }
  }
  world_->GetAssets().Provide("scenes/battlefield.json", "{\"objects\": [" + objects + "]}");
  world_->LoadScene(std::string("scenes/battlefield.json"));

  auto& registry = Require<Battle::AgentMM>(*world_);
  shots_ = &Require<Battle::FireMM>(*world_);
  registry.Init();
  shots_->Init();
  Frame();
  Require<Battle::GameManager>(*world_).GameBegin();
  registry.GoGoGo();
  for (int i = 0; i < 30; ++i) Frame();

  // Gathered once; units that appear later are not counted by UnitsAlive.
  units_ = world_->FindAll<Battle::Agent>();
  for (const auto& unit : units_) {
    if (!unit->isPl) continue;
    const Vec3 at = unit->Get_posCenter_Bottom();
    // With a gap of 20, a unit at z = 0 is sent to z = 80, 60 past the enemy's front row, so the
    // armies drive into each other.
    unit->agentMove->LetsGo(Vec3(at.x, 0, at.z + gap + 60));
  }
}

Battlefield::~Battlefield() = default;

void Battlefield::Frame() { world_->Step(Engine::Time::kPhysicsStep); }

int Battlefield::ShotsInFlight() const {
  return static_cast<int>(shots_->listInfiFire_activ.size());
}

// The handle is tested first, because a unit's object may be gone by now; such a unit counts as
// dead.
int Battlefield::UnitsAlive() const {
  return static_cast<int>(std::count_if(units_.begin(), units_.end(),
                                        [](const auto& unit) { return unit && unit->isAlive; }));
}

}  // namespace Bench
