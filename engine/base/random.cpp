/*
 * Advances a 64-bit state by a fixed step, scrambles it into bits, and makes integers, floats and
 * further seeds from those bits. The order and number of draws decide the results, so an added
 * draw shifts all later ones from that generator.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine {

std::uint64_t Random::Bits() {
  // A counter with an odd step, scrambled so that neighbouring seeds share nothing.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int begin, int end) {
  if (end < begin) throw std::out_of_range("a random integer's upper bound is below its lower");
  // No bits are drawn for an empty range, so the sequence stays where it was.
  if (end == begin) return begin;
  // Widened first because the span can exceed an int: from -2147483648 to 2147483647 it is
  // 4294967295.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - begin);
  return static_cast<int>(begin + static_cast<std::int64_t>(Bits() % span));
}

float Random::Float(float from, float to) {
  // A float holds every integer up to 2^24 exactly, so the share reaches both 0 and 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const float share = static_cast<float>(Bits() & kSteps) / static_cast<float>(kSteps);
  return std::clamp(from + (to - from) * share, std::min(from, to), std::max(from, to));
}

PlayRandom& PlayRandom::Shared() {
  static PlayRandom shared = [] {
    PlayRandom random;
    random.Seed(SeedFromClock());
    return random;
  }();
  return shared;
}

// Each generator gets its own seed, so drawing floats never shifts the integers.
void PlayRandom::Seed(std::uint64_t seed) {
  Random seeds(seed);
  integers = Random(seeds.Bits());
  floats = Random(seeds.Bits());
}

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace Engine
