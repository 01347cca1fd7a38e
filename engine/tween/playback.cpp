/*
 * Keeps the time of one tween or of a whole sequence. Advance adds up the seconds, PlayTo takes
 * off the delay and works through the loops, and Show turns the time within a loop into progress
 * for the track or passes it on to the steps. A sequence drives its steps through PlayTo with its
 * own time, so a step's elapsed_ plays no part.
 */
#include "engine/tween/playback.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {
namespace {

// A life that never began belongs to a tween without a target, which must not count as one whose
// target was destroyed.
bool HasEnded(const Life& life) { return life.HasBegun() && !life.IsAlive(); }

}  // namespace

Playback::Playback(Component& owner, const Tracked* subject, std::unique_ptr<Track> track,
                   float duration)
    : owner_(&owner), track_(std::move(track)), duration_(duration > 0 ? duration : 0) {
  if (subject != nullptr) settings.target = subject_ = subject->GetLife();
}

Track& Playback::GetTrack() const {
  if (!track_) throw Error("a sequence has no value of its own");
  return *track_;
}

bool Playback::HasAllItNeeds() const {
  if (!owner_ || HasEnded(subject_) || HasEnded(settings.target)) return false;
  return std::all_of(steps_.begin(), steps_.end(),
                     [](const Step& step) { return step.playback->HasAllItNeeds(); });
}

void Playback::Kill() const {
  GetLife().End();
  for (const Step& step : steps_) step.playback->Kill();
}

void Playback::AddStep(std::unique_ptr<Playback> step, bool joinsPrevious) {
  const Settings& added = step->settings;
  if (hasStarted_ || step->hasStarted_) throw Error("a sequence is put together before it runs");
  if (added.isSpeedBased || added.loops == Tween::kForever) {
    throw Error("a step of a sequence needs a known length");
  }

  const double start = joinsPrevious && !steps_.empty() ? steps_.back().start : duration_;
  // At 2 s, a step with a delay of 0.5, a length of 1 and 3 loops makes the sequence 5.5 s long.
  // The maximum matters for a joined step that is over before an earlier one.
  duration_ = std::max(duration_, start + added.delay + step->duration_ * added.loops);
  step->isStep_ = true;
  steps_.push_back({start, std::move(step)});
}

void Playback::Advance(float seconds) {
  elapsed_ += seconds;
  PlayTo(elapsed_);
}

// Any callback may kill this tween, so its life is looked at after each.
void Playback::PlayTo(double time) {
  time -= settings.delay;
  if (isDone_ || time < -Time::kTolerance || !GetLife().IsAlive()) return;

  if (!hasStarted_) {
    hasStarted_ = true;
    if (track_) track_->Start();
    // Until now duration_ held the speed: a distance of 10 at speed 4 becomes 2.5 s. This has to
    // follow Start, as the distance depends on the start value.
    if (settings.isSpeedBased) duration_ = duration_ > 0 ? GetTrack().Distance() / duration_ : 0;
  }

  // One long frame may cover several loops. At time 2.5 with loops of 1 s, the end is shown twice
  // and then 0.5, so the steps of a sequence complete in each loop passed.
  while (GetLife().IsAlive()) {
    const double loopTime = time - loopsDone_ * duration_;
    const bool isLoopOver = loopTime >= duration_ - Time::kTolerance;
    Show(isLoopOver ? duration_ : loopTime);
    if (!isLoopOver) break;

    isDone_ = ++loopsDone_ == settings.loops;
    if (isDone_) break;
    RewindSteps();
    // An endless loop that takes no time plays once a frame.
    if (settings.loops == Tween::kForever && duration_ <= Time::kTolerance) break;
  }

  if (settings.onUpdate && GetLife().IsAlive()) settings.onUpdate();
  if (!isDone_ || !GetLife().IsAlive()) return;
  // A step stays alive for the next loop of its sequence.
  if (!isStep_) Kill();
  if (settings.onComplete) settings.onComplete();
}

void Playback::Show(double time) {
  if (track_) {
    // The comparison also keeps a tween of no length from dividing by zero.
    track_->Apply(time < duration_ ? Evaluate(settings.ease, static_cast<float>(time / duration_))
                                   : 1);
  }
  for (const Step& step : steps_) step.playback->PlayTo(time - step.start);
}

// hasStarted_ stays set, so a track is not started again: a relative line would otherwise add its
// offset once more in each loop.
void Playback::RewindSteps() {
  for (const Step& step : steps_) {
    step.playback->isDone_ = false;
    step.playback->loopsDone_ = 0;
    step.playback->RewindSteps();
  }
}

}  // namespace Engine
