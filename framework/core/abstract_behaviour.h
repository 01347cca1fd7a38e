#pragma once

#include <concepts>

#include "engine/scene/component.h"
#include "framework/core/observer_handle_manager.h"

namespace Corvane {

/// The subscription rule that components and services share: subscribe in `HandleEnabled`, and lose
/// every subscription on being disabled. Overrides of the two steps call the base first.
template <std::derived_from<Component> Base>
class Subscriber : public Base {
 public:
  void HandleDisabled() override { observers.Clear(); }

 protected:
  ObserverHandleManager& Observers() { return observers; }

  /// `Observe(*this, list)`. It compiles only if the caller is an observer of the list's kind.
  template <class O, std::derived_from<O> Self>
  void Observe(Self& self, ObserverList<O>& observable) {
    observers.Observe(observable, self);
  }

 private:
  ObserverHandleManager observers;
};

/// The base of every component that listens to events but is not a service.
class AbstractBehaviour : public Subscriber<Component> {
 protected:
  using Subscriber::Observe;

  /// Also hands out the handle, so that this one subscription can be ended early.
  template <class O, std::derived_from<O> Self>
  void Observe(Self& self, ObserverHandlePtr& handle, ObserverList<O>& observable) {
    Observers().Observe(handle, observable, self);
  }

  void Unobserve(const ObserverHandlePtr& handle) { Observers().Unobserve(handle); }
};

}  // namespace Corvane
