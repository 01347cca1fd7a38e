/*
 * Runs a world's tweens in two kinds of pass, one per frame and one per physics step, each taking
 * only the tweens set for it. Tweens are appended to one list and run in that order. Killing or
 * taking a tween leaves its slot in place, and the end of a frame pass removes the slots that are
 * empty or ended.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace Engine {

Tweener::Tweener(World& world) : world_(world), looks_(world.Seed()) {}

Playback& Tweener::Add(std::unique_ptr<Playback> playback) {
  return *playbacks_.emplace_back(std::move(playback));
}

// Leaves a null slot behind, so a second take of the same tween finds nothing and throws.
std::unique_ptr<Playback> Tweener::Take(const Playback& playback) {
  const auto place = std::find_if(playbacks_.rbegin(), playbacks_.rend(),
                                  [&](const auto& other) { return other.get() == &playback; });
  if (place == playbacks_.rend()) throw Error("a tween can be a step of only one sequence");
  return std::move(*place);
}

void Tweener::Advance(bool isPhysicsStep) {
  // Tweens that callbacks start come after `count`, and first run in the next pass.
  const std::size_t count = playbacks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The raw pointer stays good if a callback adds tweens and the vector moves its slots.
    Playback* playback = playbacks_[i].get();
    if (playback == nullptr || playback->settings.isInPhysicsSteps != isPhysicsStep) continue;
    if (!playback->IsActive()) continue;

    try {
      playback->Advance(isPhysicsStep ? Time::kPhysicsStep
                                      : world_.GetTime().Delta(playback->settings.clock));
    } catch (const std::exception& error) {
      // Only the failing tween stops; the rest of the pass goes on.
      playback->Kill();
      world_.Report(playback->Owner().Describe(), error);
    }
  }
  // A physics pass erases nothing, so tweens that end in it keep their slots until a frame pass.
  if (!isPhysicsStep) DropEnded();
}

void Tweener::DropEnded() {
  std::erase_if(playbacks_,
                [](const auto& playback) { return !playback || !playback->IsActive(); });
}

void Tweener::KillTargeting(const Life& target) {
  for (const auto& playback : playbacks_) {
    if (playback && playback->settings.target == target) playback->Kill();
  }
}

void Tweener::KillAll() {
  for (const auto& playback : playbacks_) {
    if (playback) playback->Kill();
  }
}

}  // namespace Engine
