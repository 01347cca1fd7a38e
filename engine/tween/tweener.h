#pragma once

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/tween/playback.h"

namespace Engine {

/// Owns a world's tweens and advances them in the order in which they were made.
class Tweener {
 public:
  explicit Tweener(World& world);

  Playback& Add(std::unique_ptr<Playback> playback);
  /// Hands a tween over to a sequence. Throws if one has it already.
  std::unique_ptr<Playback> Take(const Playback& playback);

  void AdvanceFrame() { Advance(false); }
  void AdvancePhysicsStep() { Advance(true); }
  /// Frees the tweens that have ended; not to be called from one of their callbacks.
  void DropEnded();

  void KillTargeting(const Life& target);
  void KillAll();
  void Reserve(int count) { playbacks_.reserve(count); }
  /// A seed for what only changes the look of a tween, such as the swings of a shake.
  std::uint64_t DrawSeed() { return looks_.Bits(); }

 private:
  void Advance(bool isPhysicsStep);

  World& world_;
  Random looks_;
  /// Null where a sequence has taken one.
  std::vector<std::unique_ptr<Playback>> playbacks_;
};

}  // namespace Engine
