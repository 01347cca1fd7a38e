#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/recycler.h"

namespace Engine {

/// A number, a vector or a colour, in the one form in which tweens hold them all.
struct TweenNumbers {
  TweenNumbers(float value) : numbers(value, 0, 0, 0) {}
  TweenNumbers(const Vec2& value) : numbers(value, 0, 0) {}
  TweenNumbers(const Vec3& value) : numbers(value, 0) {}
  TweenNumbers(const Vec4& value) : numbers(value) {}
  TweenNumbers(const Color& value) : numbers(value.ToVec4()) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, float>) {
      return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return Color::FromVec4(numbers);
    } else {
      return T(numbers);
    }
  }

  Vec4 numbers;
};

/// What a tween changes. The tween keeps the time; its track turns progress into values.
class Track : public Recycler::Allocated {
 public:
  virtual ~Track() = default;

  /// Takes the start value, when the tween first runs.
  virtual void Start() = 0;
  /// `progress` is 0 at the start and 1 at the end; an ease may overshoot.
  virtual void Apply(float progress) = 0;

  // Not every track has these; the defaults throw.

  /// The way to go, once started, for a speed-based tween.
  virtual float Distance() const;
  virtual void MakeRelative();
  /// See the two forms of `Tween::From`.
  virtual void StartFrom(const std::optional<TweenNumbers>& start);
};

/// A track that reads and writes its value through two functions.
template <class Base, class Getter, class Setter>
class AccessorTrack final : public Base {
 public:
  template <class... Args>
  AccessorTrack(Getter get, Setter set, const Args&... args)
      : Base(args...), get_(std::move(get)), set_(std::move(set)) {}

 private:
  using Value = std::decay_t<std::invoke_result_t<Getter>>;

  TweenNumbers Read() const override { return get_(); }
  void Write(const TweenNumbers& value) override { set_(value.As<Value>()); }

  Getter get_;
  Setter set_;
};

/// Moves a value along a straight line.
class LineTrack : public Track {
 public:
  explicit LineTrack(const TweenNumbers& end) : end_(end.numbers) {}

  void Start() override;
  void Apply(float progress) override;
  float Distance() const override { return glm::distance(start_, end_); }
  void MakeRelative() override { isRelative_ = true; }
  void StartFrom(const std::optional<TweenNumbers>& start) override;

 private:
  virtual TweenNumbers Read() const = 0;
  virtual void Write(const TweenNumbers& value) = 0;

  Vec4 start_{0};
  Vec4 end_;
  bool isRelative_ = false;
  bool hasStart_ = false;
};

struct Shake {
  Vec3 strength = kOne;  ///< The farthest swing from rest, along each axis.
  int vibrato = 10;      ///< Swings a second.
  /// In degrees, 0 to 180. At 0 every swing reaches full strength; above it, each swing along each
  /// axis reaches a random share of it, from cos(randomness) to 1, so 90 gives swings of any size
  /// up to full and 180 lets a swing land on either side.
  float randomness = 0;
};

/// Swings a value to alternate sides of where it rests, and ends at rest. A shake does not fade.
class ShakeTrack : public Track {
 public:
  /// `seed` picks the sizes of the swings when there is randomness.
  ShakeTrack(const Shake& shake, float duration, std::uint64_t seed);

  void Start() override { rest_ = Read().numbers; }
  void Apply(float progress) override;

 private:
  virtual TweenNumbers Read() const = 0;
  virtual void Write(const TweenNumbers& value) = 0;

  /// The swing's reach along each axis, as a share of the strength.
  Vec4 Reach(int swing) const;

  Vec4 rest_{0};
  Vec4 strength_;
  int swings_;
  float leastReach_;
  std::uint64_t seed_;
};

}  // namespace Engine
