#pragma once

#include <string>

#include "framework/services/scene/scene_load_events.h"

namespace Corvane {

/// Replaces the running scene with another of the build, behind its four load phases. It lives in
/// the application's context, so that a load goes on after the scene it started from is gone.
class ISceneManager {
 public:
  virtual ~ISceneManager() = default;

  ObserverList<IOnBeginSceneLoad> OnBeginSceneLoad;
  ObserverList<IOnCurrentSceneUnload> OnCurrentSceneUnload;
  ObserverList<IOnSceneLoadProgress> OnSceneLoadProgress;
  ObserverList<IOnEndSceneLoad> OnEndSceneLoad;

  /// Starts a load and returns at once. A scene that does not exist is reported when the load
  /// reaches it, and the end phase still runs.
  virtual void LoadSceneAsync(std::string sceneName) = 0;
  /// By build index.
  virtual void LoadSceneAsync(int sceneNomer) = 0;
  /// The number of scenes in the build.
  virtual int GetCountScenes() const = 0;
};

}  // namespace Corvane
