#pragma once

#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/services/swipe/i_swipe_manager.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Corvane {

/// Decides once, when the finger lifts, from its recent speed: a swipe covers 0.15 screen heights
/// within the last window of about 0.24 s, or a shorter touch moves at 0.63 screen heights a
/// second.
class SwipeManager : public AbstractService<ISwipeManager>,
                     public ISwipeManager,
                     public IOnTouchCurrent,
                     public IOnTouchEnd {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;

  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  /// Screen heights a second.
  static constexpr float KOF_SWIPE = 0.63f;
  /// Screen heights.
  static constexpr float SwipeHeight_coefficient = 0.15f;
  /// The window, in seconds ("ego": its time).
  static constexpr float TIME_EGO = SwipeHeight_coefficient / KOF_SWIPE;

  Handle<ITouchManager> touchManager;
  float Swipe_pixel = 0;  ///< The full swipe, in pixels.
  std::vector<Vec2> listVector2;
  /// The length, in seconds, of the frame each sample was taken in.
  std::vector<float> listTime;
};

}  // namespace Corvane
