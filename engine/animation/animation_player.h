#pragma once

#include <memory>

#include "engine/animation/animation_state.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace Engine {

struct AnimationClip;

/// Plays animation clips on its object and the objects below it, one at a time, after the frame's
/// tweens. A disabled player holds its pose.
class AnimationPlayer final : public Component {
 public:
  /// What `Play` with no clip plays.
  std::shared_ptr<const AnimationClip> clip;
  /// Plays `clip` as soon as the player is enabled on an active object.
  bool playOnAwake = false;
  /// Counts unscaled time, which ignores the time scale and its pauses.
  bool isUnscaled = false;

  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// Plays a clip from its start, and shows its first pose at once, in place of the play before.
  /// Throws if a curve's path leads nowhere, or a colour has no graphic to colour.
  Handle<AnimationState> Play(std::shared_ptr<const AnimationClip> played);
  Handle<AnimationState> Play() { return Play(clip); }
  /// Ends the play where it stands.
  void Stop() { state_.reset(); }
  bool IsPlaying() const { return state_ != nullptr && state_->IsPlaying(); }
  /// The current play, or null.
  Handle<AnimationState> State() const { return state_.get(); }

  /// For the engine: moves the play on by the frame's time.
  void Advance();

 private:
  std::unique_ptr<AnimationState> state_;
};

}  // namespace Engine
