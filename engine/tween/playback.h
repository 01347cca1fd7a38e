#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace Engine {

/// What a `Tween` is a handle to: the timing of one track, or of the steps of a sequence. Its life
/// ends when it is killed or completes, and the `Tweener` frees it later.
class Playback final : public Tracked, public Recycler::Allocated {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Scaled;
    float delay = 0;
    int loops = 1;
    bool isSpeedBased = false;
    bool isInPhysicsSteps = false;
    Life target;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  /// With no track it is a sequence, which starts out as long as `duration`.
  Playback(Component& owner, const Tracked* subject, std::unique_ptr<Track> track, float duration);

  Component& Owner() const { return *owner_; }
  /// Throws for a sequence.
  Track& GetTrack() const;

  /// False once it has ended, or its owner or anything that it moves has been destroyed.
  bool IsActive() const { return GetLife().IsAlive() && HasAllItNeeds(); }
  void Kill() const;

  /// Makes `step` the last step of this sequence: after all others, or with the one before.
  void AddStep(std::unique_ptr<Playback> step, bool joinsPrevious);
  void Advance(float seconds);

  Settings settings;

 private:
  struct Step {
    double start;
    std::unique_ptr<Playback> playback;
  };

  bool HasAllItNeeds() const;
  /// `time` counts from before the delay.
  void PlayTo(double time);
  /// `time` counts from the start of the loop.
  void Show(double time);
  void RewindSteps();

  Handle<Component> owner_;
  Life subject_;  ///< What the track writes to.
  std::unique_ptr<Track> track_;
  Recycler::Vector<Step> steps_;
  double duration_;
  double elapsed_ = 0;
  int loopsDone_ = 0;
  bool hasStarted_ = false;
  bool isDone_ = false;
  bool isStep_ = false;
};

}  // namespace Engine
