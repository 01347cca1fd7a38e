#pragma once

#include "engine/base/math.h"
#include "framework/core/observer_list.h"

namespace Corvane {

/// A swipe, in pixels from an earlier position of the finger to the current one.
struct IOnSwipe : IObserver {
  virtual void Do(On<IOnSwipe>, Vec2 vectorSwipe) = 0;
};

/// Turns finger samples into swipes. A scene places one of the two detectors.
class ISwipeManager {
 public:
  virtual ~ISwipeManager() = default;

  ObserverList<IOnSwipe> OnSwipe;
};

}  // namespace Corvane
