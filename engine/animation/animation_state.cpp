/*
 * Binds each curve of a clip to an object below the root, then moves a time along the clip and
 * writes the sampled values to those objects. Binding happens once, in the constructor, so later
 * renaming or moving of objects does not change what is driven.
 */
#include "engine/animation/animation_state.h"

#include <cmath>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/base/error.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// Frame times do not add up exactly: a play this close to its end is there.
constexpr auto kEndTolerance = static_cast<float>(Time::kTolerance);

}  // namespace

AnimationState::AnimationState(Object& root, std::shared_ptr<const AnimationClip> clip)
    : clip_(std::move(clip)) {
  // Adds exactly one target per curve, in the same order, because Apply pairs the two lists by
  // index.
  for (const AnimationCurve& curve : clip_->curves) {
    Object* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (target == nullptr)
      throw Error("\"{}\" has no object \"{}\" to animate", root.Path(), curve.path);
    Target& bound = targets_.emplace_back(Target{target, {}});
    if (curve.property == AnimatedProperty::color) {
      bound.graphic = target->Get<Graphic>();
      if (!bound.graphic)
        throw Error("\"{}\" has no graphic whose colour to animate", target->Path());
    }
  }
  Apply();
}

float AnimationState::Length() const { return clip_->Length(); }

// Returns true only in the call that ends the play, and hands the end action to the caller instead
// of running it. A looping clip never ends here.
bool AnimationState::Advance(float seconds, std::function<void()>& endAction) {
  if (!isPlaying_) return false;
  const float length = Length();
  time_ += seconds * speed;
  if (clip_->loop) {
    // Wraps into the clip in either direction: with a length of 0.6, a time of 1.5 becomes 0.3 and
    // -0.1 becomes 0.5. A length of 0 would divide by zero, so the time stays at 0.
    time_ = length > 0 ? time_ - length * std::floor(time_ / length) : 0;
  } else if (speed >= 0 ? time_ >= length - kEndTolerance : time_ <= kEndTolerance) {
    // Snaps to the exact end, or to the start when playing backwards, so the final pose does not
    // depend on frame times.
    time_ = speed >= 0 ? length : 0;
    isPlaying_ = false;
  }
  Apply();
  if (isPlaying_) return false;
  // The last pose is already applied when the caller gets the action, and taking it out leaves
  // none to run twice.
  endAction = std::exchange(onEnd_, nullptr);
  return true;
}

void AnimationState::Apply() const {
  const std::vector<AnimationCurve>& curves = clip_->curves;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    Object* target = targets_[i].object.Get();
    // An object destroyed during the play is skipped, and the other curves go on.
    if (target == nullptr) continue;
    const Vec4 value = curves[i].Sample(time_);
    switch (curves[i].property) {
      case AnimatedProperty::localPosition:
        target->SetLocalPosition(Vec3(value));
        break;
      case AnimatedProperty::localEuler:
        target->SetLocalEuler(Vec3(value));
        break;
      case AnimatedProperty::localScale:
        target->SetLocalScale(Vec3(value));
        break;
      case AnimatedProperty::color:
        if (Graphic* graphic = targets_[i].graphic.Get()) graphic->SetColor(Color::FromVec4(value));
        break;
      case AnimatedProperty::active:
        target->SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace Engine
