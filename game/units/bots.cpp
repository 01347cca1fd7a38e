/*
 * Runs a chasing bot as a loop that lasts while the game state is `Game`: wait, list the player's
 * units, pick the nearest in range, order a drive. The subclasses supply only the range for each
 * vehicle type. Distances stay squared until a quarry is chosen, and the root is taken once for
 * the goal.
 */
#include "game/units/bots.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/codecs.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"

namespace Battle {

namespace {

/// How far short of its quarry a bot stops, units.
constexpr float kHoldDistance = 10;

}  // namespace

void BotChase::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("gameManager", gameManager);
  fields.Inject("agentMM", agentMM);
}

Task BotChase::BotLife() {
  const CancellationToken token = cts.Renew();
  co_await Until([this] { return gameManager->stateGame == StateGame::Game; }, token);
  while (gameManager->stateGame == StateGame::Game) {
    co_await Delay(0.2f, token);
    agentMM->Get_AgentsPL(listAgent);
    const Vec3 from = agent->Get_posCenter_Bottom();
    Handle<Agent> quarry;
    float best = 0;
    // From the end, so that of two equally near the later one wins.
    for (auto it = listAgent.rbegin(); it != listAgent.rend(); ++it) {
      if (!*it) continue;
      const std::optional<float> limit = ChaseLimit((*it)->typeArm);
      const float d2 = DistanceSquared((*it)->Get_posCenter_Bottom(), from);
      // The limit itself is out of range.
      if (!limit || d2 >= *limit) continue;
      if (!quarry || d2 < best) {
        quarry = *it;
        best = d2;
      }
    }
    if (!quarry) continue;
    const Vec3 to = quarry->Get_posCenter_Bottom();
    const float d = std::sqrt(best);
    // From 30 units away the goal lies 20 along the line; from 6 the factor is negative and the
    // bot backs off 4.
    const Vec3 goal = d > kTinyLength ? from + (to - from) * ((d - kHoldDistance) / d) : to;
    agent->agentMove->LetsGo(goal);
    co_await Delay(1, token);
  }
}

std::optional<float> Bot_Car::ChaseLimit(TypeArm typeArm) const {
  switch (typeArm) {
    case TypeArm::Tank:
      // Squares of the ranges: 35 here, then 40 and 25.
      return 1225.0f;
    case TypeArm::Art:
      return 1600.0f;
    case TypeArm::Car:
    case TypeArm::Truck:
      return 625.0f;
    default:
      throw std::out_of_range(
          fmt::format("{}: no chase distance for {}", Describe(), NameOf(typeArm)));
  }
}

std::optional<float> Bot_Tank::ChaseLimit(TypeArm typeArm) const {
  if (typeArm == TypeArm::Art) return 1600.0f;
  // Other types are passed over at any distance.
  return std::nullopt;
}

}  // namespace Battle
