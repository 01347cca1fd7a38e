#pragma once

#include "engine/async/task.h"
#include "engine/scene/world.h"
#include "framework/core/abstract_service.h"
#include "framework/services/scene/i_scene_manager.h"

namespace Corvane {

/// Loads scenes of the build behind the four load phases. It keeps no state of a load: a second
/// load asked for while one runs goes through every phase beside the first.
class SceneManager : public AbstractService<ISceneManager>, public ISceneManager {
 public:
  void LoadSceneAsync(std::string sceneName) override;
  void LoadSceneAsync(int sceneNomer) override;
  int GetCountScenes() const override;

 private:
  Routine Load(SceneId scene);
  /// Calls `Do` of each observer in turn, and waits for its task to be over, failed or not.
  template <class Event>
  Task AwaitEach(ObserverList<Event>& observers);
};

}  // namespace Corvane
