#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/track.h"

namespace Engine {

class Playback;

/// A weak handle to a running tween. A tween ends when it completes or is killed, or when its owner
/// or its target is destroyed; disabling them does not end it. On a handle that is empty or has
/// ended, everything does nothing. By default it eases out-quad, counts scaled frame time, and
/// takes its start value when it first runs.
///
///     TweenScale(*this, gate, kZero, 0.3f).Eased(Ease::Linear).OnComplete([this] { Retire(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// Starts a tween of any track. `target` is what `KillTweensOf` finds it by, and may be null.
  Tween(Component& owner, const Tracked* target, std::unique_ptr<Track> track, float duration);

  bool IsActive() const;
  /// Ends it where it is, without its completion callback.
  void Kill() const;

  // Settings, to be made before it first runs.

  Tween Eased(Ease ease) const;
  /// The delay comes once, before the first loop.
  Tween Delayed(float seconds) const;
  /// Plays it that many times in all, each from the start.
  Tween Loops(int count) const;
  /// The duration that was given is a speed, in units or degrees a second.
  Tween SpeedBased() const;
  /// The end value that was given is an offset from the start value. Comes before `From`.
  Tween Relative() const;
  /// Jumps to the end value that was given, now, and goes back to where it was.
  Tween From() const;
  /// Jumps to `start`, now, and goes to the end value.
  Tween From(const TweenNumbers& start) const;
  Tween Unscaled() const;
  /// Advances in physics steps instead of frames.
  Tween InPhysicsSteps() const;
  /// After every change of the value, the last included.
  Tween OnUpdate(std::function<void()> callback) const;
  /// The tween is no longer active when this runs. Callbacks may start and kill any tween.
  Tween OnComplete(std::function<void()> callback) const;

 protected:
  friend class Sequence;
  explicit Tween(Playback& playback);

  Handle<Playback> playback_;
};

/// Tweens, waits and calls, one after another, played and killed as one tween. Time left over from
/// one step carries into the next. A tween that is added gives up its own clock.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Component& owner);

  Sequence Append(const Tween& tween) const;
  /// Starts together with the step before it.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

/// Kills every tween whose target this is. A tween inside a sequence belongs to the sequence.
void KillTweensOf(World& world, const Tracked& target);
void KillAllTweens(World& world);
/// Makes room ahead of time; it is never a limit.
void ReserveTweens(World& world, int tweens, int sequences);

/// Awaiting a tween ends when it completes or is killed.
inline auto operator co_await(const Tween& tween) {
  return Until([tween] { return !tween.IsActive(); });
}

/// Tweens a float, a vector or a colour that `get` reads and `set` writes.
template <class Getter, class Setter>
Tween TweenProperty(Component& owner, const Tracked* target, Getter get, Setter set,
                    const std::invoke_result_t<Getter>& end, float duration) {
  return Tween(owner, target,
               std::make_unique<AccessorTrack<LineTrack, Getter, Setter>>(
                   std::move(get), std::move(set), TweenNumbers(end)),
               duration);
}

/// Hands `set` a plain value that goes from `start` to `end`.
template <class T, class Setter>
Tween TweenValue(Component& owner, T start, T end, float duration, Setter set) {
  return TweenProperty(
      owner, nullptr, [start] { return start; }, std::move(set), end, duration);
}

/// A seed for the sizes of a shake's swings, from the world's own generator for looks.
std::uint64_t DrawShakeSeed(Component& owner);

/// Shakes a number or a vector that `get` reads and `set` writes.
template <class Getter, class Setter>
Tween TweenShake(Component& owner, const Tracked* target, Getter get, Setter set,
                 const Shake& shake, float duration) {
  return Tween(owner, target,
               std::make_unique<AccessorTrack<ShakeTrack, Getter, Setter>>(
                   std::move(get), std::move(set), shake, duration, DrawShakeSeed(owner)),
               duration)
      .Eased(Ease::Linear);
}

}  // namespace Engine
