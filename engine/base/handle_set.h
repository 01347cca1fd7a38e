#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"

namespace Engine {

/// A small set of handles that is walked in the order they were added, the same in every run.
template <class T>
class HandleSet {
 public:
  /// False if it was there already.
  bool Add(const Handle<T>& handle) {
    if (Contains(handle)) return false;
    handles_.push_back(handle);
    return true;
  }

  /// False if it was not there.
  bool Remove(const Handle<T>& handle) { return std::erase(handles_, handle) > 0; }

  bool Contains(const Handle<T>& handle) const {
    return std::find(handles_.begin(), handles_.end(), handle) != handles_.end();
  }

  int Count() const { return static_cast<int>(handles_.size()); }
  auto begin() const { return handles_.begin(); }
  auto end() const { return handles_.end(); }

 private:
  std::vector<Handle<T>> handles_;
};

}  // namespace Engine
