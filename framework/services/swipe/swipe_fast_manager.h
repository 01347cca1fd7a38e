#pragma once

#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/services/swipe/i_swipe_manager.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Corvane {

/// Reports fast drags while the finger is down, and short flicks when it lifts. A drag is measured
/// from where the finger was 0.2 s earlier; each older sample that is still far enough raises one
/// more swipe in the same frame, so a fast drag may raise several at once.
class SwipeFastManager : public AbstractService<ISwipeManager>,
                         public ISwipeManager,
                         public IOnTouchBegin,
                         public IOnTouchCurrent,
                         public IOnTouchEnd {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;

  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  /// Age in seconds of the sample that a drag is measured from.
  static constexpr float KOF_time = 0.2f;
  /// In screen heights.
  static constexpr float SwipeHeight_coefficient = 0.04f;
  static constexpr float TouchEnd_SwipeHeight_coefficient = 0.008f;
  /// A touch held this long, in seconds, gives no flick at release.
  static constexpr float kFlickTime = 1;

  Handle<ITouchManager> touchManager;
  float Swipe_pixel_pixel = 0;           ///< The drag threshold in pixels, squared.
  float TouchEnd_Swipe_pixel_pixel = 0;  ///< The release threshold in pixels, squared.
  std::vector<Vec2> listVector2;
  /// The touch's age, in seconds, when each sample was taken.
  std::vector<float> listTime;
  float timeTouch = 0;
};

}  // namespace Corvane
