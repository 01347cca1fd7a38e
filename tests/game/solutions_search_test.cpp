#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/base/enum_names.h"
#include "game/units/agent.h"
#include "tests/game/solutions.h"

namespace Tests {
namespace {

class RouteSearch : public SolutionTest {};

// A tool for whoever balances a level, not a check: it plays each candidate of the file named by
// CORVANE_ROUTES ({"levels": {"3": [candidate, ...]}}, each candidate a list of strokes as in
// solutions.json) on ten seeds and prints how each run ended. Run it with
// --gtest_also_run_disabled_tests --gtest_filter='*RouteSearch*'.
TEST_F(RouteSearch, DISABLED_PlaysCandidateRoutes) {
  const char* path = std::getenv("CORVANE_ROUTES");
  if (path == nullptr) GTEST_SKIP() << "CORVANE_ROUTES names no file of candidate routes";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  const nlohmann::json candidates = nlohmann::json::parse(file);
  const char* seedsText = std::getenv("CORVANE_SEEDS");
  const int seeds = seedsText != nullptr ? std::atoi(seedsText) : 10;
  if (const char* frame = std::getenv("CORVANE_FRAME")) playFrame = std::stof(frame);
  for (const auto& [name, list] : candidates.at("levels").items()) {
    const int level = std::stoi(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::vector<Stroke> strokes = StrokesOf(level, list[i]);
      int wins = 0;
      std::string runs;
      for (int seed = 1; seed <= seeds; ++seed) {
        // Every few seconds of the first seed's run, where each unit is and what health it has.
        const char* every = std::getenv("CORVANE_TRACE");
        double traced = 0;
        onFrame = [&] {
          if (every == nullptr || seed != 1 || Now() < traced + std::atof(every)) return;
          traced = Now();
          std::string line = fmt::format("  t {:.0f}:", Now());
          for (const auto* list : {&Registry().ListAgentPL, &Registry().ListAgentEnemy})
            for (const Handle<Agent>& unit : *list)
              if (unit && unit->isAlive)
                line +=
                    fmt::format(" {}{}({:.0f},{:.0f}){:.0f}", unit->isPl ? "+" : "-",
                                NameOf(unit->typeArm).substr(0, 1), unit->Get_posCenter_Bottom().x,
                                unit->Get_posCenter_Bottom().z, unit->health);
          std::cout << line << "\n";
        };
        const Outcome outcome = Play(level, strokes, static_cast<std::uint64_t>(seed));
        wins += outcome.won ? 1 : 0;
        int players = 0;
        int enemies = 0;
        for (const Handle<Agent>& unit : Registry().ListAgentPL)
          players += unit && unit->isAlive ? 1 : 0;
        for (const Handle<Agent>& unit : Registry().ListAgentEnemy)
          enemies += unit && unit->isAlive ? 1 : 0;
        if (seed == 1 && std::getenv("CORVANE_VERBOSE")) {
          for (const auto* list : {&Registry().ListAgentPL, &Registry().ListAgentEnemy})
            for (const Handle<Agent>& unit : *list)
              if (unit && unit->isAlive)
                std::cout << fmt::format("  {} {} at ({:.1f}, {:.1f}) health {:.0f}\n",
                                         unit->isPl ? "player" : "enemy", NameOf(unit->typeArm),
                                         unit->Get_posCenter_Bottom().x,
                                         unit->Get_posCenter_Bottom().z, unit->health);
        }
        runs += fmt::format(" {}{:.0f}({}:{})", outcome.won ? 'W' : (outcome.lost ? 'L' : '-'),
                            outcome.seconds, players, enemies);
      }
      std::cout << fmt::format("level {} candidate {}: {}/{}{}\n", level, i, wins, seeds, runs);
    }
  }
}

}  // namespace
}  // namespace Tests
