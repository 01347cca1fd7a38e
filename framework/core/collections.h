#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/core/rand.h"

/// Changes that give a new array and leave the old one as it is.
namespace Corvane::ArrayExtensions {

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> target, const std::type_identity_t<T>& item) {
  target.push_back(item);
  return target;
}

/// Without the first element equal to `item`, if there is one.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> target, const std::type_identity_t<T>& item) {
  const auto found = std::find(target.begin(), target.end(), item);
  if (found != target.end()) target.erase(found);
  return target;
}

}  // namespace Corvane::ArrayExtensions

/// Changes in place.
namespace Corvane::ListExtensions {

/// Removes in constant time: the last element takes the freed place.
template <class T>
void RemoveAtOptimized(std::vector<T>& list, int index) {
  T& removed = list.at(index);
  std::swap(removed, list.back());
  list.pop_back();
}

/// The same for the first element equal to `t`, which must be there. In a list of `int`, the
/// argument is always an index.
template <class T>
requires(!std::same_as<T, int>) void RemoveAtOptimized(std::vector<T>& list, const T& t) {
  const auto found = std::find(list.begin(), list.end(), t);
  RemoveAtOptimized(list, static_cast<int>(found - list.begin()));
}

/// Shuffles.
template <class T>
void Randomizer(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::swap(list[Rand::Int(n)], list[n - 1]);
  }
}

}  // namespace Corvane::ListExtensions
