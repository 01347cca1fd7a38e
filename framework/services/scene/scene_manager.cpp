#include "framework/services/scene/scene_manager.h"

#include "engine/scene/project.h"

namespace Corvane {

void SceneManager::LoadSceneAsync(std::string sceneName) { Load(std::move(sceneName)); }

void SceneManager::LoadSceneAsync(int sceneNomer) { Load(sceneNomer); }

int SceneManager::GetCountScenes() const {
  return static_cast<int>(GetWorld().GetProject().scenes.size());
}

Routine SceneManager::Load(SceneId scene) {
  Task begin = AwaitEach(OnBeginSceneLoad);
  co_await Until([&begin] { return !begin.IsRunning(); });
  OnCurrentSceneUnload.Raise();

  // The engine replaces the scene at the end of this frame. One it cannot load it reports, and
  // leaves the running scene as it was; the end phase then shows that scene again.
  const std::shared_ptr<const SceneChange> change = GetWorld().RequestScene(std::move(scene));
  while (!change->IsOver()) {
    co_await NextFrame();
    OnSceneLoadProgress.Raise(change->Progress());
  }

  Task end = AwaitEach(OnEndSceneLoad);
  co_await Until([&end] { return !end.IsRunning(); });
}

template <class Event>
Task SceneManager::AwaitEach(ObserverList<Event>& observers) {
  // The phase outlasts frames, so it walks a copy that is safe to keep, not a dispatch snapshot.
  const std::vector<Handle<Tracked>> each = observers.EnumerateUntyped();
  for (const Handle<Tracked>& observer : each) {
    auto* event = dynamic_cast<Event*>(observer.Get());
    if (event == nullptr) continue;
    const Task phase = event->Do(On<Event>());
    co_await Until([&phase] { return !phase.IsRunning(); });
  }
}

}  // namespace Corvane
