#pragma once

#include <unordered_set>

#include "engine/base/handle.h"

namespace Corvane {

/// The objects a manager has lent and not yet taken back. It is only asked, never walked.
template <class T>
class LiveSet {
 public:
  void Add(T& item) { items_.insert(&item); }
  /// False if the item was not there.
  bool Remove(T& item) { return items_.erase(&item) > 0; }
  bool Contains(T& item) const { return items_.contains(&item); }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::unordered_set<Handle<T>> items_;
};

}  // namespace Corvane
