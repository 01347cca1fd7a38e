#pragma once

// The four phases of a change of scene, in their order.

#include "engine/async/task.h"
#include "framework/core/observer_list.h"

namespace Corvane {

/// Before the load. The next observer is called once the task is over.
struct IOnBeginSceneLoad : IObserver {
  virtual Task Do(On<IOnBeginSceneLoad>) = 0;
};

/// Once, right before the engine replaces the scene.
struct IOnCurrentSceneUnload : IObserver {
  virtual void Do(On<IOnCurrentSceneUnload>) = 0;
};

/// After each frame of the engine's load, with its progress from 0 to 1.
struct IOnSceneLoadProgress : IObserver {
  virtual void Do(On<IOnSceneLoadProgress>, float progress) = 0;
};

/// After the load, also one that failed. The next observer is called once the task is over.
struct IOnEndSceneLoad : IObserver {
  virtual Task Do(On<IOnEndSceneLoad>) = 0;
};

}  // namespace Corvane
