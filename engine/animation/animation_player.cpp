#include "engine/animation/animation_player.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// Frame times do not add up exactly: a play this close to its end is there.
constexpr auto kEndTolerance = static_cast<float>(Time::kTolerance);

}  // namespace

float AnimationState::Length() const { return clip_->Length(); }

void AnimationPlayer::DeclareFields(Fields& fields) {
  fields.Data("clip", clip);
  fields.Data("playOnAwake", playOnAwake);
  fields.Data("isUnscaled", isUnscaled);
}

void AnimationPlayer::HandleJoined() {
  GetWorld().Get<Animation>().Join(*this);
  if (playOnAwake && clip) Play();
}

void AnimationPlayer::HandleLeft() { GetWorld().Get<Animation>().Leave(*this); }

Handle<AnimationState> AnimationPlayer::Play(std::shared_ptr<const AnimationClip> played) {
  Stop();
  if (played == nullptr) return nullptr;
  auto state = std::make_unique<AnimationState>();
  for (const AnimationCurve& curve : played->curves) {
    Object* target = curve.path.empty() ? &GetObject() : GetObject().Find(curve.path);
    if (target == nullptr)
      throw Error("{} has no object \"{}\" to animate", Describe(), curve.path);
    AnimationState::Target& bound =
        state->targets_.emplace_back(AnimationState::Target{target, {}});
    if (curve.property == AnimatedProperty::color) {
      bound.graphic = target->Get<Graphic>();
      if (!bound.graphic)
        throw Error("\"{}\" has no graphic whose colour to animate", target->Path());
    }
  }
  state->clip_ = std::move(played);
  state_ = std::move(state);
  Apply(*state_);
  return state_.get();
}

void AnimationPlayer::Stop() { state_.reset(); }

void AnimationPlayer::Advance() {
  if (!state_ || !state_->isPlaying_) return;
  AnimationState& state = *state_;
  const float length = state.Length();
  state.time_ +=
      GetWorld().GetTime().Delta(isUnscaled ? Clock::Unscaled : Clock::Scaled) * state.speed;
  if (state.clip_->loop) {
    state.time_ = length > 0 ? state.time_ - length * std::floor(state.time_ / length) : 0;
  } else if (state.speed >= 0 ? state.time_ >= length - kEndTolerance
                              : state.time_ <= kEndTolerance) {
    state.time_ = state.speed >= 0 ? length : 0;
    state.isPlaying_ = false;
  }
  Apply(state);
  if (!state.isPlaying_ && state.onEnd_) {
    // The action may play again, which ends this state: nothing of it is touched afterwards.
    const std::function<void()> onEnd = std::exchange(state.onEnd_, nullptr);
    GetWorld().Guard(*this, onEnd);
  }
}

void AnimationPlayer::Apply(const AnimationState& state) const {
  const std::vector<AnimationCurve>& curves = state.clip_->curves;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    Object* target = state.targets_[i].object.Get();
    if (target == nullptr) continue;
    const Vec4 value = curves[i].Sample(state.time_);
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
        if (Graphic* graphic = state.targets_[i].graphic.Get())
          graphic->SetColor(Color::FromVec4(value));
        break;
      case AnimatedProperty::active:
        target->SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace Engine
