#pragma once

#include <vector>

#include "framework/core/observer_list.h"

namespace Corvane {

/// The subscriptions that one component holds. They end with it at the latest.
class ObserverHandleManager {
 public:
  ObserverHandleManager() = default;
  ObserverHandleManager(const ObserverHandleManager&) = delete;
  ObserverHandleManager& operator=(const ObserverHandleManager&) = delete;
  ~ObserverHandleManager() { Clear(); }

  /// A handle that is held already is held once.
  void Add(const ObserverHandlePtr& handle);
  /// A new handle that is held but not subscribed.
  ObserverHandlePtr Alloc();

  template <class T>
  ObserverHandlePtr Observe(ObserverList<T>& observable, std::type_identity_t<T>& observer) {
    ObserverHandlePtr handle;
    Observe(handle, observable, observer);
    return handle;
  }

  template <class T>
  void Observe(ObserverHandlePtr& handle, ObserverList<T>& observable,
               std::type_identity_t<T>& observer) {
    observable.Add(handle, observer);
    Add(handle);
  }

  /// Ends one subscription and forgets its handle. Null is ignored.
  void Unobserve(const ObserverHandlePtr& handle);
  /// Ends them all, oldest first.
  void Clear();

 private:
  std::vector<ObserverHandlePtr> handles;
};

}  // namespace Corvane
