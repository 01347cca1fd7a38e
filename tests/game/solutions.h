#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/level_test.h"

namespace Tests {

/// A point of a finger's route: where it is on the ground at a time.
struct TimedPoint {
  float t = 0;  ///< Seconds since the level scene loaded.
  float x = 0;  ///< Ground x, units.
  float z = 0;  ///< Ground z, units.
};

/// One touch: pressed at the first point, dragged through the others (the finger moves evenly
/// between them, a step each frame) and lifted at the last.
using Stroke = std::vector<TimedPoint>;

/// How a played level ended.
struct Outcome {
  bool won = false;
  bool lost = false;
  /// From the first touch to the end of the level, or to the end of the play if it never ended.
  float seconds = 0;
};

/// Reads a level's strokes, each a list of [t, x, z]. Throws for a stroke that is empty, goes back
/// in time or begins before the one before it has ended: the touch service follows one finger.
std::vector<Stroke> StrokesOf(int level, const nlohmann::json& strokes);
/// The kept solutions of tests/game/solutions.json: each level's strokes, by level number.
const std::map<int, std::vector<Stroke>>& Solutions();
/// The levels that have a kept solution, in order.
std::vector<int> LevelsSolved();
/// The scene of a level number: "level_07"; every level after the last scene replays it.
std::string SceneOfLevel(int level);

/// Plays levels as a player would, through the touch service, with no window and big fixed frames.
class SolutionTest : public LevelTest {
 protected:
  /// Each frame of play is this long by default; the physics still steps at its own fixed step
  /// inside it.
  static constexpr float kPlayFrame = 0.05f;
  /// A level that has not ended this long after the last stroke counts as neither won nor lost.
  static constexpr float kPlayLimit = 90;

  /// Loads the level's scene in a new world seeded with `seed`, on a fresh save; returns when it
  /// loaded, in the world's unscaled time.
  double LoadFresh(int level, std::uint64_t seed);
  /// Loads the level's scene in a new world seeded with `seed`, and plays the strokes.
  Outcome Play(int level, const std::vector<Stroke>& strokes, std::uint64_t seed);
  /// Plays the strokes on the level that is running, whose scene loaded `loadedAt` seconds into
  /// the world's unscaled time, until it ends or `limit` seconds after the last stroke.
  Outcome PlayRunning(const std::vector<Stroke>& strokes, double loadedAt,
                      float limit = kPlayLimit);
  /// Steps play frames until the condition holds; false if it has not after `seconds`.
  bool PlayUntil(const std::function<bool()>& condition, float seconds);
  double Now() { return GetWorld().GetTime().Now(Clock::Unscaled); }

  /// The length of each frame of play, seconds.
  float playFrame = kPlayFrame;
  /// Called after each frame of play, to watch a run.
  std::function<void()> onFrame;
};

}  // namespace Tests
