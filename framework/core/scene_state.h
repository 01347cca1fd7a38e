#pragma once

#include "framework/core/abstract_service.h"
#include "framework/core/scene_state_events.h"

namespace Corvane {

/// A screen or mode of a scene, as the components that belong to it see it.
class ISceneState {
 public:
  virtual ~ISceneState() = default;

  virtual bool IsTopmost() const = 0;
  /// Pushed and not popped.
  virtual bool IsVisible() const = 0;
  virtual int SortingOrder() const = 0;
  /// False if the state pauses those below it.
  virtual bool UpdateParentState() const = 0;

  ObserverList<IOnUpdate> OnUpdate;
  ObserverList<IOnUpdateDuringPause> OnUpdateDuringPause;
  ObserverList<IOnFixedUpdate> OnFixedUpdate;
  ObserverList<IOnLateUpdate> OnLateUpdate;
  ObserverList<IOnRareUpdate> OnRareUpdate;
  ObserverList<IOnStateActivate> OnActivate;
  ObserverList<IOnStateDeactivate> OnDeactivate;
  ObserverList<IOnStateBecomeTopmost> OnBecomeTopmost;
  ObserverList<IOnStateResignTopmost> OnResignTopmost;
  ObserverList<IOnStateSortingOrderChanged> OnSortingOrderChanged;
};

/// The transitions, which only the stack calls. Each does nothing if it would change nothing.
class ISceneStateInternal {
 public:
  virtual ~ISceneStateInternal() = default;

  virtual void InternalBecomeTopmost() = 0;
  virtual void InternalResignTopmost() = 0;
  virtual void InternalActivate() = 0;
  virtual void InternalDeactivate() = 0;
  virtual void InternalSetSortingOrder(int order) = 0;
};

/// Binds itself as the state of its context, so each state but one needs an `ObjectContext`.
class SceneState : public AbstractService<ISceneState>,
                   public ISceneState,
                   public ISceneStateInternal {
 public:
  void DeclareFields(Fields& fields) override;

  bool IsTopmost() const override { return isTopmost; }
  bool IsVisible() const override { return isVisible; }
  int SortingOrder() const override { return sortingOrder; }
  bool UpdateParentState() const override { return updateParentState; }

  void InternalBecomeTopmost() override;
  void InternalResignTopmost() override;
  void InternalActivate() override;
  void InternalDeactivate() override;
  void InternalSetSortingOrder(int order) override;

 private:
  bool isTopmost = false;
  bool isVisible = false;
  int sortingOrder = 0;
  bool updateParentState = false;
};

}  // namespace Corvane
