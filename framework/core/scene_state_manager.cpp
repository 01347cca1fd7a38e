/*
 * Keeps the stack of states and drives their events. Changes to the stack edit `states` and set
 * `statesListChanged`; the next walk then settles them into `statesCache`, the list it goes over.
 * Observers can therefore push or pop during a walk without disturbing its iterators, and the
 * change counts from the next walk.
 */
#include "framework/core/scene_state_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/data/codecs.h"

namespace Corvane {
namespace {

/// Null for no state, and for one that takes no transitions.
ISceneStateInternal* Internal(ISceneState* state) {
  return dynamic_cast<ISceneStateInternal*>(state);
}

// Accepts null, so callers need not check whether there is a state to tell.
void Tell(ISceneState* state, void (ISceneStateInternal::*transition)()) {
  if (ISceneStateInternal* internal = Internal(state)) (internal->*transition)();
}

}  // namespace

void SceneStateManager::DeclareFields(Fields& fields) {
  fields.Data("InitialStates", InitialStates);
}

void SceneStateManager::Push(ISceneState& state) { Push(state, static_cast<int>(states.size())); }

void SceneStateManager::Push(ISceneState& state, int n) {
  // `n` may equal the size, which inserts on top.
  if (n < 0 || n > std::ssize(states)) throw std::out_of_range("no such place in the state stack");
  states.emplace(states.begin() + n, &state);
  statesListChanged = true;
  Tell(&state, &ISceneStateInternal::InternalActivate);
}

void SceneStateManager::Pop(ISceneState& state) {
  statesListChanged = true;
  const auto place = std::find(states.begin(), states.end(), &state);
  if (place != states.end()) states.erase(place);

  // Resigning comes before deactivation. Clearing `currentState` keeps the next settling from
  // telling this state to resign again.
  if (currentState.Get() == &state) {
    Tell(&state, &ISceneStateInternal::InternalResignTopmost);
    currentState = nullptr;
  }
  Tell(&state, &ISceneStateInternal::InternalDeactivate);
}

void SceneStateManager::GoTop(ISceneState& state) {
  const auto place = std::find(states.begin(), states.end(), &state);
  if (place == states.end()) return;
  statesListChanged = true;
  std::swap(*place, states.back());
  Tell(&state, &ISceneStateInternal::InternalActivate);
}

void SceneStateManager::Settle() {
  // A state whose object has been destroyed leaves the stack.
  if (std::erase_if(states, [](const auto& state) { return !state; }) > 0) statesListChanged = true;
  // The flag is cleared before any event is raised, so a change made by an observer in here sets
  // it again and is settled by the next walk.
  if (!std::exchange(statesListChanged, false)) return;
  statesCache = states;

  const Handle<ISceneState> top = statesCache.empty() ? nullptr : statesCache.back();
  // The new top hears of it before the former one resigns. Either may be null: the stack can be
  // empty, or the former top popped or destroyed.
  if (top != currentState) {
    const Handle<ISceneState> formerTop = std::exchange(currentState, top);
    Tell(top.Get(), &ISceneStateInternal::InternalBecomeTopmost);
    Tell(formerTop.Get(), &ISceneStateInternal::InternalResignTopmost);
  }

  // Counts from the bottom, and only states that take transitions use up a number.
  int order = 0;
  for (const Handle<ISceneState>& state : statesCache) {
    if (ISceneStateInternal* internal = Internal(state.Get())) {
      internal->InternalSetSortingOrder(order++);
    }
  }
}

template <class Visit>
void SceneStateManager::Walk(Visit visit) {
  Settle();
  bool isPaused = false;
  for (auto state = statesCache.rbegin(); state != statesCache.rend(); ++state) {
    visit(**state, isPaused);
    // Once set, the pause holds for everything further down. If the top of three states does not
    // update its parent, the top runs and the other two are paused.
    isPaused = isPaused || !(*state)->UpdateParentState();
  }
}

void SceneStateManager::HandleFirstFrame() {
  for (const Handle<SceneState>& state : InitialStates) Push(*state);
}

void SceneStateManager::HandlePhysicsStep() {
  Walk([](ISceneState& state, bool isPaused) {
    if (!isPaused) state.OnFixedUpdate.Raise();
  });
}

void SceneStateManager::HandleFrame() {
  const float timeDelta = GetWorld().GetTime().Delta();
  Walk([timeDelta](ISceneState& state, bool isPaused) {
    if (isPaused) {
      state.OnUpdateDuringPause.Raise(timeDelta);
    } else {
      state.OnUpdate.Raise(timeDelta);
    }
  });

  nowRare += timeDelta;
  if (nowRare < maxRare) return;
  // The remainder is kept, so the average rate holds. A frame of 0.25 seconds raises the event
  // once and leaves 0.15, enough for another in the next frame.
  nowRare -= maxRare;
  // This second walk settles again, so it already includes states pushed during the update above.
  Walk([](ISceneState& state, bool isPaused) {
    if (!isPaused) state.OnRareUpdate.Raise(maxRare);
  });
}

void SceneStateManager::HandleLateFrame() {
  const float timeDelta = GetWorld().GetTime().Delta();
  Walk([timeDelta](ISceneState& state, bool isPaused) {
    if (!isPaused) state.OnLateUpdate.Raise(timeDelta);
  });
}

}  // namespace Corvane
