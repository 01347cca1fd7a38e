/*
 * Kept routes are read from JSON, checked, and replayed as touches on a running level. Times in a
 * stroke count from the scene's load, so LoadFresh returns that moment and PlayRunning subtracts
 * it from the clock. The replay is closed to feedback: it looks at the clock and at whether the
 * level has ended, never at where the vehicles are. StrokesOf guards what the replay relies on,
 * since FingerAt and PlayRunning take the first and last point of a stroke without checking that
 * there is one.
 */
#include "tests/game/solutions.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/flow/scene_begin_c.h"

namespace Tests {

namespace {

TimedPoint PointOf(const nlohmann::json& point) {
  if (!point.is_array() || point.size() != 3)
    throw std::runtime_error("a route point is [t, x, z]: " + point.dump());
  return {point[0].get<float>(), point[1].get<float>(), point[2].get<float>()};
}

}  // namespace

// Each stroke must have a point, run forward in time and begin after the one before has ended:
// the touch service follows one finger.
std::vector<Stroke> StrokesOf(int level, const nlohmann::json& strokes) {
  std::vector<Stroke> read;
  // Carried over from stroke to stroke, which is what keeps them from overlapping: after a stroke
  // that ends at 2.0, one that starts at 1.9 throws and one that starts at 2.0 passes. Starting at
  // 0 also refuses negative times.
  float end = 0;
  for (const nlohmann::json& points : strokes) {
    Stroke stroke;
    for (const nlohmann::json& point : points) stroke.push_back(PointOf(point));
    if (stroke.empty()) throw std::runtime_error(fmt::format("level {}: an empty stroke", level));
    for (const TimedPoint& point : stroke) {
      if (point.t < end)
        throw std::runtime_error(
            fmt::format("level {}: a stroke goes back in time at {}", level, point.t));
      end = point.t;
    }
    read.push_back(std::move(stroke));
  }
  return read;
}

namespace {

std::map<int, std::vector<Stroke>> ReadSolutions() {
  std::ifstream file(SourceFolder() / "tests/game/solutions.json");
  if (!file) throw std::runtime_error("tests/game/solutions.json cannot be read");
  const nlohmann::json kept = nlohmann::json::parse(file);
  std::map<int, std::vector<Stroke>> solutions;
  for (const auto& [name, strokes] : kept.at("levels").items()) {
    const int level = std::stoi(name);
    solutions[level] = StrokesOf(level, strokes);
  }
  return solutions;
}

Vec3 Ground(const TimedPoint& point) { return {point.x, 0, point.z}; }

// Where the finger is at `t`: evenly between the points on either side.
Vec3 FingerAt(const Stroke& stroke, double t) {
  if (t <= stroke.front().t) return Ground(stroke.front());
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    const TimedPoint& a = stroke[i - 1];
    const TimedPoint& b = stroke[i];
    if (t > b.t) continue;
    const float share = b.t > a.t ? static_cast<float>((t - a.t) / (b.t - a.t)) : 1.0f;
    return Ground(a) + (Ground(b) - Ground(a)) * share;
  }
  return Ground(stroke.back());
}

}  // namespace

const std::map<int, std::vector<Stroke>>& Solutions() {
  // Read at the first call and kept until the program ends, so references into it stay valid. If
  // reading throws, nothing is kept and the next call reads again.
  static const std::map<int, std::vector<Stroke>> solutions = ReadSolutions();
  return solutions;
}

std::vector<int> LevelsSolved() {
  std::vector<int> levels;
  for (const auto& [level, strokes] : Solutions()) levels.push_back(level);
  return levels;
}

std::string SceneOfLevel(int level) {
  return fmt::format("level_{:02d}", Battle::SceneBegin_C::SceneOfLevel(level));
}

double SolutionTest::LoadFresh(int level, std::uint64_t seed) {
  // Each run starts from a fresh save: a win on a generated level raises the saved enemy count.
  DropWorld();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  options.seed = seed;
  GetWorld().LoadScene(SceneOfLevel(level));
  return Now();
}

Outcome SolutionTest::Play(int level, const std::vector<Stroke>& strokes, std::uint64_t seed) {
  return PlayRunning(strokes, LoadFresh(level, seed));
}

Outcome SolutionTest::PlayRunning(const std::vector<Stroke>& strokes, double loadedAt,
                                  float limit) {
  const auto ended = [this] {
    return State().stateGame == StateGame::Win || State().stateGame == StateGame::Lost;
  };
  const float lastTouch = strokes.empty() ? 0 : strokes.back().back().t;
  std::optional<double> touchedAt;
  std::size_t next = 0;
  bool pressed = false;
  bool atEnd = false;
  // One event a frame, as a finger gives: press, moves, the last point, then the lift.
  while (!ended()) {
    const double t = Now() - loadedAt;
    if (!pressed && next < strokes.size() && t >= strokes[next].front().t) {
      if (!touchedAt) touchedAt = Now();
      Down(PixelOf(Ground(strokes[next].front())));
      pressed = true;
      atEnd = false;
    } else if (pressed && atEnd) {
      Up(PixelOf(Ground(strokes[next].back())));
      pressed = false;
      ++next;
    } else if (pressed) {
      atEnd = t >= strokes[next].back().t;
      Move(PixelOf(FingerAt(strokes[next], t)));
    } else if (next == strokes.size() && t > lastTouch + limit) {
      break;
    }
    Step(1, playFrame);
    if (onFrame) onFrame();
  }
  Outcome outcome;
  outcome.won = State().stateGame == StateGame::Win;
  outcome.lost = State().stateGame == StateGame::Lost;
  outcome.seconds = touchedAt ? static_cast<float>(Now() - *touchedAt) : 0;
  return outcome;
}

bool SolutionTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the clock, so one that already holds returns true without a
  // frame, and one met by the last frame still counts.
  const double until = Now() + seconds;
  while (!condition()) {
    if (Now() >= until) return false;
    Step(1, playFrame);
  }
  return true;
}

}  // namespace Tests
