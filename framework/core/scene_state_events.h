#pragma once

// The events of a scene state. Times are seconds of scaled time.

#include "framework/core/observer_list.h"

namespace Corvane {

/// Each frame while the state runs.
struct IOnUpdate : IObserver {
  virtual void Do(On<IOnUpdate>, float timeDelta) = 0;
};

/// Each frame while a state above pauses it.
struct IOnUpdateDuringPause : IObserver {
  virtual void Do(On<IOnUpdateDuringPause>, float timeDelta) = 0;
};

/// Each physics step while the state runs.
struct IOnFixedUpdate : IObserver {
  virtual void Do(On<IOnFixedUpdate>) = 0;
};

/// Each frame while the state runs, after the tasks and tweens.
struct IOnLateUpdate : IObserver {
  virtual void Do(On<IOnLateUpdate>, float timeDelta) = 0;
};

/// Ten times a second while the state runs, and at most once a frame.
struct IOnRareUpdate : IObserver {
  virtual void Do(On<IOnRareUpdate>, float timeRare) = 0;
};

/// For a game that reads its input in a step of its own; the stack does not raise it.
struct IOnHandleInput : IObserver {
  virtual void Do(On<IOnHandleInput>, float timeDelta) = 0;
};

/// At once, when the state is pushed.
struct IOnStateActivate : IObserver {
  virtual void Do(On<IOnStateActivate>) = 0;
};

/// At once, when the state is popped.
struct IOnStateDeactivate : IObserver {
  virtual void Do(On<IOnStateDeactivate>) = 0;
};

/// When a walk of the stack finds the state newly on top.
struct IOnStateBecomeTopmost : IObserver {
  virtual void Do(On<IOnStateBecomeTopmost>) = 0;
};

/// When a walk finds another state on top, or at once when the top is popped.
struct IOnStateResignTopmost : IObserver {
  virtual void Do(On<IOnStateResignTopmost>) = 0;
};

/// When a walk finds the state at another height of the stack.
struct IOnStateSortingOrderChanged : IObserver {
  virtual void Do(On<IOnStateSortingOrderChanged>, int order) = 0;
};

}  // namespace Corvane
