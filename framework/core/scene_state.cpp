/*
 * Holds a state's flags and sorting order and turns each real change into an event. The new value
 * is stored before the event is raised, so an observer that asks the state already sees it, and a
 * repeated transition stays silent.
 */
#include "framework/core/scene_state.h"

#include <utility>

#include "engine/data/codecs.h"

namespace Corvane {

void SceneState::DeclareFields(Fields& fields) {
  fields.ReadOnly("isTopmost", isTopmost);
  fields.ReadOnly("isVisible", isVisible);
  fields.ReadOnly("sortingOrder", sortingOrder);
  fields.Data("updateParentState", updateParentState);
}

void SceneState::InternalBecomeTopmost() {
  if (!std::exchange(isTopmost, true)) OnBecomeTopmost.Raise();
}

void SceneState::InternalResignTopmost() {
  if (std::exchange(isTopmost, false)) OnResignTopmost.Raise();
}

void SceneState::InternalActivate() {
  if (!std::exchange(isVisible, true)) OnActivate.Raise();
}

void SceneState::InternalDeactivate() {
  if (std::exchange(isVisible, false)) OnDeactivate.Raise();
}

void SceneState::InternalSetSortingOrder(int order) {
  if (std::exchange(sortingOrder, order) != order) OnSortingOrderChanged.Raise(order);
}

}  // namespace Corvane
