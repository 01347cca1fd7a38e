#pragma once

#include <cstdint>

namespace Engine {

/// A small generator that gives the same draws for the same seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  /// Uniform from `begin` to `end` - 1; `begin` if they are equal. Throws if `end` is lower.
  int Int(int begin, int end);
  /// Uniform between the two bounds, both included.
  float Float(float from, float to);

 private:
  std::uint64_t state_;
};

/// The generators behind every draw that decides play. Making a world seeds them, so equal seeds
/// repeat a run. What only changes the picture keeps a `Random` of its own.
struct PlayRandom {
  Random integers;
  Random floats;

  /// Seeded from the clock until `Seed` is called.
  static PlayRandom& Shared();
  void Seed(std::uint64_t seed);
};

/// A seed that differs from run to run.
std::uint64_t SeedFromClock();

}  // namespace Engine
