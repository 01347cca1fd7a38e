/*
 * Makes tweens and changes them through their handles. Each new tween is a Playback given to the
 * world's tweener, while the handle only refers to it, so a call on a handle whose tween is gone
 * finds nothing to change. The settings act on that one Playback and return a copy of the handle,
 * which lets calls be chained. Adding a tween to a sequence moves its Playback out of the tweener
 * and into the sequence.
 */
#include "engine/tween/tween.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace Engine {
namespace {

Playback& Begin(Component& owner, const Tracked* target, std::unique_ptr<Track> track,
                float duration) {
  return owner.GetWorld().GetTweens().Add(
      std::make_unique<Playback>(owner, target, std::move(track), duration));
}

void AddStep(const Handle<Playback>& sequence, const Handle<Playback>& step, bool joinsPrevious) {
  if (!step) return;
  // With the sequence gone, the step would otherwise stay with the tweener and play on its own.
  if (!sequence) return step->Kill();
  if (step == sequence) throw Error("a sequence cannot be a step of itself");
  sequence->AddStep(sequence->Owner().GetWorld().GetTweens().Take(*step), joinsPrevious);
}

}  // namespace

Tween::Tween(Component& owner, const Tracked* target, std::unique_ptr<Track> track, float duration)
    : Tween(Begin(owner, target, std::move(track), duration)) {}

Tween::Tween(Playback& playback) : playback_(&playback) {}

bool Tween::IsActive() const { return playback_ && playback_->IsActive(); }

void Tween::Kill() const {
  if (playback_) playback_->Kill();
}

Tween Tween::Eased(Ease ease) const {
  if (playback_) playback_->settings.ease = ease;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (playback_) playback_->settings.delay = seconds;
  return *this;
}

Tween Tween::Loops(int count) const {
  // Checked before the handle, so a count of 0 or -2 throws even when the tween has ended.
  if (count < 1 && count != kForever) throw Error("a tween cannot play {} times", count);
  if (playback_) playback_->settings.loops = count;
  return *this;
}

// Only sets a flag: a track that cannot tell its distance throws when the tween first runs, not
// here.
Tween Tween::SpeedBased() const {
  if (playback_) playback_->settings.isSpeedBased = true;
  return *this;
}

// Throws at once for a sequence, which has no track, and for a track that does not support
// offsets.
Tween Tween::Relative() const {
  if (playback_) playback_->GetTrack().MakeRelative();
  return *this;
}

Tween Tween::From() const {
  if (playback_) playback_->GetTrack().StartFrom(std::nullopt);
  return *this;
}

Tween Tween::From(const TweenNumbers& start) const {
  if (playback_) playback_->GetTrack().StartFrom(start);
  return *this;
}

Tween Tween::Unscaled() const {
  if (playback_) playback_->settings.clock = Clock::Unscaled;
  return *this;
}

Tween Tween::InPhysicsSteps() const {
  if (playback_) playback_->settings.isInPhysicsSteps = true;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (playback_) playback_->settings.onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (playback_) playback_->settings.onComplete = std::move(callback);
  return *this;
}

// Having no track is what makes it a sequence. It starts with length 0 and grows with its steps.
Sequence::Sequence(Component& owner) : Tween(Begin(owner, nullptr, nullptr, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
  AddStep(playback_, tween.playback_, false);
  return *this;
}

// In a sequence that has no steps yet, this does the same as Append.
Sequence Sequence::Join(const Tween& tween) const {
  AddStep(playback_, tween.playback_, true);
  return *this;
}

// A wait is a step with nothing to move, and a call is a wait of no length that completes.

Sequence Sequence::AppendInterval(float seconds) const {
  return playback_ ? Append(Tween(playback_->Owner(), nullptr, nullptr, seconds)) : *this;
}

// The callback is the completion of a step, so it runs again in each loop of the sequence. If the
// sequence is gone, it is dropped without being called.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!playback_) return *this;
  return Append(Tween(playback_->Owner(), nullptr, nullptr, 0).OnComplete(std::move(callback)));
}

std::uint64_t DrawShakeSeed(Component& owner) { return owner.GetWorld().GetTweens().DrawSeed(); }

void KillTweensOf(World& world, const Tracked& target) {
  world.GetTweens().KillTargeting(target.GetLife());
}

void KillAllTweens(World& world) { world.GetTweens().KillAll(); }

void ReserveTweens(World& world, int tweens, int sequences) {
  // Tweens and sequences are both Playbacks in the same tweener, so one sum covers them.
  world.GetTweens().Reserve(tweens + sequences);
}

}  // namespace Engine
