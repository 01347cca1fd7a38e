#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/services/scene/i_scene_manager.h"

namespace Engine {
class Graphic;
}

namespace Corvane {

/// Covers the screen while a scene changes: its image fades in before the load and out after it.
/// From the start of the fade-in to the end of the fade-out the image takes every touch, so a
/// second tap on a load button does not start a second load.
class LoadingScreen : public AbstractBehaviour, public IOnBeginSceneLoad, public IOnEndSceneLoad {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  Task Do(On<IOnBeginSceneLoad>) override;
  Task Do(On<IOnEndSceneLoad>) override;

 private:
  /// Seconds of each fade.
  static constexpr float kFadeTime = 1;

  Handle<ISceneManager> manager;
  /// Covers the screen, on a canvas above every other.
  Handle<Graphic> image;
};

}  // namespace Corvane
