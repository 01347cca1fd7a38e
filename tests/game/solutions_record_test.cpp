#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "game/units/agent.h"
#include "tests/game/scripted_player.h"
#include "tests/game/solutions.h"

namespace Tests {
namespace {

class RecordRoutes : public SolutionTest {};

/// The levels that CORVANE_LEVELS names ("11,12"); none if it is not set.
std::vector<int> NamedLevels() {
  std::vector<int> levels;
  if (const char* names = std::getenv("CORVANE_LEVELS")) {
    std::stringstream list(names);
    for (std::string name; std::getline(list, name, ',');) levels.push_back(std::stoi(name));
  }
  return levels;
}

// A tool for whoever balances a level, not a check: the scripted player plays each level named by
// CORVANE_LEVELS ("11,12") on seed 1, its touches are kept as timed strokes, and those strokes are
// then played blind on ten seeds. It prints how each run ended and the strokes, ready for
// solutions.json. Run it with --gtest_also_run_disabled_tests --gtest_filter='*RecordRoutes*'.
TEST_F(RecordRoutes, DISABLED_RecordsTheScriptedPlayersTouches) {
  const std::vector<int> levels = NamedLevels();
  if (levels.empty()) GTEST_SKIP() << "CORVANE_LEVELS names no level";
  for (const int level : levels) {
    const double loadedAt = LoadFresh(level, 1);
    Step(1, kPlayFrame);
    ScriptedPlayer player(GetWorld(), [this] { Step(1, kPlayFrame); });
    const StateGame end = player.Play(kPlayLimit);

    // Each time a little early, so that a replay's frame at that moment counts it as come.
    nlohmann::json strokes = nlohmann::json::array();
    for (const auto& stroke : player.Strokes()) {
      nlohmann::json points = nlohmann::json::array();
      for (const ScriptedPlayer::Point& p : stroke)
        points.push_back({std::max(0.0, std::round((p.t - loadedAt - 0.005) * 1000) / 1000),
                          std::round(static_cast<double>(p.x) * 10) / 10,
                          std::round(static_cast<double>(p.z) * 10) / 10});
      strokes.push_back(points);
    }
    // Rounding the points moves them a little: the replay plays what is printed.
    const std::vector<Stroke> kept = StrokesOf(level, strokes);
    int wins = 0;
    std::string runs;
    for (int seed = 1; seed <= 10; ++seed) {
      const Outcome outcome = Play(level, kept, static_cast<std::uint64_t>(seed));
      wins += outcome.won ? 1 : 0;
      runs +=
          fmt::format(" {}{:.0f}", outcome.won ? 'W' : (outcome.lost ? 'L' : '-'), outcome.seconds);
    }
    std::cout << fmt::format("level {}: played {}, replayed {}/10:{}\n", level,
                             end == StateGame::Win ? "won" : "not won", wins, runs)
              << fmt::format("  \"{}\": {},\n", level, strokes.dump());
  }
}

// The same levels played carelessly: every vehicle is sent straight at the enemy nearest it, one
// after another from the start. A level that this wins teaches nothing.
TEST_F(RecordRoutes, DISABLED_DrivesStraightAtTheEnemy) {
  const std::vector<int> levels = NamedLevels();
  if (levels.empty()) GTEST_SKIP() << "CORVANE_LEVELS names no level";
  for (const int level : levels) {
    int wins = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      const double loadedAt = LoadFresh(level, static_cast<std::uint64_t>(seed));
      Step(1, kPlayFrame);
      std::vector<Stroke> strokes;
      float t = 0.1f;
      for (const Handle<Agent>& unit : Registry().ListAgentPL) {
        const Vec3 at = unit->Get_posCenter_Bottom();
        Handle<Agent> foe;
        Registry().Get_AGENTClose(at, foe, false, 1e9f);
        if (!foe) continue;
        const Vec3 to = foe->Get_posCenter_Bottom();
        strokes.push_back({{t, at.x, at.z}, {t + 1, to.x, to.z}});
        t += 1.2f;
      }
      wins += PlayRunning(strokes, loadedAt).won ? 1 : 0;
    }
    std::cout << fmt::format("level {}: straight at the enemy wins {}/10\n", level, wins);
  }
}

}  // namespace
}  // namespace Tests
