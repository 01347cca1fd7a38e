/*
 * Works out the values of two kinds of track, a line from start to end and a shake about a rest
 * value, and hands them to Write.
 */
#include "engine/tween/track.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace Engine {

float Track::Distance() const { throw Error("this kind of tween cannot be speed-based"); }

void Track::MakeRelative() { throw Error("this kind of tween cannot be relative"); }

void Track::StartFrom(const std::optional<TweenNumbers>&) {
  throw Error("this kind of tween cannot be given a start value");
}

void LineTrack::Start() {
  if (!hasStart_) start_ = Read().numbers;
  // From 3 with an offset of 2, the end becomes 5.
  if (isRelative_) end_ += start_;
}

void LineTrack::Apply(float progress) {
  // The end is written as given, because the sum could miss it by a rounding error.
  Write(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

void LineTrack::StartFrom(const std::optional<TweenNumbers>& start) {
  if (start) {
    start_ = start->numbers;
  } else {
    const Vec4 now = Read().numbers;
    // A relative 2 on a value of 3 starts at 5 and returns to 3. The flag is then cleared, or
    // Start would add the start value to the end.
    start_ = isRelative_ ? now + end_ : end_;
    end_ = now;
    isRelative_ = false;
  }
  hasStart_ = true;
  Write(start_);
}

// The first and last swing numbers stand for rest, so at least two swings are needed for the value
// to move at all.
ShakeTrack::ShakeTrack(const Shake& shake, float duration, std::uint64_t seed)
    : strength_(shake.strength, 0),
      swings_(
          std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(shake.vibrato))))),
      leastReach_(std::cos(glm::radians(std::clamp(shake.randomness, 0.0f, 180.0f)))),
      seed_(seed) {}

Vec4 ShakeTrack::Reach(int swing) const {
  if (swing <= 0 || swing >= swings_) return Vec4(0);
  const float side = swing % 2 == 1 ? 1.0f : -1.0f;
  if (leastReach_ >= 1) return Vec4(side);
  // Drawn afresh from the swing's number, so a tween keeps no list of its swings.
  Random random(seed_ ^ static_cast<std::uint64_t>(swing) * 0x9e3779b97f4a7c15);
  Vec4 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach[axis] = side * random.Float(leastReach_, 1);
  return reach;
}

void ShakeTrack::Apply(float progress) {
  const float position = progress * static_cast<float>(swings_);
  // At progress 1 this is swings_ with a blend of 0, which gives exactly the rest value.
  const int swing = std::min(static_cast<int>(position), swings_);
  const float blend = glm::smoothstep(0.0f, 1.0f, position - static_cast<float>(swing));
  Write(rest_ + strength_ * glm::mix(Reach(swing), Reach(swing + 1), blend));
}

}  // namespace Engine
