/*
 * Keeps handles so that their subscriptions can be ended singly or together. Each one is disposed
 * before it is dropped, because the list shares ownership and dropping the pointer alone would
 * leave the observer subscribed.
 */
#include "framework/core/observer_handle_manager.h"

#include <algorithm>

namespace Corvane {

void ObserverHandleManager::Add(const ObserverHandlePtr& handle) {
  if (std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
}

ObserverHandlePtr ObserverHandleManager::Alloc() {
  return handles.emplace_back(std::make_shared<ObserverHandle>());
}

void ObserverHandleManager::Unobserve(const ObserverHandlePtr& handle) {
  if (!handle) return;
  handle->Dispose();
  std::erase(handles, handle);
}

void ObserverHandleManager::Clear() {
  for (const ObserverHandlePtr& handle : handles) handle->Dispose();
  handles.clear();
}

}  // namespace Corvane
