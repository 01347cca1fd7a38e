/*
 * Owns at most one play of a clip and moves it on while the component is joined to the Animation
 * system. Leaving the system keeps the play, so it can carry on from the same time after joining
 * again.
 */
#include "engine/animation/animation_player.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {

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
  // The old play goes first, without its end action being called. If binding the new clip throws,
  // the player is left with no play.
  Stop();
  if (played == nullptr) return nullptr;
  state_ = std::make_unique<AnimationState>(GetObject(), std::move(played));
  return state_.get();
}

void AnimationPlayer::Advance() {
  if (!state_) return;
  // Held here rather than in the state, so that the function survives if it replaces that state
  // while running.
  std::function<void()> endAction;
  const float seconds = GetWorld().GetTime().Delta(isUnscaled ? Clock::Unscaled : Clock::Scaled);
  // The action may play again, which ends this state: nothing of it is touched afterwards.
  if (state_->Advance(seconds, endAction) && endAction) GetWorld().Guard(*this, endAction);
}

}  // namespace Engine
