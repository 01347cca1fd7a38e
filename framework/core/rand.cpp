/*
 * Draws random values from the shared `PlayRandom`: its integer generator serves whole numbers,
 * flags and letters, its float generator points, rotations and colours. The one-argument forms
 * pass through the two-argument ones.
 */
#include "framework/core/rand.h"

#include <cmath>

#include "engine/base/random.h"
#include "framework/core/matt.h"

namespace Corvane {
namespace {

/// Uniform over the disc of radius 1, but never its centre.
Vec2 PointInUnitDisc() {
  while (true) {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated.
    const float x = Rand::Float(-1, 1);
    const Vec2 point(x, Rand::Float(-1, 1));
    if (LengthSquared(point) > 0 && LengthSquared(point) <= 1) return point;
  }
}

}  // namespace

void Rand::Init() { PlayRandom::Shared().integers = Random(SeedFromClock()); }

int Rand::Int(int count) { return Int(0, count); }

int Rand::Int(int begin, int count) { return PlayRandom::Shared().integers.Int(begin, count); }

int Rand::Int_without(int count, int without) {
  return Int_without(count, std::vector<int>{without});
}

int Rand::Int_without(int count, const std::vector<int>& without) {
  const auto isExcluded = [&](int value) {
    return std::find(without.begin(), without.end(), value) != without.end();
  };

  // The lowest value that is not excluded must lie in range, or the drawing loop below would never
  // end. With a count of 3 and 0, 1 and 2 excluded it is 3, so this throws. A count of 0 can still
  // yield 0, hence the `max`.
  int lowestAllowed = 0;
  while (isExcluded(lowestAllowed)) ++lowestAllowed;
  if (lowestAllowed >= std::max(count, 1)) throw Error("Int_without: every value is excluded");

  while (true) {
    if (const int value = Int(count); !isExcluded(value)) return value;
  }
}

int Rand::uniqueInt(std::vector<bool>& arrBool, int iFor) {
  int index = 1;
  for (int i = 0; i < iFor; ++i) {
    index = Int(static_cast<int>(arrBool.size()));
    if (!arrBool.at(index)) break;
  }
  arrBool.at(index) = true;
  return index;
}

float Rand::Float(float count) { return Float(0, count); }

float Rand::Float(float begin, float count) {
  return PlayRandom::Shared().floats.Float(begin, count);
}

bool Rand::Bool(int truePercentage) { return truePercentage >= Int(100); }

char16_t Rand::Char() {
  constexpr int kFirstLetter = 1040;
  constexpr int kLetters = 32;
  return static_cast<char16_t>(Int(kFirstLetter, kFirstLetter + kLetters));
}

Vec2 Rand::Vector2Rounnd(float distance) {
  if (distance < 0) throw Error("a random point's distance cannot be negative");
  // The square root makes up for the larger area of the outer rings. With a `distance` of 4 the
  // radius reaches 2, and a quarter of the draws fall within radius 1, which is a quarter of the
  // area.
  const float radius = std::sqrt(Float(distance));
  return Matt::Get_posOnCirkl(radius, Float(360));
}

Vec3 Rand::Vector3Rounnd_y0(float distance) {
  const Vec2 point = Vector2Rounnd(distance);
  return {point.x, 0, point.y};
}

Quat Rand::Quaternion() {
  const Vec2 first = PointInUnitDisc();
  const Vec2 second = PointInUnitDisc();
  // Scales the second pair so that the squares of all four parts add up to 1. The divisor cannot
  // be 0, as the centre is never drawn.
  const float k = std::sqrt((1 - LengthSquared(first)) / LengthSquared(second));
  return {second.y * k, first.x, first.y, second.x * k};  // w comes first.
}

Color Rand::Color() { return {Float(1), Float(1), Float(1), 1}; }

Color Rand::ColorHSV() { return Color::FromHsv(Float(1), 1, 1); }

}  // namespace Corvane
