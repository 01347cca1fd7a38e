#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace Engine {

class Graphic;
class Object;
struct AnimationClip;

/// One play of a clip on the objects below a root. It lives until its player plays something else
/// or stops, so a kept handle to an earlier play tests false.
class AnimationState final : public Tracked {
 public:
  /// Binds each curve to the object at its path below `root`, and shows the first pose at once.
  /// Throws if a path leads nowhere, or a colour has no graphic to colour.
  AnimationState(Object& root, std::shared_ptr<const AnimationClip> clip);

  /// Times the clip's own pace; below 0 it plays backwards, to the start.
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

  /// For players: moves the play on by `seconds` of the clip at speed 1 and shows the pose. True if
  /// this step reached the end; the end action is then handed back to be run.
  bool Advance(float seconds, std::function<void()>& endAction);

 private:
  struct Target {
    Handle<Object> object;
    Handle<Graphic> graphic;
  };

  void Apply() const;

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;  ///< One for each curve of the clip.
  float time_ = 0;
  bool isPlaying_ = true;
  std::function<void()> onEnd_;
};

}  // namespace Engine
