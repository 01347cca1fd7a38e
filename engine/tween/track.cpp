#include "engine/tween/track.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace Engine {

float Track::Distance() const { throw Error("this kind of tween cannot be speed-based"); }

void Track::MakeRelative() { throw Error("this kind of tween cannot be relative"); }

void Track::StartFrom(const std::optional<TweenNumbers>&) {
  throw Error("this kind of tween cannot be given a start value");
}

void LineTrack::Start() {
  if (!hasStart_) start_ = Read().numbers;
  if (isRelative_) end_ += start_;
}

void LineTrack::Apply(float progress) {
  Write(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

void LineTrack::StartFrom(const std::optional<TweenNumbers>& start) {
  if (start) {
    start_ = start->numbers;
  } else {
    const Vec4 now = Read().numbers;
    start_ = isRelative_ ? now + end_ : end_;
    end_ = now;
    isRelative_ = false;
  }
  hasStart_ = true;
  Write(start_);
}

ShakeTrack::ShakeTrack(const Shake& shake, float duration)
    : strength_(shake.strength, 0),
      swings_(std::max(
          2, static_cast<int>(std::lround(duration * static_cast<float>(shake.vibrato))))) {}

void ShakeTrack::Apply(float progress) {
  const auto sideAt = [this](int turn) {
    if (turn <= 0 || turn >= swings_) return 0.0f;
    return turn % 2 == 1 ? 1.0f : -1.0f;
  };
  const float position = progress * static_cast<float>(swings_);
  const int turn = static_cast<int>(position);
  const float blend = glm::smoothstep(0.0f, 1.0f, position - static_cast<float>(turn));
  Write(rest_ + strength_ * glm::mix(sideAt(turn), sideAt(turn + 1), blend));
}

}  // namespace Engine
