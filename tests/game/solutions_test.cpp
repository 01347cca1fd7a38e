#include "tests/game/solutions.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

#include "game/units/agent_pl.h"

namespace Tests {
namespace {

/// Ten seeds, as a player replaying a level meets ten different runs of its random draws.
constexpr int kSeeds = 10;
/// Every other seed plays at this frame length, nearer the real program's: a route that wins at
/// only one frame length wins by luck.
constexpr float kShortFrame = 1.0f / 30;

class KeptSolution : public SolutionTest, public testing::WithParamInterface<int> {};

// Each level's kept route wins it on nine seeds of ten at least, at two frame lengths: it has
// margin, not luck.
TEST_P(KeptSolution, WinsNineSeedsOfTen) {
  const int level = GetParam();
  int wins = 0;
  float winSeconds = 0;
  float fastest = 1e9f;
  float slowest = 0;
  std::string lost;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    playFrame = seed % 2 == 1 ? kPlayFrame : kShortFrame;
    const Outcome outcome = Play(level, Solutions().at(level), seed);
    if (outcome.won) {
      ++wins;
      winSeconds += outcome.seconds;
      fastest = std::min(fastest, outcome.seconds);
      slowest = std::max(slowest, outcome.seconds);
    } else {
      lost += fmt::format(" {}{}", seed, outcome.lost ? "" : " (unfinished)");
    }
  }
  const float mean = wins > 0 ? winSeconds / static_cast<float>(wins) : 0;
  std::cout << fmt::format("level {:2}: {:2}/{} wins, mean {:.1f} s ({:.1f} to {:.1f})", level,
                           wins, kSeeds, mean, wins > 0 ? fastest : 0, slowest)
            << (lost.empty() ? "" : ", not won on seeds" + lost) << "\n";
  EXPECT_GE(wins, kSeeds - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, KeptSolution, testing::ValuesIn(LevelsSolved()),
                         [](const testing::TestParamInfo<int>& info) {
                           return fmt::format("Level{:02d}", info.param);
                         });

class TappingToStart : public SolutionTest, public testing::WithParamInterface<int> {};

// A tap on empty ground starts play; then each vehicle is tapped where it stands, a route of no
// length. Nothing drives, and no level may be won that way.
TEST_P(TappingToStart, WinsNoLevel) {
  const int level = GetParam();
  options.seed = 1;
  GetWorld().LoadScene(SceneOfLevel(level));
  const double loadedAt = Now();
  Step(1, kPlayFrame);
  std::vector<Stroke> taps{{{0.5f, 0, 0}}};
  float t = 1;
  for (const Handle<Agent>& unit : Registry().ListAgentPL) {
    const Vec3 at = unit->Get_posCenter_Bottom();
    taps.push_back({{t, at.x, at.z}});
    t += 0.3f;
  }
  const Outcome outcome = PlayRunning(taps, loadedAt, 60);
  EXPECT_NE(State().stateGame, StateGame::BeginSkrin) << "the first tap starts play";
  EXPECT_FALSE(outcome.won) << "level " << level << " was won in " << outcome.seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, TappingToStart, testing::Range(1, 21),
                         [](const testing::TestParamInfo<int>& info) {
                           return fmt::format("Level{:02d}", info.param);
                         });

class Seeds : public SolutionTest {};

// The ten-seed table means something only if the seed alone decides a run.
TEST_F(Seeds, TheSameSeedRepeatsARun) {
  const int level = LevelsSolved().back();
  const Outcome first = Play(level, Solutions().at(level), 7);
  const Outcome again = Play(level, Solutions().at(level), 7);
  EXPECT_EQ(first.won, again.won);
  EXPECT_FLOAT_EQ(first.seconds, again.seconds);
}

}  // namespace
}  // namespace Tests
