#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace Engine {

class Graphic;
class Object;
struct AnimationClip;

/// One play of a clip. It lives until the next play or stop of its player, so a kept handle to an
/// earlier play tests false.
class AnimationState final : public Tracked {
 public:
  /// Times the clip's own pace; below 0 it plays backwards.
  float speed = 1;

  const AnimationClip& Clip() const { return *clip_; }
  /// In seconds of the clip, from its start.
  float Time() const { return time_; }
  /// In seconds of the clip.
  float Length() const;
  /// False once a clip that does not loop has reached its end, where it holds its last pose.
  bool IsPlaying() const { return isPlaying_; }
  /// Runs once when a clip that does not loop reaches its end.
  void OnEnd(std::function<void()> action) { onEnd_ = std::move(action); }

 private:
  friend class AnimationPlayer;

  struct Target {
    Handle<Object> object;
    Handle<Graphic> graphic;
  };

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;  ///< One for each curve of the clip.
  float time_ = 0;
  bool isPlaying_ = true;
  std::function<void()> onEnd_;
};

/// Plays animation clips on its object and the objects below it, after the frame's tweens. A
/// disabled player holds its pose.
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
  void Stop();
  bool IsPlaying() const { return state_ != nullptr && state_->IsPlaying(); }
  /// The current play, or null.
  Handle<AnimationState> State() const { return state_.get(); }

  /// For the engine: moves the play on by the frame's time.
  void Advance();

 private:
  void Apply(const AnimationState& state) const;

  std::unique_ptr<AnimationState> state_;
};

}  // namespace Engine
